// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/hand_search.h"

#include <cmath>
#include <vector>

#include "computer/game_value.h"
#include "computer/hand_playout.h"

namespace zimbral {
namespace {

// How much a move tried less often is favoured over one that did better.
constexpr double kExploration = 0.5;

struct Tried {
  Action move;
  int passes = 0;
  double worth = 0.0;  // summed over the passes
};

// The next move to try: one not tried yet, else the best by its mean worth
// and the allowance for moves tried less.
std::size_t NextToTry(const std::vector<Tried>& moves, int passes) {
  std::size_t next = 0;
  double best = -1.0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Tried& m = moves[i];
    if (m.passes == 0) return i;
    const double score = m.worth / m.passes +
                         kExploration * std::sqrt(std::log(static_cast<double>(passes)) / m.passes);
    if (score > best) {
      best = score;
      next = i;
    }
  }
  return next;
}

}  // namespace

Action SearchHand(const FairView& view, std::span<const GuessedHand> guesses,
                  OtherSideModel other_side) {
  std::vector<Tried> moves;
  for (const Action& choice : view.Choices()) moves.push_back({choice});
  for (std::size_t pass = 0; pass < guesses.size(); ++pass) {
    Tried& move = moves[NextToTry(moves, static_cast<int>(pass))];
    const GuessedHand& guess = guesses[pass];
    HandPlay play(guess.table, view.OwnSeat(), guess.seed, other_side.at_random);
    play.Apply(move.move);
    play.PlayOut();
    const PerSeat<int> score = play.Score();
    ++move.passes;
    move.worth += WinChance(score[view.OwnSeat()], score[view.Other()], other_side.like_chance);
  }
  const Tried* most = &moves[0];
  for (const Tried& move : moves) {
    if (move.passes > most->passes) most = &move;
  }
  return most->move;
}

}  // namespace zimbral
