// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/fair_view.h"

#include <initializer_list>

#include "game/strength.h"

namespace zimbral {
namespace {

constexpr Card kBlank{};

// The player's own moves: the cards, the calls and running at the table,
// the answers in a dialog. The table's commands are nobody's move.
bool IsMove(ActionKind kind) {
  using enum ActionKind;
  switch (kind) {
    case PlayCard:
    case CallTruco:
    case Run:
    case Accept:
    case Raise:
    case Refuse: return true;
    default: return false;
  }
}

// The actions open at a decision, made straight from the table's state in
// the order the table lists them (`Table::LegalActions`), rather than by
// trying every action there is: a view is made at each step of every
// playout. The player's seat lists only its moves.
class OpenActions {
 public:
  OpenActions(const TableState& s, Side seat, ActionList& out)
      : s_(s), all_(seat == Side::Computer), out_(out) {}

  void List(const Decision& decision) {
    using enum ActionKind;
    switch (decision.kind) {
      case DecisionKind::NotStarted: return Add({Start, Close});
      case DecisionKind::PlayerTurn: return PlayerTurn();
      case DecisionKind::RaiseOffered: return Add({Accept, Raise, Refuse, Dismiss, Quit});
      case DecisionKind::PlayAgain: return Add({Accept, Refuse, Dismiss, Quit});
      case DecisionKind::Manilhas: return Add({Dismiss, Quit});
      case DecisionKind::About: return Add({Dismiss});
      case DecisionKind::ComputerLeads:
      case DecisionKind::ComputerAnswers: return ComputerCards();
      case DecisionKind::ComputerHearsCall:
      case DecisionKind::ComputerElevenHand: return Add({Accept, Refuse});
      case DecisionKind::ComputerMayOffer: return Add({Raise, Pass});
      case DecisionKind::Over: return;
    }
  }

 private:
  void Add(std::initializer_list<ActionKind> kinds) {
    for (ActionKind kind : kinds) {
      if (all_ || IsMove(kind)) out_.Add(Action::Of(kind));
    }
  }

  void PlayerTurn() {
    using enum ActionKind;
    for (int k = 1; k <= 3; ++k) {
      if (s_.HandAt(Side::User, k).held) out_.Add(Action::Card(k));
    }
    if (s_.stake.user_may_call && s_.stake.offered != Call::Doze) Add({CallTruco});
    if (s_.user_may_run) Add({Run});
    if (!all_) return;
    Add({ToggleRaises, ShowManilhas, ShowAbout, Close});
    for (int k = 1; k <= 3; ++k) {
      if (s_.HandAt(Side::Computer, k).held) out_.Add(Action::Peek(k));
    }
    for (Side side : kSides) {
      for (int r = 1; r <= 3; ++r) {
        if (s_.RoundAt(r).marked[side]) out_.Add(Action::Marker(side, r));
      }
    }
  }

  // A card of the computer's the rules may play: one it holds, which its
  // strength tells (a played card's, or a blanked one's, is 0).
  void ComputerCards() {
    for (int k = 1; k <= 3; ++k) {
      if (s_.HandAt(Side::Computer, k).strength > 0) out_.Add(Action::Card(k));
    }
  }

  const TableState& s_;
  bool all_;
  ActionList& out_;
};

// Against a player holding 11 the computer's round-1 lead lies face down
// until the player has answered it.
bool LeadLiesFaceDown(const TableState& s) {
  const Round& first = s.RoundAt(1);
  return first.played[Side::Computer] && !first.played[Side::User] && s.score[Side::User] == 11 &&
         s.score[Side::Computer] != 11;
}

int CardIndex(Card card) {
  const int rank = card.rank <= 7 ? card.rank - 1 : card.rank - 4;  // 0..9
  return static_cast<int>(card.suit) * 10 + rank;
}

Card CardAt(int index) {
  const int rank = index % 10;
  return Card{static_cast<Rank>(rank < 7 ? rank + 1 : rank + 4), static_cast<Suit>(index / 10)};
}

// A small, fixed mixing of one number into a digest.
void Mix(std::uint64_t& digest, std::uint64_t value) {
  digest ^= value + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2);
}

void Mix(std::uint64_t& digest, Card card) { Mix(digest, std::uint64_t(CardIndex(card))); }

}  // namespace

FairView::FairView(const Table& table, Side seat)
    : seat_(seat), pending_(table.Pending()), seen_(table) {
  BlankHiddenCards();
  OpenActions(seen_.State(), seat_, choices_).List(pending_);
}

