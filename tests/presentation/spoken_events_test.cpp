// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player hears, from the events of a real table played through the
// driver: the sentences of each event in the order the rules made them, the
// readings the keys ask for, the repeat and the hand so far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/table.h"
#include "presentation/card_words.h"
#include "presentation/hand_story.h"
#include "presentation/table_driver.h"
#include "scripted_play.h"

namespace zimbral {
namespace {

// The story told as the window would tell it, each event with the table
// and looks of its moment.
class Listener final : public EventSink {
 public:
  explicit Listener(const TableDriver& driver) : driver_(driver) {}
  void Happened(const Event& event, const Table& table) override {
    for (const Sentence& sentence : story.Tell(event, {table.State(), driver_.Looks()})) {
      heard.push_back(sentence.text);
    }
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  std::string Read(Reading reading) {
    std::string read;
    for (const Sentence& sentence : story.Read(reading))
      read += (read.empty() ? "" : "|") + sentence.text;
    return read;
  }

  HandStory story;
  std::vector<std::string> heard;

 private:
  const TableDriver& driver_;
};

class SpokenEventsTest : public ::testing::Test {
 protected:
  void Act(Action action) { ASSERT_TRUE(driver_.Act(action, listener_)); }
  void Start() { Act(Action::Of(ActionKind::Start)); }

