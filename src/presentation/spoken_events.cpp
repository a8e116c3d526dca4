// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/spoken_events.h"

#include "game/strength.h"
#include "presentation/card_words.h"
#include "presentation/table_readout.h"

namespace zimbral {
namespace {

// Scores past this end the game.
constexpr int kLastScoreInPlay = 11;

// The round the markers were just shown for: rounds are decided in order,
// so the last one with a result.
int LastDecidedRound(const TableState& state) {
  int decided = 0;
  for (int r = 1; r <= 3; ++r) {
    if (state.RoundAt(r).result != RoundResult::Open) decided = r;
  }
  return decided;
}

// The highest call made, which sets the stake.
Call HighestCall(const StakeLadder& stake) {
  Call highest = Call::Truco;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    if (stake.Made(call)) highest = call;
  }
  return highest;
}

// A call stands accepted once one side made it and the other said yes; a
// raise the player made in answer, and a call refused, are not accepted.
bool Accepted(CallState state) {
  return state == CallState::SouthAccepted || state == CallState::NorthAccepted;
}

// "Manilhas: Dama de Paus, Dama de Copas, Dama de Espadas e Dama de Ouros."
std::string ManilhasSentence(const ShownTable& now) {
  const std::array<Card, 4> manilhas = Manilhas(ManilhaRank(now.state.vira.rank));
  return "Manilhas: " + CardWords(manilhas[0]) + ", " + CardWords(manilhas[1]) + ", " +
         CardWords(manilhas[2]) + " e " + CardWords(manilhas[3]) + ".";
}

void TellDeal(const ShownTable& now, SpeechDetail detail, std::vector<Sentence>& said) {
  if (detail == SpeechDetail::Brief) {
    said.push_back({"Nova mão: " + HandReadout(now).substr(sizeof("Suas cartas: ") - 1)});
  } else {
    said.push_back({"Nova mão. " + HandReadout(now)});
    said.push_back({ManilhasSentence(now)});
  }
  if (std::string eleven = ElevenHandReadout(now); !eleven.empty()) {
    said.push_back({std::move(eleven), SentenceKind::Stake});
  }
}

void TellStake(const ShownTable& now, std::vector<Sentence>& said) {
  const StakeLadder& stake = now.state.stake;
  const Call highest = HighestCall(stake);
  if (!stake.Made(highest) || !Accepted(stake[highest])) return;
  said.push_back(
      {std::string(CallWord(highest)) + " aceito. " + StakeReadout(now), SentenceKind::Stake});
}

void TellScore(const Event& event, const ShownTable& now, SpeechDetail detail,
               std::vector<Sentence>& said) {
  std::string score = ScoreReadout(now);
  if (detail == SpeechDetail::Brief) score = "V" + score.substr(sizeof("Placar: v") - 1);
  said.push_back({std::move(score), SentenceKind::Score});
  if (event.number > kLastScoreInPlay) {
    said.push_back({event.side == Seat::South ? "Fim de jogo: você venceu."
                                              : "Fim de jogo: o computador venceu."});
  }
}

}  // namespace

std::vector<Sentence> SpokenEvent(const Event& event, const ShownTable& now, SpeechDetail detail) {
  std::vector<Sentence> said;
  switch (event.kind) {
    case EventKind::HandDealt: TellDeal(now, detail, said); break;
    case EventKind::CardPlayed:
      // In brief, the player knows the card just played.
      if (detail == SpeechDetail::Full || event.side == Seat::North) {
        said.push_back({PlayedSentence(now, event.round, event.side)});
      }
      break;
    case EventKind::CardTurnedUp: said.push_back({TurnedUpSentence(now, event.round)}); break;
    case EventKind::RoundsMarked:
      if (const int round = LastDecidedRound(now.state); round > 0) {
        said.push_back({RoundResultSentence(now.state.RoundAt(round).result, round)});
      }
      break;
    case EventKind::StakeChanged: TellStake(now, said); break;
    case EventKind::ScoreShown: TellScore(event, now, detail, said); break;
    case EventKind::GameStarted:
    case EventKind::NorthTurnBegan:
    case EventKind::MessageShown:
    case EventKind::DialogOpened:
    case EventKind::ProgramEnds: break;
  }
  return said;
}

}  // namespace zimbral
