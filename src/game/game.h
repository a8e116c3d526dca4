// The game: the table state and every rule on it. The windows call the event
// operations (clicks, keys, menu) and display the state; everything shown
// goes through the view. The computer's decisions come from the opponent.
//
// No operation fails: one that does not apply at the moment does nothing,
// and every event before the game has started does nothing.
#pragma once

#include <functional>
#include <string_view>

#include "game/deal_source.h"
#include "game/key_map.h"
#include "game/opponent.h"
#include "game/password_checker.h"
#include "game/table_state.h"
#include "game/table_view.h"

namespace zimbral {

class Game {
 public:
  // The view, the deals, the opponent and the reveal password's checker
  // outlive the game.
  Game(TableView& view, DealSource& deals, const Opponent& opponent,
       const PasswordChecker& reveal_password);

  const TableState& State() const { return state_; }
  // Direct access for tests and the scenario runner, which set up situations.
  TableState& MutableState() { return state_; }

  // ---- Events of the table window. Each runs to its end, then repaints.
  void Start();                            // the window first shows: the first deal
  void PlayCard(int card);                 // the user plays hand card 1..3
  void PeekComputerCard(int card);         // a click on a computer hand card 1..3
  void AskManilhas();                      // the vira: the manilhas dialog
  void AskAbout();                         // "Sobre": the about dialog
  void ClickMarker(Side side, int round);  // a round marker
  void CallTruco();                        // the user's call or raise
  void Run();                              // the user runs from the hand
  void RevealComputerHand();               // F9: show or hide the computer's hand
  void ToggleRaises();                     // F12
  void ChooseBackDesign(int item);         // an item of kBackMenu
  void KeyPress(Key key, Modifiers modifiers);
  void Close();  // Esc or the window's close: the program ends

  // ---- Steps of the rules, public so tests can run them on a set-up table.
  void DealNewHand();
  void FinishRound();
  void AwardStake(Side side);
  void AwardPoints(Side side, int points);
  void AnnouncePoints(Side side, int points);
  void ComputerTurn(int round);
  void ComputerOpensHand(int round);
  void PlayComputerCard(int card, int round);

 private:
  class EventScope;
  enum class Winner { None, Computer, User, Nobody };
  enum class Closer { Turn, OpensHand };  // who closes a hand ended in the computer's turn

  // Showing things; each skips what it would show once the program is ending.
  void Say(std::string_view text);
  void SayPlain(std::string_view text);
  // A dialog's answer; Closed without showing it once the program is ending.
  Answer RunDialog(const char* name, const std::function<Answer()>& ask);
  void RequestQuit();
  void EndProgramIfAsked();

  // Dealing.
  void ResetTableForHand();
  void AskToPlayAgain();
  void StartNewGame();
  void TakeDeal(const Deal& deal);

  // Rounds.
  bool RefusesElevenPointHandAtUserCard() const;
  void RefuseElevenPointHandAtUserCard();
  void PutUserCardOnTable(int card);
  void AnswerUserCard();
  void PlayPickedCard(int strength, int round);
  void ShowRoundMarkers();
  void GoOnAfterRound();
  void AfterComputerTurn();
  Winner HandWinnerAfterRound2() const;
  Winner HandWinnerAfterRound3() const;
  void EndHand(Winner winner);
  void DealAndPassLead();
  void ShowScore(Side side);

  // The computer's turn.
  bool RefusesElevenPointHandToLead(int round) const;
  void RefuseElevenPointHand(Closer closer);
  void EarlyClose(Closer closer);
  bool MakeOffer(RaiseOffer offer, int round, Closer closer);
  bool OfferApplies(RaiseOffer offer) const;
  void TakeUpDialogSix();
  void PlayLeadCard(int round);

  TableView& view_;
  DealSource& deals_;
  const Opponent& opponent_;
  const PasswordChecker& reveal_password_;
  TableState state_;
  bool end_asked_ = false;
  int event_depth_ = 0;
};

// Brackets one event of the table window: events that come before the game
// has started or after the program was asked to end do nothing, and the view
// repaints once the outermost event has run to its end.
class Game::EventScope {
 public:
  explicit EventScope(Game& game)
      : game_(game),
        runs_(game.event_depth_ > 0 || (game.state_.started && !game.state_.quit_requested)) {
    ++game_.event_depth_;
  }
  ~EventScope() {
    if (--game_.event_depth_ == 0) game_.view_.Changed(game_.state_);
  }
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
  bool Runs() const { return runs_; }

 private:
  Game& game_;
  bool runs_;
};

}  // namespace zimbral
