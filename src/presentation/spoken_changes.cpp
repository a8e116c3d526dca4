// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/spoken_changes.h"

#include "presentation/table_readout.h"

namespace zimbral {
namespace {

// Scores past this end the game.
constexpr int kLastScoreInPlay = 11;

bool SameHand(const Hand& a, const Hand& b) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!(a[k].card == b[k].card)) return false;
  }
  return true;
}

bool AnyPlayed(const ShownTable& state) {
  for (const Round& round : state.state.rounds) {
    if (round.played[Seat::North] || round.played[Seat::South]) return true;
  }
  return false;
}

// A side's shown score past 11: the game is over and the table, cleared of
// the last hand, waits for the answer to "Jogar Novamente?".
bool GameOver(const ShownTable& state) {
  return state.state.score_shown[Seat::South] > kLastScoreInPlay ||
         state.state.score_shown[Seat::North] > kLastScoreInPlay;
}

// A deal happened between the two tables: other cards, or a table cleared
// of the cards that lay on it. A game just started has dealt nothing yet:
// its hands still hold the cards the table was made with.
bool NewHandDealt(const ShownTable& before, const ShownTable& now) {
  if (!now.state.started || GameOver(now)) return false;
  return !(before.state.vira == now.state.vira) ||
         !SameHand(before.state.hands[Seat::South], now.state.hands[Seat::South]) ||
         (AnyPlayed(before) && !AnyPlayed(now) && now.state.HoldsAll(Seat::South));
}

// The computer's card of round r lay face down and now shows its face.
bool TurnedUp(const ShownTable& before, const ShownTable& now, int round) {
  const std::size_t r = static_cast<std::size_t>(round - 1);
  return now.state.RoundAt(round).played[Seat::North] &&
         before.state.RoundAt(round).played[Seat::North] &&
         before.looks.played[Seat::North][r].face_down &&
         !now.looks.played[Seat::North][r].face_down;
}

// Who put the first card of round 1..3 on the table: the hand's leader, then
// whoever took the round before (a tie leaves the lead where it was).
Seat LeaderOf(const ShownTable& state, int round) {
  Seat leader = state.state.north_led_hand ? Seat::North : Seat::South;
  for (int r = 1; r < round; ++r) {
    const RoundResult result = state.state.RoundAt(r).result;
    if (result == RoundResult::North) leader = Seat::North;
    if (result == RoundResult::South) leader = Seat::South;
  }
  return leader;
}

Seat Other(Seat side) { return side == Seat::South ? Seat::North : Seat::South; }

// The cards put on the table and the rounds decided since `before`.
void TellRounds(const ShownTable& before, const ShownTable& now,
                std::vector<std::string>& said) {
  for (int r = 1; r <= 3; ++r) {
    const Round& was = before.state.RoundAt(r);
    const Round& is = now.state.RoundAt(r);
    const Seat leader = LeaderOf(now, r);
    for (Seat side : {leader, Other(leader)}) {
      if (is.played[side] && !was.played[side]) said.push_back(PlayedSentence(now, r, side));
    }
    if (TurnedUp(before, now, r)) said.push_back(TurnedUpSentence(now, r));
    if (is.result != was.result && is.result != RoundResult::Open) {
      said.push_back(RoundResultSentence(is.result, r));
    }
  }
}

// The highest call made, which sets the stake.
Call HighestCall(const StakeLadder& stake) {
  Call highest = Call::Truco;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    if (stake.Made(call)) highest = call;
  }
  return highest;
}

void TellStake(int stake_before, const ShownTable& now, std::vector<std::string>& said) {
  if (now.state.stake.Stake() <= stake_before) return;
  said.push_back(std::string(CallWord(HighestCall(now.state.stake))) + " aceito. " +
                 StakeReadout(now));
}

void TellScore(const ShownTable& before, const ShownTable& now,
               std::vector<std::string>& said) {
  if (before.state.score_shown[Seat::North] == now.state.score_shown[Seat::North] &&
      before.state.score_shown[Seat::South] == now.state.score_shown[Seat::South]) {
    return;
  }
  said.push_back(ScoreReadout(now));
  for (Seat side : kSeats) {
    if (now.state.score_shown[side] > kLastScoreInPlay && before.state.score_shown[side] <= kLastScoreInPlay) {
      said.push_back(side == Seat::South ? "Fim de jogo: você venceu."
                                         : "Fim de jogo: o computador venceu.");
    }
  }
}

}  // namespace

std::vector<std::string> SpokenChanges(const ShownTable& before, const ShownTable& now) {
  std::vector<std::string> said;
  if (NewHandDealt(before, now)) {
    // The last hand's points come before the new cards.
    TellScore(before, now, said);
    said.push_back("Nova mão. " + HandReadout(now));
    TellRounds(ShownTable{}, now, said);
    TellStake(1, now, said);
  } else {
    TellRounds(before, now, said);
    TellStake(before.state.stake.Stake(), now, said);
    TellScore(before, now, said);
  }
  return said;
}

}  // namespace zimbral
