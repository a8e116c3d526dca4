// Thousands of whole games against a user who clicks, presses keys and
// answers every dialog at random (Esc and closing without a button among the
// answers), with the table's invariants checked after every step.
#include <gtest/gtest.h>

#include <set>

#include "computer/card_choice.h"
#include "default_password_in_the_clear.h"
#include "game/game.h"

namespace zimbral {
namespace {

class RandomUserView final : public TableView {
 public:
  explicit RandomUserView(std::mt19937& chance) : chance_(chance) {}

  void ShowMessageBox(const std::string& text) override { Announced(text); }
  void ShowPlainMessage(const std::string&) override { Shown(); }
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    Shown();
    switch (Pick(3)) {
      case 0: return "pequeno gafanho";
      case 1: return "Pequeno Gafanho";
      default: return std::nullopt;
    }
  }
  void ShowScoreDialog(TableState& state) override {
    Shown();
    ++games_ended_;
    const int answer = Pick(20);  // mostly "&Sim", sometimes "&Não" or Esc
    if (answer == 0) state.TentosText.clear();
    if (answer == 1) state.QuitRequested = true;
  }
  void ShowRaiseDialog(RaiseOffer offer, TableState& state) override {
    Shown();
    ++raise_dialogs_;
    switch (Pick(12)) {
      case 0: state.QuitRequested = true; break;  // Esc
      case 1: break;                              // closed without a button
      case 2:
      case 3: state.UserRan = 1; break;
      case 4:
      case 5:
      case 6:
        if (offer == RaiseOffer::Truco) state.SeisState = 6;
        if (offer == RaiseOffer::Seis) state.NoveState = 9;
        if (offer == RaiseOffer::Nove) state.DozeState = 12;
        break;
      default:
        if (offer == RaiseOffer::Truco) state.TrucoState = 1;
        if (offer == RaiseOffer::Seis) state.SeisState = 1;
        if (offer == RaiseOffer::Nove) state.NoveState = 1;
    }
  }
  void ShowManilhas(TableState& state) override {
    Shown();
    if (Pick(50) == 0) state.QuitRequested = true;
  }
  void ShowAbout() override { Shown(); }
  void EndProgram() override { ++end_requests_; }
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& s) override {
    ++deals_;
    const std::array<const CardView*, 7> cards{&s.sCarta01, &s.sCarta02, &s.sCarta03, &s.mCarta01,
                                               &s.mCarta02, &s.mCarta03, &s.Virada};
    std::set<std::pair<int, int>> seen;
    for (const CardView* card : cards) {
      EXPECT_FALSE(card->Value() >= 8 && card->Value() <= 10) << card->FaceName();
      EXPECT_TRUE(seen.insert({card->Value(), static_cast<int>(card->Suit())}).second)
          << "dealt twice: " << card->FaceName();
    }
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance_); }

  // What the step announced, per side.
  int announced_comp = 0;
  int announced_user = 0;
  int shown_in_step = 0;
  int games_ended_ = 0;
  int deals_ = 0;
  int raise_dialogs_ = 0;
  int end_requests_ = 0;

 private:
  void Shown() { ++shown_in_step; }
  void Announced(const std::string& text) {
    Shown();
    for (const auto& [suffix, total] : {std::pair<std::string, int*>{" para Mim", &announced_comp},
                                        {" para Você", &announced_user}}) {
      if (text.ends_with(suffix)) {
        const int points = std::stoi(text);
        EXPECT_TRUE(points == 1 || points == 3 || points == 6 || points == 9 || points == 12)
            << text;
        *total += points;
      }
    }
  }

  std::mt19937& chance_;
};

