#include "ui/card_names.h"

#include <array>

namespace zimbral {
namespace {

// Indexed by value 1..13; 8, 9 and 10 are never dealt but have names.
constexpr std::array<const char*, 13> kValueNames{
    "Ás",   "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete",
    "Oito", "Nove", "Dez",  "Valete", "Dama",  "Rei",
};

// Indexed by TCardSuit: Spades, Diamonds, Clubs, Hearts.
constexpr std::array<const char*, 4> kSuitNames{"Espadas", "Ouros", "Paus", "Copas"};

}  // namespace

QString CardName(TCardValue value, TCardSuit suit) {
  const std::size_t index = value < 1 ? 0 : value > 13 ? 12 : value - 1u;
  return QStringLiteral("%1 de %2")
      .arg(QString::fromUtf8(kValueNames[index]),
           QString::fromUtf8(kSuitNames[static_cast<std::size_t>(suit)]));
}

QString ShownCardName(const CardView& view) {
  if (view.ShowDeck()) return QString::fromUtf8(kFaceDownName);
  return CardName(view.Value(), view.Suit());
}

}  // namespace zimbral
