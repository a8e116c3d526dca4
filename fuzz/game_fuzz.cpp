// Any bytes as a game: the bytes deal the cards, choose the player's clicks,
// keys with their modifiers and menu items, answer every dialog and type the
// passwords. After every step the table must still be sound; a fault aborts
// with what was broken.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "computer/computer_player.h"
#include "default_password_in_the_clear.h"
#include "game/deal_source.h"
#include "game/game.h"

namespace zimbral {
namespace {

// libFuzzer takes the abort as a crash and saves the input that led to it.
[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

void Require(bool holds, const std::string& what) {
  if (!holds) Broken(what);
}

// Deals from the bytes while they last, then from a generator, so that a
// deal that draws again (an 8, 9 or 10, a card dealt twice) always ends.
class BytesRandom final : public RandomSource {
 public:
  explicit BytesRandom(FuzzedDataProvider& bytes) : bytes_(bytes) {}
  // Returns 0 to count - 1, so count must be at least 1.
  int Below(int count) override {
    if (bytes_.remaining_bytes() > 0) return bytes_.ConsumeIntegralInRange(0, count - 1);
    return std::uniform_int_distribution<int>(0, count - 1)(fallback_);
  }
  // Left empty so that the clock never enters a run: the same input must replay the same game.
  void SeedFromClock() override {}

 private:
  FuzzedDataProvider& bytes_;
  // The fixed seed keeps the deals repeatable after the bytes have run out.
  std::mt19937 fallback_{1};
};

// The player behind the dialogs: every answer comes from the bytes. Watches
// what the game shows for the invariants.
class BytesView final : public TableView {
 public:
  explicit BytesView(FuzzedDataProvider& bytes) : bytes_(bytes) {}

  // Adds up the points announced to each side, for the step's score check. A text that starts with
  // 3 and ends in " para Mim" adds 3 to announced_comp; a text with neither ending only counts as
  // shown.
  void ShowMessageBox(std::string_view shown) override {
    Shown();
    const std::string text(shown);
    for (const auto& [whom, total] : {std::pair<std::string, int*>{" para Mim", &announced_comp},
                                      {" para Você", &announced_user}}) {
      if (!text.ends_with(whom)) continue;
      const int points = std::atoi(text.c_str());
      Require(points == 1 || points == 3 || points == 6 || points == 9 || points == 12,
              "points announced: " + text);
      *total += points;
    }
  }
  void ShowPlainMessage(std::string_view) override { Shown(); }
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    Shown();
    // With no bytes left ConsumeBool gives false, so the secret typed is then an empty string.
    if (bytes_.ConsumeBool()) return std::nullopt;  // Cancel or closed
    return bytes_.ConsumeRandomLengthString(40);
  }
  Answer AskPlayAgain() override {
    Shown();
    const TableState& s = game->State();
    Require(s.score[Side::Computer] >= 12 || s.score[Side::User] >= 12,
            "play again asked below 12 points");
    // Stays set until the next deal, where HandDealt checks that the scores went back to 0.
    new_game_pending = true;
    ++games_ended_in_step;
    return AnswerFromBytes({Answer::Accept, Answer::Run, Answer::Quit, Answer::Closed});
  }
  Answer AskRaise(RaiseOffer) override {
    Shown();
    return AnswerFromBytes(
        {Answer::Accept, Answer::Raise, Answer::Run, Answer::Closed, Answer::Quit});
  }
  Answer ShowManilhas(const std::array<Card, 4>&) override {
    Shown();
    // Closed fills three of the four places, so Quit ends only about a quarter of these dialogs.
    return AnswerFromBytes({Answer::Closed, Answer::Closed, Answer::Closed, Answer::Quit});
  }
  void ShowAbout() override { Shown(); }
  void EndProgram() override {}
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& s) override {
    // Made afresh for each deal, so a card may come back in a later hand but not twice among the
    // two hands and the vira.
    std::set<std::pair<int, int>> seen;
    for (Side side : kSides) {
      for (const HandCard& held : s.hands[side]) CheckDealt(held.card, seen);
    }
    CheckDealt(s.vira, seen);
    if (new_game_pending && !s.quit_requested) {
      Require(s.score[Side::Computer] == 0 && s.score[Side::User] == 0,
              "a new game that does not start at 0 to 0");
    }
    new_game_pending = false;
  }

  // Must run before each action, since the totals are compared with that step's change in score.
  // new_game_pending is left alone, as only HandDealt may clear it.
  void StartStep() { announced_comp = announced_user = shown_in_step = games_ended_in_step = 0; }

  // The game takes the view in its constructor, so this is filled in afterwards, but before Start:
  // AskPlayAgain reads the score through it.
  const Game* game = nullptr;  // set once the game exists
  int announced_comp = 0;
  int announced_user = 0;
  int shown_in_step = 0;
  int games_ended_in_step = 0;
  bool new_game_pending = false;

