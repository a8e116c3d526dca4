// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/rules_text.h"

namespace zimbral {
namespace {

std::vector<Card> OneSuit(Suit suit, std::initializer_list<Rank> ranks) {
  std::vector<Card> cards;
  for (Rank rank : ranks) cards.push_back(Card{rank, suit});
  return cards;
}

}  // namespace

const std::vector<RulesSection>& RulesSections() {
  static const std::vector<RulesSection> sections{
      {"O baralho",
       "Joga-se com 40 cartas: o baralho sem os 8, 9 e 10. Você e o computador recebem três "
       "cartas cada um, e a carta seguinte do baralho fica virada para cima na mesa: é a vira.",
       OneSuit(Suit::Hearts, {1, 2, 3, 4, 5, 6, 7, 12, 11, 13}),
       "As dez cartas de Copas do baralho"},
      {"A vira e as manilhas",
       "O valor que vem depois da vira, na ordem de força abaixo, é o das manilhas da mão: as "
       "quatro cartas desse valor ganham de todas as outras. Depois do 3 volta o 4. Entre si, as "
       "manilhas valem pelo naipe: o Gato (Paus) ganha da Copa (Copas), a Copa da Espadilha "
       "(Espadas) e a Espadilha da Mole (Ouros). Exemplo: com um Sete na vira, as manilhas são "
       "as quatro Damas.",
       {Card{7, Suit::Diamonds}, Card{12, Suit::Clubs}, Card{12, Suit::Hearts},
        Card{12, Suit::Spades}, Card{12, Suit::Diamonds}},
       "A vira Sete de Ouros, e as manilhas da mão, da mais forte à mais fraca: Dama de Paus, "
       "Dama de Copas, Dama de Espadas, Dama de Ouros"},
      {"A força das cartas",
       "Fora as manilhas, da mais fraca para a mais forte: 4, 5, 6, 7, Dama, Valete, Rei, Ás, 2 e "
       "3. O naipe não conta: duas cartas do mesmo valor empatam.",
       OneSuit(Suit::Spades, {4, 5, 6, 7, 12, 11, 13, 1, 2, 3}),
       "As cartas de Espadas, da mais fraca à mais forte"},
      {"Rodadas e empates",
       "Uma mão tem até três rodadas. Em cada uma, cada lado põe uma carta na mesa, e a mais "
       "forte leva a rodada; cartas da mesma força empatam. Quem leva duas rodadas leva a mão. "
       "Se a primeira rodada empata, leva a mão quem levar a seguinte. Se uma rodada empata "
       "depois que alguém levou a primeira, leva a mão quem levou a primeira. Se as três "
       "empatam, ninguém marca. Quem leva uma rodada começa a seguinte; depois de um empate, "
       "começa você. De uma mão para a outra, quem começa se alterna.",
       {},
       ""},
      {"A aposta: Truco e Correr",
       "Uma mão vale 1 ponto. Com o botão Truco você pede truco: se o computador aceitar "
       "(\"Venha...\"), a mão passa a valer 3 pontos, e o botão mostra o próximo pedido: Seis, "
       "depois Nove; a escada vai até Doze. Se ele correr, você leva o que a mão valia antes do "
       "pedido: 1 ponto num truco, 3 num seis, 6 num nove. O computador também pede: você "
       "responde Venha (aceita), aumenta para o próximo valor, ou corre, e então ele leva o que a "
       "mão valia antes. O botão Correr entrega a mão a qualquer momento: o computador leva o "
       "que ela vale. Depois de uma corrida, uma nova mão é dada.",
       {},
       ""},
      {"A mão de onze",
       "Quem chega a 11 pontos joga a mão de onze, e nela ninguém pede truco. Se você tem 11, a "
       "primeira carta do computador vem virada para baixo até você jogar a sua; você pode correr "
       "antes de jogar a primeira carta (o computador leva 1 ponto), mas não depois. Se o "
       "computador tem 11, você não pode correr, e ele escolhe se joga a mão; se não jogar, você "
       "leva 1 ponto. Quem ganha a mão de onze contra o lado que tem 11 leva 3 pontos; o lado "
       "que tem 11 leva 1.",
       {},
       ""},
      {"O jogo até 12",
       "Ganha o jogo quem passar de 11 pontos, chegando a 12 ou mais. Então o jogo pergunta "
       "\"Jogar Novamente?\": com Sim começa um jogo novo, do zero; com Não o programa fecha.",
       {},
       ""},
  };
  return sections;
}

}  // namespace zimbral
