// The computer player: the opponent the rules ask, deciding by the card
// choices and the judgement of its hand.
#pragma once

#include "game/opponent.h"

namespace zimbral {

class ComputerPlayer final : public Opponent {
 public:
  int LeadCard(const TableState& state) const override;
  int AnswerCard(const TableState& state) const override;
  bool AcceptsCall(const TableState& state) const override;
  bool WantsToOffer(RaiseOffer offer, const TableState& state, int round) const override;
  bool PlaysElevenPointHand(const TableState& state, bool leads) const override;
};

}  // namespace zimbral
