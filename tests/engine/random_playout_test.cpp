// Thousands of whole games against a user who clicks, presses keys and
// answers every dialog at random (Esc and closing without a button among the
// answers), with the table's invariants checked after every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "computer/computer_player.h"
#include "default_password_in_the_clear.h"
#include "game/game.h"
#include "random_actions.h"

namespace zimbral {
namespace {

// Drives whole programs with a view that answers dialogs at random and records what it was shown.
// The test performs one random action at a time, then compares the table with CheckTable's
// invariants and the score changes with the points the view heard announced. The view outlives the
// single Game, so its totals run across programs, while its per-step counters must be cleared
// before each action. Actions and dialog answers share one random engine.
class RandomUserView final : public TableView {
 public:
  // The engine is held by reference and must outlive the view.
  explicit RandomUserView(std::mt19937& chance) : chance_(chance) {}

  void ShowMessageBox(std::string_view text) override { Announced(std::string(text)); }
  void ShowPlainMessage(std::string_view) override { Shown(); }
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    Shown();
    switch (Pick(3)) {
      case 0: return "pequeno gafanho";
      case 1: return "Pequeno Gafanho";
      default: return std::nullopt;
    }
  }
  Answer AskPlayAgain() override {
    Shown();
    // Counted whatever the answer is, so the test can tell that a game ended during the step even
    // when the program goes on.
    ++games_ended_;
    switch (Pick(20)) {  // mostly "&Sim", sometimes "&Não" or Esc
      case 0: return Answer::Run;
      case 1: return Answer::Quit;
      default: return Answer::Accept;
    }
  }
  Answer AskRaise(RaiseOffer) override {
    Shown();
    ++raise_dialogs_;
    // Out of 12 draws, one quits, one closes the dialog, two run, three raise and five accept.
    switch (Pick(12)) {
      case 0: return Answer::Quit;
      case 1: return Answer::Closed;
      case 2:
      case 3: return Answer::Run;
      case 4:
      case 5:
      case 6: return Answer::Raise;
      default: return Answer::Accept;
    }
  }
  Answer ShowManilhas(const std::array<Card, 4>&) override {
    Shown();
    return Pick(50) == 0 ? Answer::Quit : Answer::Closed;
  }
  void ShowAbout() override { Shown(); }
  void EndProgram() override { ++end_requests_; }
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& s) override {
    ++deals_;
    // The vira goes in with both hands, so a card that repeats it is caught as well.
    std::vector<Card> cards{s.vira};
    for (Side side : kSides) {
      for (const HandCard& card : s.hands[side]) cards.push_back(card.card);
    }
    std::set<std::pair<int, int>> seen;
    for (Card card : cards) {
      EXPECT_FALSE(NeverDealt(card.rank)) << FaceName(card);
      // insert reports false when the same rank and suit are already in the set.
      EXPECT_TRUE(seen.insert({card.rank, static_cast<int>(card.suit)}).second)
          << "dealt twice: " << FaceName(card);
    }
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance_); }

  // What the step announced, per side.
  int announced_comp = 0;
  int announced_user = 0;
  int shown_in_step = 0;
  // Unlike the three counters above, these are not cleared between steps.
  int games_ended_ = 0;
  long long deals_ = 0;
  int raise_dialogs_ = 0;
  int end_requests_ = 0;

 private:
  void Shown() { ++shown_in_step; }
  void Announced(const std::string& text) {
    Shown();
    for (const auto& [suffix, total] : {std::pair<std::string, int*>{" para Mim", &announced_comp},
                                        {" para Você", &announced_user}}) {
      if (text.ends_with(suffix)) {
        // stoi reads the leading number and stops at the blank: "12 Tentos para Você" gives 12.
        // The sum is kept because one step may announce points more than once.
        const int points = std::stoi(text);
        EXPECT_TRUE(points == 1 || points == 3 || points == 6 || points == 9 || points == 12)
            << text;
        *total += points;
      }
    }
  }

  std::mt19937& chance_;
};

