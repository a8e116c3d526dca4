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
  OpenActions(const TableState& s, Seat seat, ActionList& out)
      : s_(s), all_(seat == Seat::North), out_(out) {}

  void List(const Decision& decision) {
    using enum ActionKind;
    switch (decision.kind) {
      case DecisionKind::NotStarted: return Add({Start, Close});
      case DecisionKind::SouthTurn: return PlayerTurn();
      case DecisionKind::RaiseOffered: return Add({Accept, Raise, Refuse, Dismiss, Quit});
      case DecisionKind::PlayAgain: return Add({Accept, Refuse, Dismiss, Quit});
      case DecisionKind::NorthLeads:
      case DecisionKind::NorthAnswers: return ComputerCards();
      case DecisionKind::NorthHearsCall:
      case DecisionKind::NorthElevenHand: return Add({Accept, Refuse});
      case DecisionKind::NorthMayOffer: return Add({Raise, Pass});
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
      if (s_.HandAt(Seat::South, k).held) out_.Add(Action::Card(k));
    }
    if (s_.stake.south_may_call && s_.stake.offered != Call::Doze) Add({CallTruco});
    if (s_.south_may_run) Add({Run});
    Add({ToggleRaises, Close});
  }

  // A card of the computer's the rules may play: one it holds, which its
  // strength tells (a played card's, or a blanked one's, is 0).
  void ComputerCards() {
    for (int k = 1; k <= 3; ++k) {
      if (s_.HandAt(Seat::North, k).strength > 0) out_.Add(Action::Card(k));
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
  return first.played[Seat::North] && !first.played[Seat::South] && s.score[Seat::South] == 11 &&
         s.score[Seat::North] != 11;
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

Action FairComputer::Decide(const Table& table) {
  if (table.Pending().kind == DecisionKind::PlayAgain) return Action::Of(ActionKind::Accept);
  return DecideFair(FairView(table, table.Pending().ToAct()));
}

FairView::FairView(const Table& table, Seat seat)
    : seat_(seat), pending_(table.Pending()), seen_(table) {
  BlankHiddenCards();
  OpenActions(seen_.State(), seat_, choices_).List(pending_);
}

void FairView::BlankHiddenCards() {
  TableState& s = seen_.MutableState();
  const Seat other = Other();
  // Cards left on the table from an earlier hand are not this hand's.
  for (Round& round : s.rounds) {
    for (Seat side : kSeats) {
      if (!round.played[side]) round.card[side] = kBlank;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    HandCard& card = s.HandAt(other, k);
    if (!card.held) continue;
    card = HandCard{kBlank, 0, true};
    hidden_[hidden_count_++] = HiddenPlace{k, false};
  }
  if (seat_ == Seat::South && LeadLiesFaceDown(s)) {
    for (int k = 1; k <= 3; ++k) {
      HandCard& card = s.HandAt(Seat::North, k);
      if (card.held) continue;
      card.card = kBlank;
      hidden_[hidden_count_++] = HiddenPlace{k, true};
    }
    s.RoundAt(1).card[Seat::North] = kBlank;
    s.table_strength[Seat::North] = 0;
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
    for (Seat side : kSeats) {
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
  const RoundResult mine = seat_ == Seat::North ? RoundResult::North : RoundResult::South;
  const RoundResult theirs = seat_ == Seat::North ? RoundResult::South : RoundResult::North;
  return result == mine ? 1 : result == theirs ? -1 : 0;
}

std::optional<Call> FairView::HighestCallBy(Seat side) const {
  const StakeLadder& stake = Seen().stake;
  std::optional<Call> highest;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    const CallState state = stake[call];
    const bool by_player = state == CallState::NorthAccepted || state == CallState::RaisedBySouth;
    const bool by_computer = state == CallState::SouthAccepted;
    if (side == Seat::South ? by_player : by_computer) highest = call;
    // A call of the player's over one that does not stand made is a raise
    // back over the computer's call.
    const bool over_open_call =
        by_player && call != Call::Truco &&
        stake[static_cast<Call>(static_cast<int>(call) - 1)] == CallState::Open;
    if (side == Seat::North && over_open_call)
      highest = static_cast<Call>(static_cast<int>(call) - 1);
  }
  const bool computer_offers = pending_.kind == DecisionKind::RaiseOffered;
  const bool player_calls = pending_.kind == DecisionKind::NorthHearsCall;
  const std::optional<Call> now = computer_offers && side == Seat::North ? CallOf(pending_.offer)
                                  : player_calls && side == Seat::South  ? stake.offered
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
  const Seat other = Other();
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

namespace {

// The number of a decision as the digests were first taken, when the
// manilhas and the about dialog were decisions too: Difícil's guesses are
// seeded from the digest, so the same seed keeps giving the same decisions.
std::uint64_t DigestCode(DecisionKind kind) {
  const auto code = static_cast<std::uint64_t>(kind);
  return kind >= DecisionKind::NorthLeads ? code + 2 : code;
}

}  // namespace

std::uint64_t FairView::Hash() const {
  const TableState& s = Seen();
  std::uint64_t digest = static_cast<std::uint64_t>(seat_);
  Mix(digest, DigestCode(pending_.kind) << 16 | std::uint64_t(pending_.offer) << 8 |
                  std::uint64_t(pending_.round) << 1 | std::uint64_t(pending_.north_leads));
  for (Seat side : kSeats) {
    for (const HandCard& card : s.hands[side]) {
      Mix(digest, card.card);
      Mix(digest, std::uint64_t(card.strength) << 1 | std::uint64_t(card.held));
    }
    Mix(digest, std::uint64_t(s.score[side]) << 8 | std::uint64_t(s.table_strength[side]));
  }
  Mix(digest, s.vira);
  for (const Round& round : s.rounds) {
    for (Seat side : kSeats) {
      Mix(digest, round.card[side]);
      Mix(digest, std::uint64_t(round.played[side]) << 1 | std::uint64_t(round.marked[side]));
    }
    Mix(digest, std::uint64_t(round.result));
  }
  std::uint64_t stake = 0;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    stake = stake << 2 | std::uint64_t(s.stake[call]);
  }
  Mix(digest, stake << 8 | std::uint64_t(s.stake.offered) << 1 | s.stake.south_may_call);
  Mix(digest, std::uint64_t(s.round_number) << 8 | std::uint64_t(s.north_led_round) << 5 |
                  std::uint64_t(s.north_led_hand) << 4 | std::uint64_t(s.north_opened_hand) << 3 |
                  std::uint64_t(s.hand_closed) << 2 | std::uint64_t(s.raises_off) << 1 |
                  std::uint64_t(s.south_may_run));
  return digest;
}

}  // namespace zimbral
