// The table window's own commands: the dialogs it opens, the markers'
// messages, the hidden reveal and raises switches, the back-design menu, the
// keys and closing.
#include "game/game.h"

namespace zimbral {

void Game::mCartaClick(int card) {
  EventScope event(*this);
  if (!event.Runs() || card < 1 || card > 3 || !Nth(state_, kCompHandViews, card).Visible()) return;
  Say("Não seja curioso...");
}

void Game::ViradaClick() {
  EventScope event(*this);
  if (!event.Runs()) return;
  RunDialog("Manilhas", [this] { view_.ShowManilhas(state_); });
}

void Game::Button2Click() {
  EventScope event(*this);
  if (!event.Runs()) return;
  // The about dialog builds a card view, and building one reseeds the deal.
  random_.SeedFromClock();
  RunDialog("Sobre", [this] { view_.ShowAbout(); });
}

void Game::MarkerClick(Marker marker) {
  struct MarkerText {
    MarkerState TableState::*marker;
    const char* text;
  };
  static constexpr std::array<MarkerText, 6> kMarkers{{
      {&TableState::PrimeiraMinha, "Eu Ganhei a Primeira."},
      {&TableState::SegundaMinha, "Eu Ganhei a Segunda."},
      {&TableState::TerceiraMinha, "Eu Ganhei a Terceira."},
      {&TableState::PrimeiraSua, "Você Ganhou a Primeira."},
      {&TableState::SegundaSua, "Você Ganhou a Segunda."},
      {&TableState::TerceiraSua, "Você Ganhou a Terceira."},
  }};
  EventScope event(*this);
  const MarkerText& entry = kMarkers[static_cast<std::size_t>(marker)];
  if (!event.Runs() || !(state_.*entry.marker).Visible) return;
  Say(entry.text);
}

// F9: turns the computer's hand cards over. Turning them face up needs the
// password, asked while card 1's view shows its back.
void Game::MostraCartas1Click() {
  EventScope event(*this);
  if (!event.Runs()) return;
  if (state_.mCarta01.ShowDeck()) {
    std::optional<std::string> typed;
    RunDialog("Senha", [&] { typed = view_.AskSecret("Senha", "Informe a Senha"); });
    if (!typed || !reveal_password_.Accepts(*typed)) {
      SayPlain("Você não sabe a senha...");
      return;
    }
  }
  for (auto member : kCompHandViews) {
    CardView& view = state_.*member;
    if (view.Visible()) view.SetShowDeck(!view.ShowDeck());
  }
}

void Game::ToggleRaises() {
  EventScope event(*this);
  if (!event.Runs()) return;
  state_.RaisesOff = !state_.RaisesOff;
  SayPlain(state_.RaisesOff ? "Truco desativado" : "Truco ativado");
}

// The back of the computer's cards can change only before the computer has
// played a card in the hand.
void Game::ChooseBackDesign(int item) {
  EventScope event(*this);
  if (!event.Runs() || item < 0 || item >= static_cast<int>(kBackMenu.size())) return;
  for (auto slot : kCompSlots) {
    if ((state_.*slot).Visible()) return;
  }
  for (auto view : kCompHandViews) (state_.*view).SetDeckType(kBackMenu[item].deck);
  state_.BackMenuChecked = item;
}

void Game::KeyPress(Key key, Modifiers modifiers) {
  EventScope event(*this);
  if (!event.Runs()) return;
  switch (MapKey(key, modifiers, state_)) {
    case TableCommand::PlayCard1: sCartaClick(1); break;
    case TableCommand::PlayCard2: sCartaClick(2); break;
    case TableCommand::PlayCard3: sCartaClick(3); break;
    case TableCommand::ShowManilhas: ViradaClick(); break;
    case TableCommand::ShowAbout: Button2Click(); break;
    case TableCommand::CallTruco: BtTrucoClick(); break;
    case TableCommand::Run: BtCorrerClick(); break;
    case TableCommand::RevealHand: MostraCartas1Click(); break;
    case TableCommand::ToggleRaises: ToggleRaises(); break;
    case TableCommand::Quit: Close(); break;
    case TableCommand::None: break;
  }
}

void Game::Close() {
  EventScope event(*this);
  RequestQuit();
}

}  // namespace zimbral