void CheckTable(const TableState& s) {
  for (int k = 1; k <= 3; ++k) {
    const HandCard& card = s.HandAt(Side::Computer, k);
    // Strength 0 marks a place with no card, so the two fields must change together.
    EXPECT_EQ(card.held, card.strength != 0) << "card " << k;
  }
  EXPECT_GE(s.round_number, 1);
  EXPECT_LE(s.round_number, 3);
  // Doze is the top of the ladder: once it is offered there is nothing left for the user to call.
  EXPECT_FALSE(s.stake.offered == Call::Doze && s.stake.user_may_call);
  // Quitting may stop the game in the middle of a hand, so the checks below, which assume a game
  // waiting for the user, do not apply.
  if (s.quit_requested) return;
  EXPECT_EQ(s.score_shown[Side::Computer], s.score[Side::Computer]);
  EXPECT_EQ(s.score_shown[Side::User], s.score[Side::User]);
  // A side that reaches 12 must have had its game ended before control returns here, hence at most
  // 11.
  EXPECT_LE(s.score[Side::Computer], 11);
  EXPECT_LE(s.score[Side::User], 11);
  // It is the user's move: a card to play, and the computer's lead card on
  // the table when it led the round.
  EXPECT_TRUE(s.HoldsAny(Side::User));
  if (s.computer_led_round) {
    EXPECT_TRUE(s.CurrentRound().played[Side::Computer]);
    EXPECT_GT(s.table_strength[Side::Computer], 0);
    EXPECT_FALSE(s.CurrentRound().played[Side::User]);
  }
}

// Whether the playout has played enough: 3000 games, or as many hands as
// ZIMBRAL_PLAYOUT_HANDS asks for (scripts/long-playout.sh plays millions).
bool PlayedEnough(int games, long long hands) {
  static const char* const wanted_hands = std::getenv("ZIMBRAL_PLAYOUT_HANDS");
  // The wanted hands replace the limit on games. The count is looked at between programs, so a run
  // can go past it.
  if (wanted_hands) return hands >= std::atoll(wanted_hands);
  return games >= 3000;
}

TEST(RandomPlayout, ThousandsOfGamesKeepTheTableSound) {
  // A fixed seed makes a failing run repeatable. This engine runs on from program to program,
  // while the deals get a new seed each time.
  std::mt19937 chance(4242);
  RandomUserView user(chance);
  const DefaultPasswordInTheClear password;
  int games = 0;
  int programs = 0;
  for (std::uint32_t seed = 1; !PlayedEnough(games, user.deals_); ++seed) {
    ++programs;
    SeededRandom random([seed] { return seed; });
    RandomDeals deals(random);
    const ComputerPlayer computer;
    Game game(user, deals, computer, password);
    // The view's count includes earlier programs, so the difference gives the games of this one.
    const int games_before = user.games_ended_;
    game.Start();
    CheckTable(game.State());
    for (int step = 0; step < 5000 && !game.State().quit_requested; ++step) {
      const int comp_before = game.State().score[Side::Computer];
      const int user_before = game.State().score[Side::User];
      const int ended_before = user.games_ended_;
      user.announced_comp = user.announced_user = user.shown_in_step = 0;
      RandomAction(game, [&](int count) { return user.Pick(count); });
      ASSERT_LT(user.shown_in_step, 100) << "a step that does not end";
      CheckTable(game.State());
      // A step that ends a game cannot be compared this way: from 10 points, 3 announced would
      // make 13, yet the next table shows at most 11.
      if (user.games_ended_ == ended_before) {
        // Within a game scores only grow, by exactly what was announced.
        EXPECT_EQ(game.State().score[Side::Computer] - comp_before, user.announced_comp);
        EXPECT_EQ(game.State().score[Side::User] - user_before, user.announced_user);
      }
      // Failures raised inside the view's callbacks count here too. Stopping at the first keeps
      // later steps from burying it.
      if (::testing::Test::HasFailure()) return;
    }
    games += user.games_ended_ - games_before;
  }
  // Guards against a run that passes because raises or program ends hardly came up.
  EXPECT_GT(user.raise_dialogs_, 1000);
  EXPECT_GT(user.end_requests_, 10);
  std::cout << games << " games in " << programs << " runs, " << user.deals_ << " deals, "
            << user.raise_dialogs_ << " raise dialogs\n";
}

}  // namespace
}  // namespace zimbral