  Deals deals_;
  ScriptedComputer computer_;
  TableDriver driver_{computer_, deals_};
  Listener listener_{driver_};
};

using Heard = std::vector<std::string>;

TEST_F(SpokenEventsTest, ThePlayerLeadsAndTheComputerTakesTheRound) {
  deals_.Rig({{{{4, Suit::Clubs}, {5, Suit::Clubs}, {6, Suit::Clubs}}},
              {{{7, Suit::Hearts}, {5, Suit::Hearts}, {6, Suit::Hearts}}},
              {13, Suit::Spades}});
  Start();
  EXPECT_EQ(listener_.Heard(),
            (Heard{"Nova mão. Suas cartas: Quatro de Paus, Cinco de Paus e Seis de Paus. Vira: "
                   "Rei de Espadas.",
                   "Manilhas: Ás de Paus, Ás de Copas, Ás de Espadas e Ás de Ouros."}));
  Act(Action::Card(1));
  EXPECT_EQ(listener_.Heard(),
            (Heard{"Você jogou Quatro de Paus.", "O computador jogou Sete de Copas.",
                   "O computador ganhou a primeira.", "O computador jogou Cinco de Copas."}));
  EXPECT_EQ(listener_.Read(Reading::Table),
            "Primeira: você jogou Quatro de Paus e o computador jogou Sete de Copas; o computador "
            "ganhou. Segunda: o computador jogou Cinco de Copas.");
  EXPECT_EQ(listener_.Read(Reading::Hand),
            "Suas cartas: F3 Cinco de Paus e F4 Seis de Paus. Vira: Rei de Espadas.");
  EXPECT_EQ(listener_.Read(Reading::Repeat), listener_.Read(Reading::Hand));
  EXPECT_EQ(listener_.Read(Reading::History),
            "Nova mão. Suas cartas: Quatro de Paus, Cinco de Paus e Seis de Paus. Vira: Rei de "
            "Espadas.|Manilhas: Ás de Paus, Ás de Copas, Ás de Espadas e Ás de Ouros.|Você jogou "
            "Quatro de Paus.|O computador jogou Sete de Copas.|O computador "
            "ganhou a primeira.|O computador jogou Cinco de Copas.");
}

// After a tie the player leads the next round, even when the computer led
// the hand: the cards are told, and read, in the order they were played.
TEST_F(SpokenEventsTest, AfterATieInARoundTheComputerLedThePlayerLeadsAndIsToldFirst) {
  Start();
  deals_.Rig({{{{5, Suit::Clubs}, {6, Suit::Clubs}, {7, Suit::Clubs}}},
              {{{5, Suit::Hearts}, {4, Suit::Hearts}, {4, Suit::Spades}}},
              {13, Suit::Spades}});
  listener_.Heard();
  Act(Action::Of(ActionKind::Run));  // the next hand is the computer's to lead
  EXPECT_EQ(listener_.Heard(),
            (Heard{"Placar: você 0, computador 1.",
                   "Nova mão. Suas cartas: Cinco de Paus, Seis de Paus e Sete de Paus. Vira: Rei "
                   "de Espadas.",
                   "Manilhas: Ás de Paus, Ás de Copas, Ás de Espadas e Ás de Ouros.",
                   "O computador jogou Cinco de Copas."}));
  Act(Action::Card(1));
  EXPECT_EQ(listener_.Heard(), (Heard{"Você jogou Cinco de Paus.", "A primeira empatou."}));
  EXPECT_EQ(listener_.Read(Reading::Table),
            "Primeira: o computador jogou Cinco de Copas e você jogou Cinco de Paus; empatou.");
  Act(Action::Card(2));
  EXPECT_EQ(listener_.Heard(),
            (Heard{"Você jogou Seis de Paus.", "O computador jogou Quatro de Copas.",
                   "Você ganhou a segunda.", "Placar: você 1, computador 1.",
                   "Nova mão. Suas cartas: Quatro de Paus, Cinco de Paus e Seis de Paus. Vira: "
                   "Rei de Espadas.",
                   "Manilhas: Ás de Paus, Ás de Copas, Ás de Espadas e Ás de Ouros."}));
}

// In brief the player's own card is not echoed, and the deal and the score
// are said shorter, without the manilhas.
TEST_F(SpokenEventsTest, BriefSaysLessAndNeverThePlayersOwnCard) {
  listener_.story.SetDetail(SpeechDetail::Brief);
  deals_.Rig({{{{4, Suit::Clubs}, {5, Suit::Clubs}, {6, Suit::Clubs}}},
              {{{7, Suit::Hearts}, {5, Suit::Hearts}, {6, Suit::Hearts}}},
              {13, Suit::Spades}});
  Start();
  EXPECT_EQ(
      listener_.Heard(),
      (Heard{"Nova mão: Quatro de Paus, Cinco de Paus e Seis de Paus. Vira: Rei de Espadas."}));
  Act(Action::Card(1));
  EXPECT_EQ(listener_.Heard(),
            (Heard{"O computador jogou Sete de Copas.", "O computador ganhou a primeira.",
                   "O computador jogou Cinco de Copas."}));
  Act(Action::Card(2));
  const Heard heard = listener_.Heard();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0], "A segunda empatou.");
  EXPECT_EQ(heard[1], "Você 0, computador 1.");
}

// Whose turn: said when a deal or a round decided leaves the player to
// lead, once; not when the computer has led, nor after a dialog alone.
TEST_F(SpokenEventsTest, TheTurnPassingToThePlayerIsSaidOnce) {
  const auto settled = [this] {
    std::vector<std::string> said;
    for (const Sentence& sentence : listener_.story.Settled({driver_.State(), driver_.Looks()})) {
      said.push_back(sentence.text);
    }
    return said;
  };
  deals_.Rig({{{{3, Suit::Clubs}, {3, Suit::Hearts}, {4, Suit::Spades}}},
              {{{4, Suit::Clubs}, {5, Suit::Hearts}, {6, Suit::Spades}}},
              {13, Suit::Diamonds}});
  Start();
  EXPECT_EQ(settled(), Heard{"Sua vez."});
  ASSERT_TRUE(driver_.Show(ShowCommand::Of(ShowKind::Manilhas), listener_));
  driver_.CloseShown(ActionKind::Dismiss, listener_);
  EXPECT_EQ(settled(), Heard{});
  Act(Action::Card(1));  // the player takes the first round and leads the second
  EXPECT_EQ(settled(), Heard{"Sua vez."});
  Act(Action::Card(3));  // the computer takes the second and leads the third
  EXPECT_EQ(settled(), Heard{});
}

struct ElevenCase {
  int player, computer;
  const char* said;
};

// A hand at 11 is announced with the deal, with what it is worth to each
// side and whether the player may leave it; Ctrl+A says the same.
TEST_F(SpokenEventsTest, TheHandAtElevenIsToldWithItsWorthAndHowToLeaveIt) {
  const ElevenCase cases[] = {
      {11, 9,
       "Mão de onze: você tem 11. Se o computador ganhar, leva 3 pontos; se você ganhar, leva 1 "
       "ponto. Para sair, corra com F8 antes de jogar a primeira carta: o computador leva 1 "
       "ponto."},
      {4, 11,
       "Mão de onze: o computador tem 11. Se o computador ganhar, leva 1 ponto; se você ganhar, "
       "leva 3 pontos. Você não pode correr; se o computador não jogar a mão, você leva 1 ponto."},
      {11, 11, "Mão de onze: os dois têm 11. Quem ganhar leva 3 pontos. Ninguém pode correr."},
      {10, 10, nullptr},
  };
  Start();
  for (const ElevenCase& c : cases) {
    TableState& state = driver_.MutableRules().MutableState();
    state.score = state.score_shown = {c.computer, c.player};
    listener_.Heard();
    driver_.RunStep(RuleStep::DealNewHand, 0, 0, listener_);
    const Heard heard = listener_.Heard();
    ASSERT_FALSE(heard.empty());
    if (!c.said) {
      EXPECT_EQ(heard.size(), 2u) << heard.back();
      EXPECT_EQ(listener_.Read(Reading::Stake), "A mão vale 1 ponto; você pode pedir Truco.");
      continue;
    }
    EXPECT_EQ(heard.back(), c.said);
    EXPECT_EQ(listener_.Read(Reading::Stake), c.said);
  }
}

// In a hand at 11 the computer's first card lies face down, unnamed, and is
// named once, when it turns up; the rules turn it up again at every card.
TEST_F(SpokenEventsTest, ACardLedFaceDownIsNamedOnceWhenItTurnsUp) {
  Start();
  driver_.MutableRules().MutableState().score[Seat::South] = 11;
  driver_.MutableRules().MutableState().score_shown[Seat::South] = 11;
  Act(Action::Of(ActionKind::Run));  // the computer leads the hand at 11
  const Heard dealt = listener_.Heard();
  ASSERT_FALSE(dealt.empty());
  EXPECT_EQ(dealt.back(), "O computador jogou uma carta virada para baixo.");
  Act(Action::Card(1));
  EXPECT_EQ(listener_.Heard().front(), "O computador desvirou Quatro de Copas.");
  Act(Action::Card(2));
  for (const std::string& sentence : listener_.Heard()) {
    EXPECT_EQ(sentence.find("desvirou"), std::string::npos) << sentence;
  }
}

// Inside the computer's offer Ctrl+A names the offer and what each answer
// gives; once answered, the stake again.
TEST_F(SpokenEventsTest, CtrlAInsideAnOfferNamesItAndWhatEachAnswerGives) {
  computer_.offers_truco = true;
  deals_.Rig({{{{4, Suit::Clubs}, {5, Suit::Clubs}, {6, Suit::Clubs}}},
              {{{7, Suit::Hearts}, {5, Suit::Hearts}, {6, Suit::Hearts}}},
              {13, Suit::Spades}});
  Start();
  Act(Action::Card(1));
  ASSERT_EQ(driver_.Rules().Pending().kind, DecisionKind::RaiseOffered);
  EXPECT_EQ(listener_.Read(Reading::Stake),
            "O computador pede truco. Venha: a mão vale 3 pontos. Seis: você aumenta para 6 "
            "pontos. Correr: o computador leva 1 ponto.");
  listener_.Heard();
  Act(Action::Of(ActionKind::Accept));
  EXPECT_EQ(listener_.Heard().front(), "Truco aceito. A mão vale 3 pontos; você pode pedir Seis.");
  EXPECT_EQ(listener_.Read(Reading::Stake), "A mão vale 3 pontos; você pode pedir Seis.");
}

// The reveal names the computer's cards; hiding them again says so.
TEST_F(SpokenEventsTest, TheRevealSpeaksTheComputersCardsAndTheirHiding) {
  Start();
  TableLooks& looks = driver_.MutableLooks();
  TurnComputerHandOver(looks, driver_.State());
  EXPECT_EQ(ComputerHandReadout({driver_.State(), looks}),
            "Cartas do computador: Quatro de Copas, Cinco de Copas e Seis de Copas.");
  TurnComputerHandOver(looks, driver_.State());
  EXPECT_EQ(ComputerHandReadout({driver_.State(), looks}), "Cartas do computador escondidas.");
}

}  // namespace
}  // namespace zimbral