void FairView::BlankHiddenCards() {
  TableState& s = seen_.MutableState();
  const Side other = Other();
  // Cards left on the table from an earlier hand are not this hand's.
  for (Round& round : s.rounds) {
    for (Side side : kSides) {
      if (!round.played[side]) round.card[side] = kBlank;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    HandCard& card = s.HandAt(other, k);
    if (!card.held) continue;
    card = HandCard{kBlank, 0, true};
    hidden_[hidden_count_++] = HiddenPlace{k, false};
  }
  if (seat_ == Side::User && LeadLiesFaceDown(s)) {
    for (int k = 1; k <= 3; ++k) {
      HandCard& card = s.HandAt(Side::Computer, k);
      if (card.held) continue;
      card.card = kBlank;
      hidden_[hidden_count_++] = HiddenPlace{k, true};
    }
    s.RoundAt(1).card[Side::Computer] = kBlank;
    s.table_strength[Side::Computer] = 0;
  }
}

std::span<const Card> FairView::Unseen() const {
  if (!unseen_known_) GatherUnseen();
  return {unseen_.data(), unseen_count_};
}

void FairView::GatherUnseen() const {
  const TableState& s = Seen();
  std::uint64_t seen = std::uint64_t{1} << CardIndex(s.vira);
  for (const HandCard& card : s.hands[seat_]) seen |= std::uint64_t{1} << CardIndex(card.card);
  const bool lead_hidden = hidden_count_ > 0 && hidden_[hidden_count_ - 1].on_table;
  for (int r = 1; r <= 3; ++r) {
    const Round& round = s.RoundAt(r);
    for (Side side : kSides) {
      const bool face_down = lead_hidden && r == 1 && side == Other();
      if (round.played[side] && !face_down) seen |= std::uint64_t{1} << CardIndex(round.card[side]);
    }
  }
  for (int index = 0; index < 40; ++index) {
    if ((seen >> index & 1) == 0) unseen_[unseen_count_++] = CardAt(index);
  }
  unseen_known_ = true;
}

int FairView::RoundWonBy(int round) const {
  const RoundResult result = Seen().RoundAt(round).result;
  const RoundResult mine = seat_ == Side::Computer ? RoundResult::Computer : RoundResult::User;
  const RoundResult theirs = seat_ == Side::Computer ? RoundResult::User : RoundResult::Computer;
  return result == mine ? 1 : result == theirs ? -1 : 0;
}

std::optional<Call> FairView::HighestCallBy(Side side) const {
  const StakeLadder& stake = Seen().stake;
  std::optional<Call> highest;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    const CallState state = stake[call];
    const bool by_user = state == CallState::ComputerAccepted || state == CallState::RaisedByUser;
    const bool by_computer = state == CallState::UserAccepted;
    if (side == Side::User ? by_user : by_computer) highest = call;
    // A call of the player's over one that does not stand made is a raise
    // back over the computer's call.
    const bool over_open_call =
        by_user && call != Call::Truco && stake[static_cast<Call>(static_cast<int>(call) - 1)] == CallState::Open;
    if (side == Side::Computer && over_open_call) highest = static_cast<Call>(static_cast<int>(call) - 1);
  }
  const bool computer_offers = pending_.kind == DecisionKind::RaiseOffered;
  const bool user_calls = pending_.kind == DecisionKind::ComputerHearsCall;
  const std::optional<Call> now = computer_offers && side == Side::Computer ? CallOf(pending_.offer)
                                  : user_calls && side == Side::User      ? stake.offered
                                                                          : std::optional<Call>{};
  if (now && (!highest || *now > *highest)) highest = now;
  return highest;
}

bool FairView::RoundOpen(int round) const {
  return Seen().RoundAt(round).result == RoundResult::Open;
}

Table FairView::WithUnseen(std::span<const Card> cards) const {
  Table table = seen_;
  TableState& s = table.MutableState();
  const Rank manilha = ManilhaRank(s.vira.rank);
  const Side other = Other();
  for (std::size_t i = 0; i < hidden_count_ && i < cards.size(); ++i) {
    const HiddenPlace place = hidden_[i];
    HandCard& card = s.HandAt(other, place.hand_card);
    card.card = cards[i];
    if (place.on_table) {
      s.RoundAt(1).card[other] = cards[i];
      s.table_strength[other] = CardStrength(cards[i], manilha);
    } else {
      card.strength = CardStrength(cards[i], manilha);
    }
  }
  return table;
}

std::uint64_t FairView::Hash() const {
  const TableState& s = Seen();
  std::uint64_t digest = static_cast<std::uint64_t>(seat_);
  Mix(digest, std::uint64_t(pending_.kind) << 16 | std::uint64_t(pending_.offer) << 8 |
                  std::uint64_t(pending_.round) << 1 | std::uint64_t(pending_.computer_leads));
  for (Side side : kSides) {
    for (const HandCard& card : s.hands[side]) {
      Mix(digest, card.card);
      Mix(digest, std::uint64_t(card.strength) << 1 | std::uint64_t(card.held));
    }
    Mix(digest, std::uint64_t(s.score[side]) << 8 | std::uint64_t(s.table_strength[side]));
  }
  Mix(digest, s.vira);
  for (const Round& round : s.rounds) {
    for (Side side : kSides) {
      Mix(digest, round.card[side]);
      Mix(digest, std::uint64_t(round.played[side]) << 1 | std::uint64_t(round.marked[side]));
    }
    Mix(digest, std::uint64_t(round.result));
  }
  std::uint64_t stake = 0;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    stake = stake << 2 | std::uint64_t(s.stake[call]);
  }
  Mix(digest, stake << 8 | std::uint64_t(s.stake.offered) << 1 | s.stake.user_may_call);
  Mix(digest, std::uint64_t(s.round_number) << 8 | std::uint64_t(s.computer_led_round) << 5 |
                  std::uint64_t(s.computer_led_hand) << 4 |
                  std::uint64_t(s.computer_opened_hand) << 3 | std::uint64_t(s.hand_closed) << 2 |
                  std::uint64_t(s.raises_off) << 1 | std::uint64_t(s.user_may_run));
  return digest;
}

}  // namespace zimbral
