// Strengths sorted the way the computer sorts them: each written as a
// two-digit text, the texts sorted, then read back. For strengths below 100
// this is ascending numeric order, with played cards (0) first.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "game/strength.h"

namespace zimbral {

template <std::size_t N>
std::array<int, N> SortedAsText(const std::array<int, N>& strengths) {
  std::array<std::string, N> texts;
  std::transform(strengths.begin(), strengths.end(), texts.begin(),
                 [](int s) { return ZeroPad(2, s); });
  std::sort(texts.begin(), texts.end());
  std::array<int, N> sorted{};
  std::transform(texts.begin(), texts.end(), sorted.begin(),
                 [](const std::string& t) { return std::stoi(t); });
  return sorted;
}

}  // namespace zimbral
