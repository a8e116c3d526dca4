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
    if (round.played[Side::Computer] || round.played[Side::User]) return true;
  }
  return false;
}

// A side's shown score past 11: the game is over and the table, cleared of
// the last hand, waits for the answer to "Jogar Novamente?".
bool GameOver(const ShownTable& state) {
  return state.state.score_shown[Side::User] > kLastScoreInPlay ||
         state.state.score_shown[Side::Computer] > kLastScoreInPlay;
}

// A deal happened between the two tables: other cards, or a table cleared
// of the cards that lay on it. A game just started has dealt nothing yet:
// its hands still hold the cards the table was made with.
bool NewHandDealt(const ShownTable& before, const ShownTable& now) {
  if (!now.state.started || GameOver(now)) return false;
  return !(before.state.vira == now.state.vira) ||
         !SameHand(before.state.hands[Side::User], now.state.hands[Side::User]) ||
         (AnyPlayed(before) && !AnyPlayed(now) && now.state.HoldsAll(Side::User));
}

// The computer's card of round r lay face down and now shows its face.
bool TurnedUp(const ShownTable& before, const ShownTable& now, int round) {
  const std::size_t r = static_cast<std::size_t>(round - 1);
  return now.state.RoundAt(round).played[Side::Computer] &&
         before.state.RoundAt(round).played[Side::Computer] &&
         before.looks.played[Side::Computer][r].face_down &&
         !now.looks.played[Side::Computer][r].face_down;
}

// Who put the first card of round 1..3 on the table: the hand's leader, then
// whoever took the round before (a tie leaves the lead where it was).
Side LeaderOf(const ShownTable& state, int round) {
  Side leader = state.state.computer_led_hand ? Side::Computer : Side::User;
  for (int r = 1; r < round; ++r) {
    const RoundResult result = state.state.RoundAt(r).result;
    if (result == RoundResult::Computer) leader = Side::Computer;
    if (result == RoundResult::User) leader = Side::User;
  }
  return leader;
}

Side Other(Side side) { return side == Side::User ? Side::Computer : Side::User; }

// The cards put on the table and the rounds decided since `before`.
void TellRounds(const ShownTable& before, const ShownTable& now,
                std::vector<std::string>& said) {
  for (int r = 1; r <= 3; ++r) {
    const Round& was = before.state.RoundAt(r);
    const Round& is = now.state.RoundAt(r);
    const Side leader = LeaderOf(now, r);
    for (Side side : {leader, Other(leader)}) {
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
  if (before.state.score_shown[Side::Computer] == now.state.score_shown[Side::Computer] &&
      before.state.score_shown[Side::User] == now.state.score_shown[Side::User]) {
    return;
  }
  said.push_back(ScoreReadout(now));
  for (Side side : kSides) {
    if (now.state.score_shown[side] > kLastScoreInPlay && before.state.score_shown[side] <= kLastScoreInPlay) {
      said.push_back(side == Side::User ? "Fim de jogo: você venceu."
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
