// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/spoken_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "presentation/card_words.h"
#include "presentation/table_readout.h"

namespace zimbral {
namespace {

// Each case takes two copies of the same dealt table, alters one into the earlier picture and the
// other into the later, and checks the sentences SpokenChanges gives for the difference, in order.
// Because both copies start from Dealt, the later one has to repeat every play of the earlier one;
// a play left out looks as if the table had been cleared. The last test instead changes a single
// table step by step and checks the readouts that describe it as it stands.
constexpr Card kC5{5, Suit::Clubs};
constexpr Card kD13{13, Suit::Diamonds};
constexpr Card kS1{1, Suit::Spades};
constexpr Card kH2{2, Suit::Hearts};
constexpr Card kS7{7, Suit::Spades};
constexpr Card kC12{12, Suit::Clubs};
constexpr Card kD11{11, Suit::Diamonds};

// A hand just dealt: the player holds Cinco de Paus, Rei de Ouros and Ás de
// Espadas, the computer (face down) Dois de Copas, Sete de Espadas and Dama
// de Paus; the vira is Valete de Ouros.
ShownTable Dealt() {
  ShownTable state;
  state.state.started = true;
  state.state.hands[Seat::South] = {{{kC5}, {kD13}, {kS1}}};
  state.state.hands[Seat::North] = {{{kH2}, {kS7}, {kC12}}};
  state.state.vira = kD11;
  return state;
}

// `side` puts hand card k on the table in round r.
void Play(ShownTable& state, Seat side, int k, int r) {
  // Hand cards and rounds are both counted from 1 here. The card stays in its hand slot with held
  // turned off, so held, not the card's presence, tells whether it is still in hand. The round's
  // result is left for the case to set.
  HandCard& card = state.state.HandAt(side, k);
  card.held = false;
  state.state.RoundAt(r).card[side] = card.card;
  state.state.RoundAt(r).played[side] = true;
}

using Change = std::function<void(ShownTable&)>;

struct Case {
  const char* what;
  Change before;
  Change now;
  std::vector<std::string> said;
};

// Leaves the table as dealt. As the later picture after a round has been played, it stands for a
// new hand with the same cards, which must be announced although no card differs: the emptied
// round gives it away.
void Nothing(ShownTable&) {}

void FirstRoundToComputer(ShownTable& s) {
  Play(s, Seat::South, 1, 1);
  Play(s, Seat::North, 1, 1);
  s.state.RoundAt(1).result = RoundResult::North;
}

const Case kCases[] = {
    {"a repaint that changes nothing", Nothing, Nothing, {}},
    {"the first deal",
     [](ShownTable& s) { s = ShownTable{}; },
     Nothing,
     {"Nova mão. Suas cartas: Cinco de Paus, Rei de Ouros e Ás de Espadas. Vira: Valete de "
      "Ouros."}},
    {"the player leads, the computer answers and takes the round",
     Nothing,
     FirstRoundToComputer,
     {"Você jogou Cinco de Paus.", "O computador jogou Dois de Copas.",
      "O computador ganhou a primeira."}},
    {"the computer leads the next round at once",
     FirstRoundToComputer,
     [](ShownTable& s) {
       // Repeats the earlier picture, so that only the card led in round 2 is new.
       FirstRoundToComputer(s);
       Play(s, Seat::North, 2, 2);
     },
     {"O computador jogou Sete de Espadas."}},
    {"the computer leads a round after taking the last, the player answers, a tie",
     FirstRoundToComputer,
     [](ShownTable& s) {
       FirstRoundToComputer(s);
       // The player's card is set first, yet the computer's is expected first. The spoken order
       // follows from the computer having won round 1 and so leading round 2, not from the order
       // of these calls.
       Play(s, Seat::South, 2, 2);
       Play(s, Seat::North, 2, 2);
       s.state.RoundAt(2).result = RoundResult::Tie;
     },
     {"O computador jogou Sete de Espadas.", "Você jogou Rei de Ouros.", "A segunda empatou."}},
    {"a card laid face down is not named",
     Nothing,
     [](ShownTable& s) {
       Play(s, Seat::North, 3, 1);
       // This array counts rounds from 0, so [0] is the round that RoundAt calls 1. The round
       // still holds the real card, so the sentence has to heed face_down to avoid naming it.
       s.looks.played[Seat::North][0].face_down = true;
     },
     {"O computador jogou uma carta virada para baixo."}},
    {"the player answers a card laid face down, which turns up, and takes the round",
     [](ShownTable& s) {
       Play(s, Seat::North, 3, 1);
       s.looks.played[Seat::North][0].face_down = true;
     },
     [](ShownTable& s) {
       // The same card is played again without face_down, which is how it turns up. It is named
       // only now, after the player's card and before the result.
       Play(s, Seat::North, 3, 1);
       Play(s, Seat::South, 3, 1);
       s.state.RoundAt(1).result = RoundResult::South;
     },
     {"Você jogou Ás de Espadas.", "O computador desvirou Dama de Paus.",
      "Você ganhou a primeira."}},
    {"the player takes a round",
     [](ShownTable& s) {
       Play(s, Seat::South, 3, 1);
       Play(s, Seat::North, 1, 1);
     },
     [](ShownTable& s) {
       Play(s, Seat::South, 3, 1);
       Play(s, Seat::North, 1, 1);
       // Both cards were already down in the earlier picture, so the result is the only news.
       s.state.RoundAt(1).result = RoundResult::South;
     },
     {"Você ganhou a primeira."}},
    {"truco accepted",
     Nothing,
     [](ShownTable& s) {
       s.state.stake[Call::Truco] = CallState::SouthAccepted;
       // The next call on offer is Seis and the player may still call, so the sentence ends with
       // that option.
       s.state.stake.offered = Call::Seis;
     },
     {"Truco aceito. A mão vale 3 pontos; você pode pedir Seis."}},
    {"points shown",
     Nothing,
     [](ShownTable& s) { s.state.score_shown[Seat::North] = 3; },
     {"Placar: você 0, computador 3."}},
    {"points the rules gave but the label does not show yet",
     Nothing,
     [](ShownTable& s) { s.state.score[Seat::North] = 3; },
     {}},
    {"the game won",
     [](ShownTable& s) { s.state.score_shown[Seat::South] = 10; },
     [](ShownTable& s) { s.state.score_shown[Seat::South] = 13; },
     {"Placar: você 13, computador 0.", "Fim de jogo: você venceu."}},
    {"the game started, nothing dealt yet",
     [](ShownTable& s) { s = ShownTable{}; },
     [](ShownTable& s) {
       s = ShownTable{};
       // Started alone is no news: no cards are dealt yet, so no new hand is announced.
       s.state.started = true;
     },
     {}},
    {"the game won, the table cleared of the last hand before the question",
     [](ShownTable& s) {
       FirstRoundToComputer(s);
       // The score is 12 in both pictures, so neither the score nor the end of the game is said
       // again. The round vanishes in the later picture, but with the game won that must not be
       // taken for a new hand.
       s.state.score_shown[Seat::South] = 12;
     },
     [](ShownTable& s) { s.state.score_shown[Seat::South] = 12; },
     {}},
    {"the game lost",
     [](ShownTable& s) { s.state.score_shown[Seat::North] = 11; },
     [](ShownTable& s) { s.state.score_shown[Seat::North] = 12; },
     {"Placar: você 0, computador 12.", "Fim de jogo: o computador venceu."}},
    {"the points of a hand, then the next hand, which the computer opens",
     [](ShownTable& s) {
       FirstRoundToComputer(s);
       s.state.stake[Call::Truco] = CallState::SouthAccepted;
     },
     [](ShownTable& s) {
       // The two hands trade cards, and the accepted truco of the earlier picture is gone. The
       // stake falling back to 1 brings no sentence of its own; the new hand covers it.
       s.state.hands[Seat::South] = {{{kH2}, {kS7}, {kC12}}};
       s.state.hands[Seat::North] = {{{kC5}, {kD13}, {kS1}}};
       s.state.vira = Card{3, Suit::Hearts};
       s.state.score_shown[Seat::North] = 3;
       s.state.north_led_hand = true;
       // Card 2 of the computer's new hand is the Rei de Ouros. The points of the old hand are
       // said first, then the new hand, then this opening card.
       Play(s, Seat::North, 2, 1);
     },
     {"Placar: você 0, computador 3.",
      "Nova mão. Suas cartas: Dois de Copas, Sete de Espadas e Dama de Paus. Vira: Três de "
      "Copas.",
      "O computador jogou Rei de Ouros."}},
    {"a new hand dealt the same cards as the last",
     FirstRoundToComputer,
     Nothing,
     {"Nova mão. Suas cartas: Cinco de Paus, Rei de Ouros e Ás de Espadas. Vira: Valete de "
      "Ouros."}},
};

class SpokenChangesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpokenChangesTest, SaysWhatChangedInOrder) {
  const Case& c = GetParam();
  ShownTable before = Dealt();
  ShownTable now = Dealt();
  c.before(before);
  c.now(now);
  const std::vector<std::string> said = SpokenChanges(before, now);
  EXPECT_EQ(said, c.said) << c.what;
  // The computer's cards in hand show their backs: none is ever named.
  for (const HandCard& card : now.state.hands[Seat::North]) {
    // A card already played may be named, so only those still held are checked. This works because
    // no card is in both hands: a sentence naming one of the player's cards cannot match here.
    if (!card.held) continue;
    for (const std::string& sentence : said) {
      EXPECT_EQ(sentence.find(CardWords(card.card)), std::string::npos) << sentence;
    }
  }
}

// Names run case0 to case16 by position in kCases, so a case added in the middle renames those
// after it; the what text, printed on failure, identifies a case more reliably.
INSTANTIATE_TEST_SUITE_P(Table, SpokenChangesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The readings a player asks for with a key.
TEST(TableReadoutTest, ReadsHandTableScoreAndStake) {
  // One table is carried through the whole test, so each readout depends on the changes made above
  // it.
  ShownTable s = Dealt();
  EXPECT_EQ(TableReadout(s), "Mesa vazia.");
  EXPECT_EQ(StakeReadout(s), "A mão vale 1 ponto; você pode pedir Truco.");
  FirstRoundToComputer(s);
  // Round 2 has only the computer's card, so its part of the readout ends without a second card or
  // a winner.
  Play(s, Seat::North, 2, 2);
  s.state.stake[Call::Truco] = CallState::NorthAccepted;
  s.state.stake.offered = Call::Seis;
  // Seis is on offer but the player may not call it, so the stake readout stops after the points.
  s.state.stake.south_may_call = false;
  s.state.score_shown[Seat::South] = 4;
  EXPECT_EQ(HandReadout(s), "Suas cartas: Rei de Ouros e Ás de Espadas. Vira: Valete de Ouros.");
  EXPECT_EQ(TableReadout(s),
            "Primeira: você jogou Cinco de Paus e o computador jogou Dois de Copas; o "
            "computador ganhou. Segunda: o computador jogou Sete de Espadas.");
  EXPECT_EQ(ScoreReadout(s), "Placar: você 4, computador 0.");
  EXPECT_EQ(StakeReadout(s), "A mão vale 3 pontos.");
  // Card 1 went in round 1; dropping the other two empties the hand. The readout then has a
  // sentence of its own for the cards and still names the vira.
  for (int k = 2; k <= 3; ++k) s.state.HandAt(Seat::South, k).held = false;
  EXPECT_EQ(HandReadout(s), "Você não tem cartas na mão. Vira: Valete de Ouros.");
}

}  // namespace
}  // namespace zimbral
