#include "game/strength.h"

#include "game/table_state.h"

namespace zimbral {

TCardValue ManilhaValue(TCardValue vira) {
  switch (vira) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 7: return 12;
    case 11: return 13;
    case 12: return 11;
    case 13: return 1;
    default: return static_cast<TCardValue>(vira + 1);  // 4..6 -> 5..7
  }
}

namespace {

int PlainStrength(TCardValue value) {
  switch (value) {
    case 1: return 14;
    case 2: return 20;
    case 3: return 30;
    case 11: return 12;
    case 12: return 11;
    default: return value;
  }
}

}  // namespace

int CardStrength(const CardView& card, const Manilhas& manilhas) {
  if (card.SameCard(manilhas.Gato)) return 70;
  if (card.SameCard(manilhas.Copa)) return 60;
  if (card.SameCard(manilhas.Espa)) return 50;
  if (card.SameCard(manilhas.Mole)) return 40;
  return PlainStrength(card.Value());
}

std::string ZeroPad(int width, int number) {
  std::string text = std::to_string(number);
  while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
  return text;
}

}  // namespace zimbral
