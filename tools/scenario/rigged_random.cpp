#include "rigged_random.h"

namespace zimbral {
namespace {

// The draw 0..3 that deals each suit.
int SuitDraw(TCardSuit suit) {
  switch (suit) {
    case TCardSuit::Hearts: return 0;
    case TCardSuit::Clubs: return 1;
    case TCardSuit::Spades: return 2;
    case TCardSuit::Diamonds: return 3;
  }
  return 0;
}

}  // namespace

int RiggedRandom::Below(int count) {
  if (queued_.empty()) return seeded_.Below(count);
  const int draw = queued_.front();
  queued_.pop_front();
  return draw < count ? draw : seeded_.Below(count);
}

void RiggedRandom::RigDeal(const std::array<RiggedCard, 7>& cards) {
  for (const RiggedCard& card : cards) {
    Queue(SuitDraw(card.suit));
    Queue(card.value - 1);
  }
}

}  // namespace zimbral
