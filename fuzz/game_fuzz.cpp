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

#include "game/game.h"

namespace zimbral {
namespace {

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
  int Below(int count) override {
    if (bytes_.remaining_bytes() > 0) return bytes_.ConsumeIntegralInRange(0, count - 1);
    return std::uniform_int_distribution<int>(0, count - 1)(fallback_);
  }
  void SeedFromClock() override {}

 private:
  FuzzedDataProvider& bytes_;
  std::mt19937 fallback_{1};
};

// The player behind the dialogs: every answer comes from the bytes. Watches
// what the game shows for the invariants.
class BytesView final : public TableView {
 public:
  explicit BytesView(FuzzedDataProvider& bytes) : bytes_(bytes) {}

  void ShowMessageBox(const std::string& text) override {
    Shown();
    for (const auto& [whom, total] : {std::pair<std::string, int*>{" para Mim", &announced_comp},
                                      {" para Você", &announced_user}}) {
      if (!text.ends_with(whom)) continue;
      const int points = std::atoi(text.c_str());
      Require(points == 1 || points == 3 || points == 6 || points == 9 || points == 12,
              "points announced: " + text);
      *total += points;
    }
  }
  void ShowPlainMessage(const std::string&) override { Shown(); }
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    Shown();
    if (bytes_.ConsumeBool()) return std::nullopt;  // Cancel or closed
    return bytes_.ConsumeRandomLengthString(40);
  }
  void ShowScoreDialog(TableState& state) override {
    Shown();
    Require(state.CompScore >= 12 || state.UserScore >= 12, "play again asked below 12 points");
    new_game_pending = true;
    ++games_ended_in_step;
    switch (bytes_.ConsumeIntegralInRange(0, 3)) {
      case 0: state.TentosText.clear(); break;    // "&Não"
      case 1: state.QuitRequested = true; break;  // Esc
      default: break;                             // "&Sim", Enter
    }
  }
  void ShowRaiseDialog(RaiseOffer offer, TableState& state) override {
    Shown();
    switch (bytes_.ConsumeIntegralInRange(0, 5)) {
      case 0: state.QuitRequested = true; break;  // Esc
      case 1: break;                              // closed without a button
      case 2: state.UserRan = 1; break;           // Correr
      case 3:                                     // the raise
        if (offer == RaiseOffer::Truco) state.SeisState = 6;
        if (offer == RaiseOffer::Seis) state.NoveState = 9;
        if (offer == RaiseOffer::Nove) state.DozeState = 12;
        break;
      default:  // Venha
        if (offer == RaiseOffer::Truco) state.TrucoState = 1;
        if (offer == RaiseOffer::Seis) state.SeisState = 1;
        if (offer == RaiseOffer::Nove) state.NoveState = 1;
    }
  }
  void ShowManilhas(TableState& state) override {
    Shown();
    if (bytes_.ConsumeIntegralInRange(0, 7) == 0) state.QuitRequested = true;  // Esc
  }
  void ShowAbout() override { Shown(); }
  void EndProgram() override {}
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& s) override {
    const std::array<const CardView*, 7> cards{&s.sCarta01, &s.sCarta02, &s.sCarta03, &s.mCarta01,
                                               &s.mCarta02, &s.mCarta03, &s.Virada};
    std::set<std::pair<int, int>> seen;
    for (const CardView* card : cards) {
      Require(card->Value() >= 1 && card->Value() <= 13,
              "a card of value " + std::to_string(card->Value()));
      Require(card->Value() < 8 || card->Value() > 10, "dealt " + card->FaceName());
      Require(seen.insert({card->Value(), static_cast<int>(card->Suit())}).second,
              "dealt twice: " + card->FaceName());
    }
    if (new_game_pending && !s.QuitRequested) {
      Require(s.CompScore == 0 && s.UserScore == 0, "a new game that does not start at 0 to 0");
    }
    new_game_pending = false;
  }

  void StartStep() { announced_comp = announced_user = shown_in_step = games_ended_in_step = 0; }

  int announced_comp = 0;
  int announced_user = 0;
  int shown_in_step = 0;
  int games_ended_in_step = 0;
  bool new_game_pending = false;

 private:
  void Shown() { Require(++shown_in_step < 200, "a step that does not end"); }

  FuzzedDataProvider& bytes_;
};

// One event of the table window, chosen by the bytes.
void PlayerAction(Game& game, FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 11)) {
    case 0:
    case 1:
    case 2: game.sCartaClick(bytes.ConsumeIntegralInRange(1, 3)); break;
    case 3: game.mCartaClick(bytes.ConsumeIntegralInRange(1, 3)); break;
    case 4: game.ViradaClick(); break;
    case 5: game.Button2Click(); break;
    case 6: game.BtTrucoClick(); break;
    case 7: game.BtCorrerClick(); break;
    case 8: game.MarkerClick(static_cast<Marker>(bytes.ConsumeIntegralInRange(0, 5))); break;
    case 9:
      game.ChooseBackDesign(bytes.ConsumeIntegralInRange(-1, static_cast<int>(kBackMenu.size())));
      break;
    case 10: {
      const auto key =
          static_cast<Key>(bytes.ConsumeIntegralInRange(0, static_cast<int>(Key::Other)));
      const Modifiers modifiers{bytes.ConsumeBool(), bytes.ConsumeBool(), bytes.ConsumeBool()};
      game.KeyPress(key, modifiers);
      break;
    }
    default: game.Close(); break;
  }
}

// What must hold between any two events.
void CheckTable(const TableState& s) {
  for (int k = 1; k <= 3; ++k) {
    Require(Nth(s, kCompHandViews, k).Visible() == (Nth(s, kCompStrengths, k) != 0),
            "computer card " + std::to_string(k) + " shown without strength or the reverse");
    const int result = Nth(s, kRoundResults, k);
    Require(result == 0 || result == 1 || result == 2 || result == 5,
            "round result " + std::to_string(result));
  }
  Require(s.Round >= 1 && s.Round <= 3, "round " + std::to_string(s.Round));
  if (s.QuitRequested) return;
  Require(s.CompScore >= 0 && s.CompScore <= 11 && s.UserScore >= 0 && s.UserScore <= 11,
          "scores " + std::to_string(s.CompScore) + " to " + std::to_string(s.UserScore));
  Require(s.LblEu.Caption == std::to_string(s.CompScore), "computer's score label");
  Require(s.LblVoce.Caption == std::to_string(s.UserScore), "user's score label");
  Require(s.sCarta01.Visible() || s.sCarta02.Visible() || s.sCarta03.Visible(),
          "the user holds no card");
}

}  // namespace
}  // namespace zimbral

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zimbral;
  FuzzedDataProvider bytes(data, size);
  BytesView view(bytes);
  BytesRandom deck(bytes);
  Game game(view, deck, *PasswordVerifier::Parse(kDefaultRevealVerifier));
  game.FormShow();
  CheckTable(game.State());
  for (int step = 0; step < 1000 && bytes.remaining_bytes() > 0 && !game.State().QuitRequested;
       ++step) {
    const int comp_before = game.State().CompScore;
    const int user_before = game.State().UserScore;
    view.StartStep();
    PlayerAction(game, bytes);
    CheckTable(game.State());
    // Within a game, scores grow by exactly what was announced.
    if (view.games_ended_in_step == 0 && !game.State().QuitRequested) {
      Require(game.State().CompScore - comp_before == view.announced_comp,
              "the computer's score grew by other than its announced points");
      Require(game.State().UserScore - user_before == view.announced_user,
              "the user's score grew by other than its announced points");
    }
  }
  return 0;
}
