/*
 * Serves queued draws ahead of the seeded generator's and turns named cards into the draws that
 * deal them. Each card becomes two draws, so a rigged deal of seven cards queues fourteen, and
 * they come out right only if the dealing code draws in that same order.
 */
#include "rigged_random.h"

#include <charconv>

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
  // A queued draw too large for the range asked is used up all the same, and the generator
  // answers: a 12 at the head is dropped by Below(4).
  return draw < count ? draw : seeded_.Below(count);
}

std::optional<RiggedCard> ParseCardName(const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  TCardSuit suit;
  switch (text[0]) {
    case 'S': suit = TCardSuit::Spades; break;
    case 'D': suit = TCardSuit::Diamonds; break;
    case 'C': suit = TCardSuit::Clubs; break;
    case 'H': suit = TCardSuit::Hearts; break;
    default: return std::nullopt;
  }
  int value = 0;
  const char* digits = text.data() + 1;
  const auto [end, error] = std::from_chars(digits, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 13 ||
      text[1] == '0')
    return std::nullopt;
  return RiggedCard{static_cast<TCardValue>(value), suit};
}

bool RiggedRandom::RigDeal(const std::vector<std::string>& names) {
  std::array<RiggedCard, 7> cards{};
  if (names.size() != cards.size()) return false;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto card = ParseCardName(names[i]);
    if (!card) return false;
    cards[i] = *card;
  }
  RigDeal(cards);
  return true;
}

void RiggedRandom::RigDeal(const std::array<RiggedCard, 7>& cards) {
  for (const RiggedCard& card : cards) {
    // Suit first, then the value counted from zero: "C4" queues 1 and then 3.
    Queue(SuitDraw(card.suit));
    Queue(card.value - 1);
  }
}

}  // namespace zimbral
