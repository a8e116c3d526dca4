// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Deals that can be rigged: queued deals come first, in order, then random
// deals from a seeded generator take over.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/deal_source.h"

namespace zimbral {

// A card by its face name, "C4" or "H12"; nothing when it is not one.
std::optional<Card> ParseCardName(const std::string& text);

class RiggedDeals final : public DealSource {
 public:
  // The clock of the runner stands still, so a seeded file replays alike.
  static constexpr std::uint32_t kFixedClock = 12 * 3600 * 1000;

  RiggedDeals() : random_([] { return kFixedClock; }) {}

  Deal Next() override;
  void Reseed() override { random_deals_.Reseed(); }
  void Seed(std::uint32_t seed) { random_.Seed(seed); }

  // Queues a deal: the player's three, the computer's three, the vira.
  void Rig(const Deal& deal) { queued_.push_back(deal); }
  // The same by face names; false, queuing nothing, unless they are seven
  // card names.
  bool Rig(const std::vector<std::string>& names);

 private:
  SeededRandom random_;
  RandomDeals random_deals_{random_};
  std::deque<Deal> queued_;
};

}  // namespace zimbral
