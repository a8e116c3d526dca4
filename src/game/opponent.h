// The computer as the rules see it: it decides, the rules carry out. The
// game is given one as it is given its deals.
#pragma once

#include "game/table_state.h"
#include "game/table_view.h"

namespace zimbral {

class Opponent {
 public:
  virtual ~Opponent() = default;

  // The strength of the card to lead the round with; 0 when it holds none.
  virtual int LeadCard(const TableState& state) const = 0;
  // The strength of the card to answer the user's card on the table with;
  // 0 when it holds none.
  virtual int AnswerCard(const TableState& state) const = 0;
  // Whether it accepts the call the user's button offers.
  virtual bool AcceptsCall(const TableState& state) const = 0;
  // Whether it makes the offer now, leading round 1..3.
  virtual bool WantsToOffer(RaiseOffer offer, const TableState& state, int round) const = 0;
  // Whether it plays an 11-point hand: one it leads, or one the user leads.
  virtual bool PlaysElevenPointHand(const TableState& state, bool leads) const = 0;
};

}  // namespace zimbral