 private:
  // Stops a chain of dialogs that would hang the fuzzer: the 199th showing in a step passes, the
  // 200th aborts.
  void Shown() { Require(++shown_in_step < 200, "a step that does not end"); }
  Answer AnswerFromBytes(std::initializer_list<Answer> answers) {
    // Gives 0 once the bytes are used up, so the first answer in each list is the one that
    // finishes a step without input.
    const auto pick = bytes_.ConsumeIntegralInRange<std::size_t>(0, answers.size() - 1);
    return answers.begin()[pick];
  }
  static void CheckDealt(Card card, std::set<std::pair<int, int>>& seen) {
    const std::string name = FaceName(card);
    Require(card.rank >= 1 && card.rank <= 13, "a card of rank " + std::to_string(card.rank));
    Require(!NeverDealt(card.rank), "dealt " + name);
    // insert reports false in .second when the same rank and suit are already in the set.
    Require(seen.insert({card.rank, static_cast<int>(card.suit)}).second, "dealt twice: " + name);
  }

  FuzzedDataProvider& bytes_;
};

// One event of the table window, chosen by the bytes.
void PlayerAction(Game& game, FuzzedDataProvider& bytes) {
  // Three of the twelve values play a card, which moves hands along more often than any other
  // single action; 11 falls to the default and closes the game.
  switch (bytes.ConsumeIntegralInRange(0, 11)) {
    case 0:
    case 1:
    case 2: game.PlayCard(bytes.ConsumeIntegralInRange(1, 3)); break;
    case 3: game.PeekComputerCard(bytes.ConsumeIntegralInRange(1, 3)); break;
    case 4: game.AskManilhas(); break;
    case 5: game.AskAbout(); break;
    case 6: game.CallTruco(); break;
    case 7: game.Run(); break;
    case 8:
      game.ClickMarker(bytes.ConsumeBool() ? Side::User : Side::Computer,
                       bytes.ConsumeIntegralInRange(1, 3));
      break;
    case 9:
      // The range runs from -1 to kBackMenu.size(), one past the valid indices at either end, so
      // out-of-range choices are tried too.
      game.ChooseBackDesign(bytes.ConsumeIntegralInRange(-1, static_cast<int>(kBackMenu.size())));
      break;
    case 10: {
      const auto key =
          static_cast<Key>(bytes.ConsumeIntegralInRange(0, static_cast<int>(Key::Other)));
      // Braces evaluate from left to right, so the three flags take their bytes in a fixed order.
      const Modifiers modifiers{bytes.ConsumeBool(), bytes.ConsumeBool(), bytes.ConsumeBool()};
      game.KeyPress(key, modifiers);
      break;
    }
    default: game.Close(); break;
  }
}

// What must hold between any two events.
void CheckTable(const TableState& s) {
  // A strength of 0 marks an empty place in the computer's hand, so the two fields must change
  // together.
  for (int k = 1; k <= 3; ++k) {
    const HandCard& computer = s.HandAt(Side::Computer, k);
    Require(computer.held == (computer.strength != 0),
            "computer card " + std::to_string(k) + " held without strength or the reverse");
  }
  Require(s.round_number >= 1 && s.round_number <= 3, "round " + std::to_string(s.round_number));
  // The checks below suit only a game that goes on; one that quits at the play-again question can
  // stand at 12 points.
  if (s.quit_requested) return;
  for (Side side : kSides) {
    // 11 is the most a side can have between events, because reaching 12 ends the game within the
    // step.
    Require(s.score[side] >= 0 && s.score[side] <= 11,
            "a score of " + std::to_string(s.score[side]));
    Require(s.score_shown[side] == s.score[side], "a score label behind its score");
  }
  Require(s.HoldsAny(Side::User), "the user holds no card");
  // When the computer has led, the table waits for the user's answer: one card down with its
  // strength recorded, the other still to come.
  if (s.computer_led_round) {
    Require(s.CurrentRound().played[Side::Computer] && s.table_strength[Side::Computer] > 0,
            "the computer led a round without a card on the table");
    Require(!s.CurrentRound().played[Side::User], "the user's answer already on the table");
  }
}

}  // namespace
}  // namespace zimbral

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zimbral;
  FuzzedDataProvider bytes(data, size);
  // The view, the deals and PlayerAction all draw on this one provider, so the order of the game's
  // calls decides which bytes go where.
  BytesView view(bytes);
  BytesRandom random(bytes);
  RandomDeals deals(random);
  const ComputerPlayer computer;
  const DefaultPasswordInTheClear password;
  Game game(view, deals, computer, password);
  view.game = &game;
  game.Start();
  CheckTable(game.State());
  for (int step = 0; step < 1000 && bytes.remaining_bytes() > 0 && !game.State().quit_requested;
       ++step) {
    // A copy, since the action changes the score it is compared with.
    const PerSide<int> before = game.State().score;
    view.StartStep();
    PlayerAction(game, bytes);
    CheckTable(game.State());
    // Within a game, scores grow by exactly what was announced.
    if (view.games_ended_in_step == 0 && !game.State().quit_requested) {
      // From 7 points with 3 announced the score must be 10. A step in which a game ended is left
      // out, because the new game's 0 would make the difference negative.
      Require(game.State().score[Side::Computer] - before[Side::Computer] == view.announced_comp,
              "the computer's score grew by other than its announced points");
      Require(game.State().score[Side::User] - before[Side::User] == view.announced_user,
              "the user's score grew by other than its announced points");
    }
  }
  return 0;
}