// The user's next action, chosen at random among what the table offers.
void RandomAction(Game& game, RandomUserView& user) {
  const TableState& s = game.State();
  const int roll = user.Pick(100);
  const Modifiers none;
  if (roll < 55) {
    game.sCartaClick(1 + user.Pick(3));
  } else if (roll < 65) {
    game.KeyPress(static_cast<Key>(user.Pick(3)), none);  // F2..F4
  } else if (roll < 72) {
    game.BtTrucoClick();
  } else if (roll < 75) {
    game.KeyPress(Key::F7, Modifiers{user.Pick(2) == 0, false, false});
  } else if (roll < 79) {
    if (s.BtCorrer.Enabled) game.BtCorrerClick();
  } else if (roll < 81) {
    game.KeyPress(Key::F8, none);
  } else if (roll < 84) {
    game.KeyPress(Key::F12, none);
  } else if (roll < 87) {
    game.KeyPress(Key::F9, none);
  } else if (roll < 89) {
    game.KeyPress(Key::F5, none);
  } else if (roll < 90) {
    game.Button2Click();
  } else if (roll < 93) {
    game.MarkerClick(static_cast<Marker>(user.Pick(6)));
  } else if (roll < 96) {
    game.ChooseBackDesign(user.Pick(7));
  } else if (roll < 99) {
    game.mCartaClick(1 + user.Pick(3));
  } else if (user.Pick(20) == 0) {
    game.Close();
  }
}

void CheckTable(const TableState& s) {
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Nth(s, kCompHandViews, k).Visible(), Nth(s, kCompStrengths, k) != 0) << "card " << k;
    const int result = Nth(s, kRoundResults, k);
    EXPECT_TRUE(result == 0 || result == 1 || result == 2 || result == 5) << result;
  }
  EXPECT_GE(s.Round, 1);
  EXPECT_LE(s.Round, 3);
  EXPECT_FALSE(s.BtTruco.Caption == "Doze" && s.BtTruco.Enabled);
  if (s.QuitRequested) return;
  EXPECT_EQ(s.LblEu.Caption, std::to_string(s.CompScore));
  EXPECT_EQ(s.LblVoce.Caption, std::to_string(s.UserScore));
  EXPECT_LE(s.CompScore, 11);
  EXPECT_LE(s.UserScore, 11);
  // It is the user's move: a card to play, and the computer's lead card on
  // the table when it led the round.
  EXPECT_TRUE(s.sCarta01.Visible() || s.sCarta02.Visible() || s.sCarta03.Visible());
  if (s.CompLedRound) {
    EXPECT_TRUE(Nth(s, kCompSlots, s.Round).Visible());
    EXPECT_GT(s.CompTableStrength, 0);
    EXPECT_FALSE(Nth(s, kUserSlots, s.Round).Visible());
  }
}

TEST(RandomPlayout, ThousandsOfGamesKeepTheTableSound) {
  std::mt19937 chance(4242);
  RandomUserView user(chance);
  const DefaultPasswordInTheClear password;
  int games = 0;
  int programs = 0;
  for (std::uint32_t seed = 1; games < 3000; ++seed) {
    ++programs;
    SeededRandom deck([seed] { return seed; });
    Game game(user, deck, password);
    const int games_before = user.games_ended_;
    game.FormShow();
    CheckTable(game.State());
    for (int step = 0; step < 5000 && !game.State().QuitRequested; ++step) {
      const int comp_before = game.State().CompScore;
      const int user_before = game.State().UserScore;
      const int ended_before = user.games_ended_;
      user.announced_comp = user.announced_user = user.shown_in_step = 0;
      RandomAction(game, user);
      ASSERT_LT(user.shown_in_step, 100) << "a step that does not end";
      CheckTable(game.State());
      if (user.games_ended_ == ended_before) {
        // Within a game scores only grow, by exactly what was announced.
        EXPECT_EQ(game.State().CompScore - comp_before, user.announced_comp);
        EXPECT_EQ(game.State().UserScore - user_before, user.announced_user);
      }
      if (::testing::Test::HasFailure()) return;
    }
    games += user.games_ended_ - games_before;
  }
  EXPECT_GT(user.raise_dialogs_, 1000);
  EXPECT_GT(user.end_requests_, 10);
  std::cout << games << " games in " << programs << " runs, " << user.deals_ << " deals, "
            << user.raise_dialogs_ << " raise dialogs\n";
}

}  // namespace
}  // namespace zimbral
