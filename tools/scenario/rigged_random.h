// A random source whose coming deals can be rigged: queued draws are served
// first, in order, then the seeded generator takes over.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/random_source.h"

namespace zimbral {

struct RiggedCard {
  TCardValue value;
  TCardSuit suit;
};

// A card by its image name, "C4" or "H12"; nothing when it is not one.
std::optional<RiggedCard> ParseCardName(const std::string& text);

class RiggedRandom final : public RandomSource {
 public:
  // The clock of the runner stands still, so a seeded file replays alike.
  static constexpr std::uint32_t kFixedClock = 12 * 3600 * 1000;

  RiggedRandom() : seeded_([] { return kFixedClock; }) {}

  int Below(int count) override;
  void SeedFromClock() override { seeded_.SeedFromClock(); }
  void Seed(std::uint32_t seed) { seeded_.Seed(seed); }

  // Queues the draws that make the dealing code deal exactly these seven
  // cards: the user's three, the computer's three, the vira.
  void RigDeal(const std::array<RiggedCard, 7>& cards);
  // The same by image names; false, queuing nothing, unless they are seven
  // card names.
  bool RigDeal(const std::vector<std::string>& names);
  // Queues one raw draw.
  void Queue(int draw) { queued_.push_back(draw); }

 private:
  SeededRandom seeded_;
  std::deque<int> queued_;
};

}  // namespace zimbral
