// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rigged_deals.h"

#include <array>
#include <charconv>

namespace zimbral {

std::optional<Card> ParseCardName(const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  Suit suit;
  switch (text[0]) {
    case 'S': suit = Suit::Spades; break;
    case 'D': suit = Suit::Diamonds; break;
    case 'C': suit = Suit::Clubs; break;
    case 'H': suit = Suit::Hearts; break;
    default: return std::nullopt;
  }
  int rank = 0;
  const char* digits = text.data() + 1;
  const auto [end, error] = std::from_chars(digits, text.data() + text.size(), rank);
  // from_chars must use up the whole text, so "C4x" fails, and the range check refuses "C-4" and
  // "C14". With "C04" refused as well, each card has just one spelling, and the checker can find a
  // card dealt twice by comparing text.
  if (error != std::errc() || end != text.data() + text.size() || rank < 1 || rank > 13 ||
      text[1] == '0')
    return std::nullopt;
  return Card{static_cast<Rank>(rank), suit};
}

// The generator is not advanced while queued deals last, so rigging a deal does not shift the
// random deals that follow.
Deal RiggedDeals::Next() {
  if (queued_.empty()) return random_deals_.Next();
  const Deal deal = queued_.front();
  queued_.pop_front();
  return deal;
}

bool RiggedDeals::Rig(const std::vector<std::string>& names) {
  // Filled completely before anything is queued, so a bad seventh name leaves the queue as it was.
  std::array<Card, 7> cards{};
  if (names.size() != cards.size()) return false;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto card = ParseCardName(names[i]);
    if (!card) return false;
    cards[i] = *card;
  }
  Rig(Deal{{cards[0], cards[1], cards[2]}, {cards[3], cards[4], cards[5]}, cards[6]});
  return true;
}

}  // namespace zimbral
