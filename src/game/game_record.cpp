// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's bytes: an action is one byte below 0x80, its kind in the low
// four bits, its card in the next two, the computer's seat in bit 6; 0x80
// starts a new game; 0x81 is followed by the seven cards of a deal (the
// player's three, the computer's three, the vira), each its suit times 16
// plus its rank.
#include "game/game_record.h"

#include "game/action_text.h"
#include "game/table.h"

namespace zimbral {
namespace {

// Stores a game as a flat run of bytes and reads it back. Entries are appended as play goes on,
// and FromBytes admits outside bytes only after checking that each entry is well formed. Text and
// ReplayOn both walk the entries through ForEachEntry, which relies on that check and does none
// itself. A replay feeds the recorded deals back through a DealSource, so the table draws them as
// it would in play.
constexpr std::uint8_t kNewGame = 0x80;
constexpr std::uint8_t kDeal = 0x81;
constexpr std::size_t kDealCards = 7;
constexpr std::uint8_t kNorthSeat = 0x40;

std::uint8_t ByteOf(Card card) {
  // Suit 3 with rank 12 gives 3 * 16 + 12 = 0x3c, which CardOf splits back into 3 and 12.
  return static_cast<std::uint8_t>(static_cast<unsigned>(card.suit) << 4 | card.rank);
}

Card CardOf(std::uint8_t byte) { return {Rank(byte & 0x0f), Suit(byte >> 4)}; }

std::array<Card, kDealCards> CardsOf(const Deal& deal) {
  return {deal.south[0], deal.south[1], deal.south[2], deal.north[0],
          deal.north[1], deal.north[2], deal.vira};
}

// Must keep the order CardsOf writes: south at 0..2, north at 3..5, the vira at 6.
Deal DealOf(std::span<const std::uint8_t, kDealCards> bytes) {
  Deal deal;
  for (std::size_t k = 0; k < 3; ++k) {
    deal.south[k] = CardOf(bytes[k]);
    deal.north[k] = CardOf(bytes[3 + k]);
  }
  deal.vira = CardOf(bytes[6]);
  return deal;
}

// The high four bits can hold up to 15, so the suit is tested as well as the rank.
bool IsCardByte(std::uint8_t byte) {
  const Card card = CardOf(byte);
  return static_cast<unsigned>(card.suit) <= 3 && card.rank >= 1 && card.rank <= 13 &&
         !NeverDealt(card.rank);
}

Action ActionOf(std::uint8_t byte) {
  return {ActionKind(byte & 0x0f), std::uint8_t(byte >> 4 & 3)};
}

// Checks only the form; whether the action is open at that moment is for Table::Apply to tell
// during a replay.
bool IsActionByte(std::uint8_t byte) {
  return byte < 0x80 && (byte & 0x0f) <= static_cast<int>(ActionKind::Quit);
}

// Calls `action`, `new_game` and `deal` for each entry of well-formed bytes.
template <typename OnAction, typename OnNewGame, typename OnDeal>
void ForEachEntry(const std::vector<std::uint8_t>& bytes, OnAction&& action, OnNewGame&& new_game,
                  OnDeal&& deal) {
  // Byte 0 is the rules' version, so entries start at 1.
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    const std::uint8_t byte = bytes[i];
    if (byte == kNewGame) {
      new_game();
    } else if (byte == kDeal) {
      deal(DealOf(std::span<const std::uint8_t, kDealCards>(bytes.data() + i + 1, kDealCards)));
      // Skips the seven cards; the loop's own step then passes the marker.
      i += kDealCards;
    } else {
      action((byte & kNorthSeat) ? Seat::North : Seat::South, ActionOf(byte));
    }
  }
}

// The deals of a record, one after the other.
class ReplayedDeals final : public DealSource {
 public:
  explicit ReplayedDeals(std::vector<Deal> deals) : deals_(std::move(deals)) {}
  Deal Next() override {
    // Running out midway hands the rules an empty deal and leaves a mark, which ReplayOn reads at
    // the end.
    if (next_ == deals_.size()) {
      missing_ = true;
      return {};
    }
    return deals_[next_++];
  }
  void Reseed() override {}
  bool Missing() const { return missing_; }

 private:
  std::vector<Deal> deals_;
  std::size_t next_ = 0;
  bool missing_ = false;
};

}  // namespace

void GameRecord::NewGame() { bytes_.push_back(kNewGame); }

void GameRecord::Dealt(const Deal& deal) {
  bytes_.push_back(kDeal);
  for (Card card : CardsOf(deal)) bytes_.push_back(ByteOf(card));
}

void GameRecord::Acted(Seat seat, Action action) {
  const auto seat_bit = seat == Seat::North ? kNorthSeat : std::uint8_t{0};
  // Kind 1 with card 2 from North gives 0x01 | 0x20 | 0x40 = 0x61.
  bytes_.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(action.kind) |
                                             (action.index & 3u) << 4 | seat_bit));
}

std::optional<GameRecord> GameRecord::FromBytes(std::span<const std::uint8_t> bytes) {
  // RulesVersion reads byte 0, so a record is never empty.
  if (bytes.empty()) return std::nullopt;
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    if (bytes[i] == kDeal) {
      // A marker at i = 1 needs a size of at least 9, since 9 - 1 - 1 = 7. The test comes before
      // the cards are read.
      if (bytes.size() - i - 1 < kDealCards) return std::nullopt;
      for (std::size_t c = 1; c <= kDealCards; ++c) {
        if (!IsCardByte(bytes[i + c])) return std::nullopt;
      }
      i += kDealCards;
    } else if (bytes[i] != kNewGame && !IsActionByte(bytes[i])) {
      return std::nullopt;
    }
  }
  GameRecord record;
  record.bytes_.assign(bytes.begin(), bytes.end());
  return record;
}

std::string GameRecord::Text() const {
  std::string text = "rules " + std::to_string(RulesVersion()) + '\n';
  ForEachEntry(
      bytes_,
      [&](Seat seat, Action action) {
        text += seat == Seat::North ? "computer " : "player ";
        text += TextOf(action) + '\n';
      },
      [&] { text += "new game\n"; },
      [&](const Deal& deal) {
        const std::array<Card, kDealCards> cards = CardsOf(deal);
        text += "deal";
        for (std::size_t c = 0; c < kDealCards; ++c) {
          text += c == 3 || c == 6 ? " | " : " ";
          text += FaceName(cards[c]);
        }
        text += '\n';
      });
  return text;
}

bool GameRecord::ReplayOn(Table& table, EventSink& events) const {
  if (RulesVersion() != kRulesVersion) return false;
  // Deals are gathered in a first pass because the table draws them itself while actions run, not
  // when the walk reaches their entries.
  std::vector<Deal> deals;
  ForEachEntry(
      bytes_, [](Seat, Action) {}, [] {}, [&](const Deal& deal) { deals.push_back(deal); });
  ReplayedDeals replayed(std::move(deals));
  bool fits = true;
  ForEachEntry(
      bytes_,
      [&](Seat seat, Action action) {
        // The first misfit stops all later steps: `fits` is tested before the table is touched,
        // and the seat before the action is applied.
        fits = fits && table.Pending().ToAct() == seat && table.Apply(action, replayed, events);
      },
      [&] {
        if (fits) table.RunStep(RuleStep::Start, 0, 0, replayed, events);
      },
      [](const Deal&) {});
  return fits && !replayed.Missing();
}

Deal RecordedDeals::Next() {
  const Deal deal = deals_.Next();
  record_.Dealt(deal);
  return deal;
}

}  // namespace zimbral
