/*
 * Starts games, deals hands, keeps the score and passes messages and dialogs to the view. A new
 * hand first clears the table, then, if a score has passed 11, asks about another game and zeroes
 * the scores, and only then takes the cards. Points change the score at once, while the displayed
 * copy waits for a separate step. Once quitting is requested, messages and dialogs are reported as
 * unseen instead of shown, yet the steps around them still run to their end.
 */
#include "game/game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "game/strength.h"

namespace zimbral {
namespace {

// Room for the longest points announcement, "2147483647 Tentos para Você".
using PointsText = std::array<char, 32>;

// "1 Tento para Mim", "6 Tentos para Você": a count below 1 reads as one.
std::string_view WritePointsText(Side side, int points, PointsText& text) {
  const std::string_view unit = points <= 1 ? " Tento para " : " Tentos para ";
  const std::string_view whom = side == Side::Computer ? "Mim" : "Você";
  char* end = std::to_chars(text.data(), text.data() + text.size(), std::max(points, 1)).ptr;
  // Neither copy checks for room: the longest text takes 10 digits, 13 bytes of unit and 5 of
  // "Você" in UTF-8, 28 of the 32.
  end = std::copy(unit.begin(), unit.end(), end);
  end = std::copy(whom.begin(), whom.end(), end);
  return {text.data(), end};
}

}  // namespace

Game::Game(TableView& view, DealSource& deals, const Opponent& opponent,
           const PasswordChecker& reveal_password)
    : view_(view), deals_(deals), opponent_(opponent), reveal_password_(reveal_password) {}

// ---- Showing

void Game::Say(std::string_view text) {
  if (state_.quit_requested) {
    view_.Unseen(std::string("message: ").append(text));
    return;
  }
  view_.Changed(state_);
  view_.ShowMessageBox(text);
}

void Game::SayPlain(std::string_view text) {
  if (state_.quit_requested) {
    view_.Unseen(std::string("plain: ").append(text));
    return;
  }
  view_.Changed(state_);
  view_.ShowPlainMessage(text);
}

Answer Game::RunDialog(const char* name, const std::function<Answer()>& ask) {
  if (state_.quit_requested) {
    view_.Unseen(std::string("dialog: ") + name);
    return Answer::Closed;
  }
  view_.Changed(state_);
  const Answer answer = ask();
  // Quit is recorded before the answer goes back, so whatever the caller does next shows no
  // further message or dialog.
  if (answer == Answer::Quit) RequestQuit();
  return answer;
}

void Game::RequestQuit() {
  state_.quit_requested = true;
  EndProgramIfAsked();
}

// The program is told once.
void Game::EndProgramIfAsked() {
  if (state_.quit_requested && !end_asked_) {
    end_asked_ = true;
    view_.EndProgram();
  }
}

// ---- The start of the first game and the deal

void Game::Start() {
  EventScope event(*this);
  // On the first call Runs() would be false, since the game has not started yet, so only the quit
  // flag is tested.
  if (state_.quit_requested) return;
  state_.started = true;
  state_.computer_opened_hand = false;
  state_.raises_off = false;
  state_.score = {};
  state_.round_number = 1;
  state_.stake[Call::Truco] = CallState::Open;
  state_.looks.menu_checked = 0;  // "&Castelo", the design the table starts with
  DealNewHand();
}

void Game::DealNewHand() {
  ResetTableForHand();
  // At 11 the hand is still played; 12 or more ends the game. Even if the user declines another,
  // the new game is set up and dealt, with the end already requested.
  if (state_.score[Side::User] > 11 || state_.score[Side::Computer] > 11) {
    AskToPlayAgain();
    StartNewGame();
  }
  TakeDeal(deals_.Next());
  state_.looks.menu_opens_itself = true;
  view_.HandDealt(state_);
}

// No truco and, for the side that holds 11, no running in an 11-point hand.
void Game::ResetTableForHand() {
  const bool eleven = state_.score[Side::User] == 11 || state_.score[Side::Computer] == 11;
  // Only the computer's 11 bars the user from running; the user's own 11 does not.
  state_.user_may_run = state_.score[Side::Computer] != 11;
  for (Round& round : state_.rounds) {
    round.result = RoundResult::Open;
    round.played = {};
    round.marked = {};
  }
  for (Side side : kSides) {
    for (HandCard& card : state_.hands[side]) card.held = true;
  }
  state_.round_number = 1;
  state_.stake.Reset(!eleven);
  state_.table_strength = {};
}

void Game::AskToPlayAgain() {
  const Answer answer = RunDialog("Jogar Novamente?", [this] { return view_.AskPlayAgain(); });
  if (answer == Answer::Run) RequestQuit();
}

// The new game overrides what the reset read off the old scores.
void Game::StartNewGame() {
  state_.user_may_run = true;
  state_.score = {};
  state_.score_shown = {};
  state_.stake.user_may_call = true;
  state_.looks.menu_checked = 0;
}

void Game::TakeDeal(const Deal& deal) {
  state_.vira = deal.vira;
  const Rank manilha = ManilhaRank(deal.vira.rank);
  for (std::size_t k = 0; k < 3; ++k) {
    state_.hands[Side::User][k].card = deal.user[k];
    state_.hands[Side::Computer][k].card = deal.computer[k];
  }
  for (Side side : kSides) {
    for (HandCard& card : state_.hands[side]) card.strength = CardStrength(card.card, manilha);
  }
}

// ---- Points

void Game::AwardStake(Side side) { AwardPoints(side, state_.stake.Stake()); }

void Game::AwardPoints(Side side, int points) {
  int& score = state_.score[side];
  score = std::clamp(score + points, kMinScore, kMaxScore);
  // The announcement names the points awarded, even when the clamp lets the score rise by less.
  AnnouncePoints(side, points);
}

void Game::AnnouncePoints(Side side, int points) {
  PointsText text;
  Say(WritePointsText(side, points, text));
}

void Game::ShowScore(Side side) { state_.score_shown[side] = state_.score[side]; }

}  // namespace zimbral
