#include "game/deal_source.h"

namespace zimbral {
namespace {

// The suit a drawn number 0..3 stands for.
constexpr std::array<Suit, 4> kDrawnSuit{Suit::Hearts, Suit::Clubs, Suit::Spades, Suit::Diamonds};

Card Draw(RandomSource& random) {
  const Suit suit = kDrawnSuit[static_cast<std::size_t>(random.Below(4))];
  return Card{static_cast<Rank>(random.Below(13) + 1), suit};
}

}  // namespace

Deal RandomDeals::Next() {
  std::array<Card, 7> cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto acceptable = [&] {
      if (NeverDealt(cards[i].rank)) return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (cards[i] == cards[j]) return false;
      }
      return true;
    };
    do {
      cards[i] = Draw(random_);
    } while (!acceptable());
  }
  return Deal{{cards[0], cards[1], cards[2]}, {cards[3], cards[4], cards[5]}, cards[6]};
}

}  // namespace zimbral
