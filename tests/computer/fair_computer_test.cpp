// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Difícil decides from what it may see, and acts as any sound player would
// where the hand's end is certain.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "computer/dificil_computer.h"
#include "computer/heuristic_computer.h"
#include "computer/random_computer.h"
#include "game/strength.h"

namespace zimbral {
namespace {

// The 40 cards of the deck.
std::vector<Card> Deck() {
  std::vector<Card> deck;
  for (Suit suit : {Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts}) {
    for (Rank rank : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}) deck.push_back(Card{rank, suit});
  }
  return deck;
}

bool Contains(const std::vector<Card>& cards, Card card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The cards `seat` has not seen: not its own, not the vira, none that lies
// face up on the table.
std::vector<Card> NotSeenBy(const TableState& s, Seat seat) {
  std::vector<Card> seen{s.vira};
  for (const HandCard& card : s.hands[seat]) seen.push_back(card.card);
  for (const Round& round : s.rounds) {
    for (Seat side : kSeats) {
      if (round.played[side]) seen.push_back(round.card[side]);
    }
  }
  std::vector<Card> unseen;
  for (Card card : Deck()) {
    if (!Contains(seen, card)) unseen.push_back(card);
  }
  return unseen;
}

// The table with the other side's held cards replaced by others it may as
// well hold.
Table OtherHiddenCards(const Table& table, Seat seat, std::mt19937& engine) {
  Table other = table;
  TableState& s = other.MutableState();
  std::vector<Card> unseen = NotSeenBy(s, seat);
  std::shuffle(unseen.begin(), unseen.end(), engine);
  const Rank manilha = ManilhaRank(s.vira.rank);
  std::size_t next = 0;
  for (HandCard& card : s.hands[Opposite(seat)]) {
    if (!card.held) continue;
    card.card = unseen[next++];
    card.strength = CardStrength(card.card, manilha);
  }
  return other;
}

// Deals from a seeded source, and tables started with them one after the
// other.
struct SeededDeals {
  explicit SeededDeals(std::uint32_t seed) { random.Seed(seed); }
  Table Started() {
    Table table;
    table.Apply(Action::Of(ActionKind::Start), deals, events);
    return table;
  }
  SeededRandom random{[] { return 0u; }};
  RandomDeals deals{random};
  NoEvents events;
};

// Games between the random and the heuristic player, each seat in turn
// taken by each; at every decision of a seat, Difícil decides on the table
// and on tables where the other side holds other cards.
TEST(DificilFairness, HiddenCardsNeverChangeADecision) {
  std::mt19937 engine(7);
  SeededDeals seeded(11);
  RandomComputer random_player(3);
  HeuristicComputer heuristic;
  DificilComputer dificil(42, 16);
  int positions = 0;
  for (int game = 0; game < 8; ++game) {
    FairComputer& at_computer = game % 2 == 0 ? static_cast<FairComputer&>(random_player) : heuristic;
    FairComputer& at_player = game % 2 == 0 ? static_cast<FairComputer&>(heuristic) : random_player;
    Table table = seeded.Started();
    while (table.Pending().kind != DecisionKind::PlayAgain) {
      const Seat seat = table.Pending().ForNorth() ? Seat::North : Seat::South;
      const Action decided = dificil.Decide(table);
      ASSERT_TRUE(table.IsLegal(decided));
      for (int variant = 0; variant < 2; ++variant) {
        const Table other = OtherHiddenCards(table, seat, engine);
        EXPECT_EQ(FairView(other, seat).Hash(), FairView(table, seat).Hash());
        EXPECT_EQ(dificil.Decide(other), decided) << "decision " << positions;
      }
      ++positions;
      const Action action =
          seat == Seat::North ? at_computer.Decide(table) : at_player.Decide(table);
      ASSERT_TRUE(table.Apply(action, seeded.deals, seeded.events));
    }
  }
  EXPECT_GT(positions, 100);
}

// What the seat cannot see reads blank in its view, and its own cards and
// the unseen ones add up to the deck.
TEST(DificilFairness, ViewBlanksOnlyTheHiddenCards) {
  const Table table = SeededDeals(5).Started();
  for (Seat seat : kSeats) {
    const FairView view(table, seat);
    for (const HandCard& card : view.Seen().hands[Opposite(seat)]) {
      EXPECT_EQ(card, (HandCard{Card{}, 0, true}));
    }
    EXPECT_EQ(view.Seen().hands[seat], table.State().hands[seat]);
    EXPECT_EQ(view.Hidden().size(), 3u);
    EXPECT_EQ(view.Unseen().size(), 36u);
    for (const HandCard& card : table.State().hands[Opposite(seat)]) {
      EXPECT_NE(std::find(view.Unseen().begin(), view.Unseen().end(), card.card),
                view.Unseen().end());
    }
  }
}

// The choices a view lists are the table's own open actions on the
// table as the seat sees it (for the player's seat its moves only), at
// every decision of random games, the dialogs and the table before the
// first deal included.
TEST(FairView, ChoicesAreTheOpenActionsOfTheTableItSees) {
  const auto expect_table_choices = [](const Table& table, const char* where) {
    for (Seat seat : kSeats) {
      const FairView view(table, seat);
      Table seen = table;
      seen.MutableState() = view.Seen();
      ActionList legal;
      seen.LegalActions(legal);
      std::vector<Action> expected;
      for (const Action& action : legal) {
        using enum ActionKind;
        const bool move =
            std::ranges::count(std::array{PlayCard, CallTruco, Run, Accept, Raise, Refuse},
                               action.kind) > 0;
        if (seat == Seat::North || move) expected.push_back(action);
      }
      const std::vector<Action> listed(view.Choices().begin(), view.Choices().end());
      EXPECT_EQ(listed, expected) << where << ", decision " << int(table.Pending().kind)
                                  << ", seat " << int(seat);
    }
  };
  expect_table_choices(Table{}, "before the first deal");
  SeededDeals seeded(19);
  RandomComputer computer(8);
  RandomComputer player(9);
  for (int game = 0; game < 6; ++game) {
    Table table = seeded.Started();
    while (table.Pending().kind != DecisionKind::PlayAgain) {
      expect_table_choices(table, "in play");
      const Action action =
          table.Pending().ForNorth() ? computer.Decide(table) : player.Decide(table);
      ASSERT_TRUE(table.Apply(action, seeded.deals, seeded.events));
    }
    expect_table_choices(table, "at the game's end");
  }
}

// What the ladder shows of the calls each side made, and a call waiting
// for its answer.
TEST(FairView, TellsTheHighestCallEachSideMade) {
  using enum CallState;
  struct Case {
    std::array<CallState, 4> ladder;  // truco, six, nine, twelve
    std::optional<Call> by_player, by_computer;
  } cases[] = {
      {{Open, Open, Open, Open}, {}, {}},
      {{NorthAccepted, Open, Open, Open}, Call::Truco, {}},
      {{SouthAccepted, Open, Open, Open}, {}, Call::Truco},
      {{SouthAccepted, NorthAccepted, Open, Open}, Call::Seis, Call::Truco},
      // The player raised back over the computer's truco.
      {{Open, RaisedBySouth, Open, Open}, Call::Seis, Call::Truco},
      {{NorthAccepted, SouthAccepted, RaisedBySouth, Open}, Call::Nove, Call::Seis},
  };
  SeededDeals seeded(3);
  Table table = seeded.Started();
  for (const Case& c : cases) {
    for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
      table.MutableState().stake[call] = c.ladder[static_cast<std::size_t>(call)];
    }
    const FairView view(table, Seat::North);
    EXPECT_EQ(view.HighestCallBy(Seat::South), c.by_player);
    EXPECT_EQ(view.HighestCallBy(Seat::North), c.by_computer);
  }

  // Random games: the offer in the player's raise dialog and the player's
  // call the computer hears count as made.
  RandomComputer computer(5);
  RandomComputer player(6);
  int offers = 0;
  int calls = 0;
  for (int game = 0; game < 5; ++game) {
    table = seeded.Started();
    while (table.Pending().kind != DecisionKind::PlayAgain) {
      const Decision& pending = table.Pending();
      if (pending.kind == DecisionKind::RaiseOffered) {
        EXPECT_EQ(FairView(table, Seat::South).HighestCallBy(Seat::North), CallOf(pending.offer));
        ++offers;
      }
      if (pending.kind == DecisionKind::NorthHearsCall) {
        EXPECT_EQ(FairView(table, Seat::North).HighestCallBy(Seat::South),
                  table.State().stake.offered);
        ++calls;
      }
      const Action action = pending.ForNorth() ? computer.Decide(table) : player.Decide(table);
      ASSERT_TRUE(table.Apply(action, seeded.deals, seeded.events));
    }
  }
  EXPECT_GT(offers, 5);
  EXPECT_GT(calls, 5);
}

// A hand two rounds into play, the vira a 7 (the Queens are the manilhas):
// each side's hand cards 1 and 2 lie on the table in rounds 1 and 2, and
// card 3 is held.
struct LateHand {
  std::array<Card, 3> computer;
  std::array<Card, 3> user;
  RoundResult first;
  RoundResult second;
};

Table TableOf(const LateHand& hand) {
  Table table;
  TableState& s = table.MutableState();
  s.started = true;
  s.vira = Card{7, Suit::Diamonds};
  const Rank manilha = ManilhaRank(7);
  for (std::size_t k = 0; k < 3; ++k) {
    const bool held = k == 2;
    s.hands[Seat::North][k] = {hand.computer[k], held ? CardStrength(hand.computer[k], manilha) : 0,
                               held};
    s.hands[Seat::South][k] = {hand.user[k], held ? CardStrength(hand.user[k], manilha) : 0, held};
  }
  for (int r = 1; r <= 2; ++r) {
    Round& round = s.RoundAt(r);
    round.card[Seat::North] = hand.computer[static_cast<std::size_t>(r - 1)];
    round.card[Seat::South] = hand.user[static_cast<std::size_t>(r - 1)];
    round.played = {{true, true}};
    round.result = r == 1 ? hand.first : hand.second;
    round.marked[Seat::North] = round.result == RoundResult::North;
    round.marked[Seat::South] = round.result == RoundResult::South;
  }
  s.round_number = 3;
  return table;
}

// The computer's round-3 card, led and lying on the table.
void ComputerLeadsRoundThree(Table& table) {
  TableState& s = table.MutableState();
  HandCard& card = s.HandAt(Seat::North, 3);
  s.RoundAt(3).card[Seat::North] = card.card;
  s.RoundAt(3).played[Seat::North] = true;
  s.table_strength[Seat::North] = card.strength;
  card = {card.card, 0, false};
  s.north_led_round = true;
}

constexpr Card kGato{12, Suit::Clubs};  // the strongest card with a 7 turned

// Rounds split, the computer's Gato led in round 3 against the player's
// last card, a 6: the computer cannot lose.
Table GatoLeadsRoundThree() {
  Table table = TableOf({{Card{13, Suit::Spades}, Card{4, Suit::Spades}, kGato},
                         {Card{4, Suit::Hearts}, Card{5, Suit::Hearts}, Card{6, Suit::Hearts}},
                         RoundResult::North,
                         RoundResult::South});
  ComputerLeadsRoundThree(table);
  return table;
}

struct SoundPlay {
  const char* position;
  Seat seat;
  std::vector<Action> sound;  // every action a sound player may take
};

class DificilPlaysSoundly : public ::testing::TestWithParam<int> {};

// Positions whose end is certain, each with what a sound player does.
std::pair<Table, SoundPlay> Position(int which) {
  NoEvents events;
  SeededRandom random([] { return 0u; });
  RandomDeals deals(random);
  const Action card3 = Action::Card(3);
  switch (which) {
    case 0: {
      // Rounds split, the computer took round 2 and leads round 3 with the
      // Gato in hand: it cannot lose, so it offers truco.
      Table table = TableOf({{Card{4, Suit::Spades}, Card{6, Suit::Spades}, kGato},
                             {Card{5, Suit::Hearts}, Card{4, Suit::Hearts}, Card{13, Suit::Hearts}},
                             RoundResult::South,
                             RoundResult::North});
      table.RunStep(RuleStep::NorthTurn, 3, 0, deals, events);
      return {table, {"certain win: offer truco", Seat::North, {Action::Of(ActionKind::Raise)}}};
    }
    case 1: {
      // Round 1 tied, the player leads a 2 in round 2: the computer's 3
      // takes the hand, its 4 loses it.
      Table table = TableOf({{Card{5, Suit::Spades}, Card{3, Suit::Spades}, Card{4, Suit::Clubs}},
                             {Card{5, Suit::Hearts}, Card{2, Suit::Hearts}, Card{13, Suit::Hearts}},
                             RoundResult::Tie,
                             RoundResult::Open});
      TableState& s = table.MutableState();
      s.round_number = 2;
      s.RoundAt(2).played = {};
      s.RoundAt(2).marked = {};
      for (Seat side : kSeats) s.HandAt(side, 2).held = true;
      s.HandAt(Seat::North, 2).strength = 30;
      s.HandAt(Seat::South, 2).strength = 20;
      table.Apply(Action::Card(2), deals, events);
      return {table, {"certain win: the card that takes the hand", Seat::North, {Action::Card(2)}}};
    }
    case 2: {
      // Rounds split; the computer leads round 3 with the Gato while the
      // player calls: it cannot lose, so it accepts.
      Table table = GatoLeadsRoundThree();
      table.Apply(Action::Of(ActionKind::CallTruco), deals, events);
      return {table,
              {"certain win: accept the call", Seat::North, {Action::Of(ActionKind::Accept)}}};
    }
    case 3: {
      // The same in the player's seat: the Gato leads against the player's
      // 6 after the computer's truco was taken; calling six only loses more.
      Table table = GatoLeadsRoundThree();
      StakeLadder& stake = table.MutableState().stake;
      stake[Call::Truco] = CallState::SouthAccepted;
      stake.offered = Call::Seis;
      return {table, {"certain loss: no six", Seat::South, {card3, Action::Of(ActionKind::Run)}}};
    }
    default: {
      // The player holds the Gato against the computer's 6 in round 3:
      // running gives away a hand it cannot lose.
      Table table = TableOf({{Card{13, Suit::Spades}, Card{4, Suit::Spades}, Card{6, Suit::Hearts}},
                             {Card{4, Suit::Hearts}, Card{5, Suit::Hearts}, kGato},
                             RoundResult::North,
                             RoundResult::South});
      ComputerLeadsRoundThree(table);
      return {table,
              {"certain win: play on or call",
               Seat::South,
               {card3, Action::Of(ActionKind::CallTruco)}}};
    }
  }
}

TEST_P(DificilPlaysSoundly, AsAnySoundPlayerWould) {
  const auto [table, sound] = Position(GetParam());
  const DecisionKind expected_decision =
      sound.seat == Seat::North ? table.Pending().kind : DecisionKind::SouthTurn;
  ASSERT_EQ(table.Pending().kind, expected_decision) << sound.position;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    DificilComputer dificil(seed);
    const Action decided = dificil.Decide(table);
    EXPECT_TRUE(std::find(sound.sound.begin(), sound.sound.end(), decided) != sound.sound.end())
        << sound.position << ", seed " << seed << ": action kind " << int(decided.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(CertainEnds, DificilPlaysSoundly, ::testing::Range(0, 5));

}  // namespace
}  // namespace zimbral
