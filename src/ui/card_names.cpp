#include "ui/card_names.h"

#include <array>

namespace zimbral {
namespace {

// Indexed by rank 1..13; 8, 9 and 10 are never dealt but have names.
constexpr std::array<const char*, 13> kRankNames{
    "Ás",   "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete",
    "Oito", "Nove", "Dez",  "Valete", "Dama",  "Rei",
};

// Indexed by Suit: Spades, Diamonds, Clubs, Hearts.
constexpr std::array<const char*, 4> kSuitNames{"Espadas", "Ouros", "Paus", "Copas"};

}  // namespace

QString CardName(Card card) {
  const std::size_t index = card.rank < 1 ? 0 : card.rank > 13 ? 12 : card.rank - 1u;
  return QStringLiteral("%1 de %2")
      .arg(QString::fromUtf8(kRankNames[index]),
           QString::fromUtf8(kSuitNames[static_cast<std::size_t>(card.suit)]));
}

QString ShownCardName(Card card, CardLooks looks) {
  if (looks.face_down) return QString::fromUtf8(kFaceDownName);
  return CardName(card);
}

}  // namespace zimbral
