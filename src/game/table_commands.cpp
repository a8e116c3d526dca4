// The table window's own commands: the dialogs it opens, the markers'
// messages, the hidden reveal and raises switches, the back-design menu, the
// keys and closing.
#include "game/game.h"
#include "game/strength.h"

namespace zimbral {

void Game::PeekComputerCard(int card) {
  EventScope event(*this);
  if (!event.Runs() || card < 1 || card > 3 || !state_.HandAt(Side::Computer, card).held) return;
  Say("Não seja curioso...");
}

void Game::AskManilhas() {
  EventScope event(*this);
  if (!event.Runs()) return;
  const auto manilhas = Manilhas(ManilhaRank(state_.vira.rank));
  RunDialog("Manilhas", [&] { return view_.ShowManilhas(manilhas); });
}

void Game::AskAbout() {
  EventScope event(*this);
  if (!event.Runs()) return;
  deals_.Reseed();
  RunDialog("Sobre", [this] {
    view_.ShowAbout();
    return Answer::Closed;
  });
}

void Game::ClickMarker(Side side, int round) {
  static constexpr std::array<const char*, 3> kComputerWon{
      "Eu Ganhei a Primeira.", "Eu Ganhei a Segunda.", "Eu Ganhei a Terceira."};
  static constexpr std::array<const char*, 3> kUserWon{
      "Você Ganhou a Primeira.", "Você Ganhou a Segunda.", "Você Ganhou a Terceira."};
  EventScope event(*this);
  if (!event.Runs() || round < 1 || round > 3 || !state_.RoundAt(round).marked[side]) return;
  const auto& texts = side == Side::Computer ? kComputerWon : kUserWon;
  Say(texts[static_cast<std::size_t>(round - 1)]);
}

// F9: turns the computer's hand cards over. Turning them face up needs the
// password, asked while card 1 lies face down.
void Game::RevealComputerHand() {
  EventScope event(*this);
  if (!event.Runs()) return;
  auto& looks = state_.looks.hands[Side::Computer];
  if (looks[0].face_down) {
    std::optional<std::string> typed;
    RunDialog("Senha", [&] {
      typed = view_.AskSecret("Senha", "Informe a Senha");
      return Answer::Closed;
    });
    if (!typed || !reveal_password_.Accepts(*typed)) {
      SayPlain("Você não sabe a senha...");
      return;
    }
  }
  for (std::size_t k = 0; k < looks.size(); ++k) {
    if (state_.hands[Side::Computer][k].held) looks[k].face_down = !looks[k].face_down;
  }
}

void Game::ToggleRaises() {
  EventScope event(*this);
  if (!event.Runs()) return;
  state_.raises_off = !state_.raises_off;
  SayPlain(state_.raises_off ? "Truco desativado" : "Truco ativado");
}

// The back of the computer's cards can change only before the computer has
// played a card in the hand.
void Game::ChooseBackDesign(int item) {
  EventScope event(*this);
  if (!event.Runs() || item < 0 || item >= static_cast<int>(kBackMenu.size())) return;
  for (const Round& round : state_.rounds) {
    if (round.played[Side::Computer]) return;
  }
  for (CardLooks& looks : state_.looks.hands[Side::Computer]) {
    looks.back = kBackMenu[static_cast<std::size_t>(item)].back;
  }
  state_.looks.menu_checked = item;
}

void Game::KeyPress(Key key, Modifiers modifiers) {
  EventScope event(*this);
  if (!event.Runs()) return;
  switch (MapKey(key, modifiers, state_)) {
    case TableCommand::PlayCard1: PlayCard(1); break;
    case TableCommand::PlayCard2: PlayCard(2); break;
    case TableCommand::PlayCard3: PlayCard(3); break;
    case TableCommand::ShowManilhas: AskManilhas(); break;
    case TableCommand::ShowAbout: AskAbout(); break;
    case TableCommand::CallTruco: CallTruco(); break;
    case TableCommand::Run: Run(); break;
    case TableCommand::RevealHand: RevealComputerHand(); break;
    case TableCommand::ToggleRaises: ToggleRaises(); break;
    case TableCommand::Quit: Close(); break;
    case TableCommand::None: break;
  }
}

// Closing works at any time, before the game has started too.
void Game::Close() {
  EventScope event(*this);
  RequestQuit();
}

}  // namespace zimbral
