// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game as it was played: the rules' version, every deal as it was drawn
// and every action applied with the seat that took it, in order. It is
// compact, a byte an action and eight bytes a deal, and has a text form a
// person can read and diff. Replayed on a fresh table it plays the same game
// again, event for event: the base for a review of the last hand and for a
// saved game. Only what the rules do is in it: the windows' own commands
// (the looks, the manilhas, the about dialog) are not, and a table set up by
// hand, as tests and scenarios do, does not replay.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/action.h"
#include "game/deal_source.h"
#include "game/events.h"
#include "game/seat.h"

namespace zimbral {

class Table;

// Changes whenever the same actions on the same deals would play otherwise.
inline constexpr std::uint8_t kRulesVersion = 1;

class GameRecord {
 public:
  // The table first shows, or shows again: a new game from 0 to 0.
  void NewGame();
  void Dealt(const Deal& deal);
  void Acted(Seat seat, Action action);

  std::uint8_t RulesVersion() const { return bytes_[0]; }
  // The compact form: the rules' version, then each entry.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // The record `bytes` hold; nothing for bytes that are no record.
  static std::optional<GameRecord> FromBytes(std::span<const std::uint8_t> bytes);
  // One line for the version and one for each entry:
  //   rules 1
  //   new game
  //   deal S1 C4 H5 | H13 D12 H12 | S7
  //   player card 1
  //   computer card 2
  std::string Text() const;

  // Plays the record again on `table`, which has never been played, telling
  // `events`; false when the record is of other rules or does not fit the
  // table (an action that is not open, a deal that is missing).
  bool ReplayOn(Table& table, EventSink& events) const;

  friend bool operator==(const GameRecord&, const GameRecord&) = default;

 private:
  std::vector<std::uint8_t> bytes_{kRulesVersion};
};

// The deals of `deals`, each written into the record as it is drawn.
class RecordedDeals final : public DealSource {
 public:
  RecordedDeals(DealSource& deals, GameRecord& record) : deals_(deals), record_(record) {}
  Deal Next() override;
  void Reseed() override { deals_.Reseed(); }

 private:
  DealSource& deals_;
  GameRecord& record_;
};

}  // namespace zimbral
