#include "computer/computer_player.h"

#include "computer/card_choice.h"
#include "computer/judgement.h"

namespace zimbral {
namespace {

bool OfferJudgement(RaiseOffer offer, const TableState& s) {
  return offer == RaiseOffer::Nove ? NoveJudgement(s) : TrucoJudgement(s, false);
}

// Having taken a round, the computer raises on a hand that is good enough.
bool MarkerCondition(RaiseOffer offer, const TableState& s) {
  const bool took_first = s.RoundAt(1).marked[Side::Computer];
  if (offer == RaiseOffer::Truco) {
    return (took_first && PickLeadCard(s) >= 14) ||
           (s.RoundAt(2).marked[Side::Computer] && PickLowestCard(s) >= 15);
  }
  return took_first && StrongHand(s);
}

// Leading the third round, six and nine need a lead card this strong.
int ThirdRoundLeadThreshold(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco: return 0;
    case RaiseOffer::Seis: return 13;
    case RaiseOffer::Nove: return 15;
  }
  return 0;
}

}  // namespace

int ComputerPlayer::LeadCard(const TableState& state) const { return PickLeadCard(state); }

int ComputerPlayer::AnswerCard(const TableState& state) const { return PickAnswerCard(state); }

// The computer takes the user's truco near the end of a game only with a
// hand of Aces and better; otherwise, and for six and nine, with a hand of
// Kings and better or when its judgement says so.
bool ComputerPlayer::AcceptsCall(const TableState& state) const {
  if (state.stake.offered == Call::Truco && state.score[Side::User] > 8) {
    return NoCardBelowAce(state);
  }
  return NoCardBelowKing(state) || TrucoJudgement(state, true);
}

bool ComputerPlayer::WantsToOffer(RaiseOffer offer, const TableState& state, int round) const {
  const bool wants = OfferJudgement(offer, state) || MarkerCondition(offer, state);
  const int threshold = ThirdRoundLeadThreshold(offer);
  if (round == 3 && threshold > 0) return wants && PickLeadCard(state) >= threshold;
  return wants;
}

// Leading, it plays on with no card below an Ace; when the user leads, it
// judges the hand round by round.
bool ComputerPlayer::PlaysElevenPointHand(const TableState& state, bool leads) const {
  return leads ? NoCardBelowAce(state) : StrongHand(state);
}

}  // namespace zimbral
