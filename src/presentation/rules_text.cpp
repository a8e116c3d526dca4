// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/rules_text.h"

namespace zimbral {
namespace {

// The cards come out in exactly the order of `ranks`; nothing here sorts them or checks for
// repeats. The caller's order is therefore the order of the row, and the section's caption has to
// name the same sequence. Ranks are the card numbers, with 1 for Ás, 11 for Valete, 12 for Dama
// and 13 for Rei, so 8, 9 and 10 are never passed.
std::vector<Card> OneSuit(Suit suit, std::initializer_list<Rank> ranks) {
  std::vector<Card> cards;
  // Each rank is paired with the one suit: Spades with 4, 5, 6 starts the row Quatro, Cinco, Seis
  // de Espadas.
  for (Rank rank : ranks) cards.push_back(Card{rank, suit});
  return cards;
}

}  // namespace

// Every call returns the same list, built on the first call and kept until the program ends, so a
// caller may hold the reference, or a pointer into a section, without copying. The list is const
// because all callers share it. Titles, texts and captions are string literals, which live as long
// as the program, so the plain pointers in each section need no owner.
const std::vector<RulesSection>& RulesSections() {
  // Vectors of cards need memory at run time, so this is a local static and not a constexpr array
  // like the menu tables. The sections stand in reading order, and later ones lean on earlier
  // ones: the manilhas are found by the order of strength given just before. That order is not
  // numeric, since Dama (12) is weaker than Valete (11), and Ás, 2 and 3 beat Rei. In the example
  // a Sete as vira makes the next rank, Dama, the manilha, listed Paus, Copas, Espadas, Ouros from
  // strongest to weakest. A section without cards has an empty caption too.
  static const std::vector<RulesSection> sections{
      {"O baralho",
       "Joga-se com 40 cartas: o baralho sem os 8, 9 e 10. Cada naipe tem dez cartas: Ás, 2, 3, "
       "4, 5, 6, 7, Valete, Dama e Rei. Você e o computador recebem três cartas cada um, e a "
       "carta seguinte do baralho fica virada para cima na mesa, sob a palavra Corte: é a vira.",
       OneSuit(Suit::Hearts, {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}),
       "As dez cartas de Copas, na ordem acima: Ás, 2, 3, 4, 5, 6, 7, Valete, Dama e Rei"},
      {"A força das cartas",
       "Fora as manilhas, da mais fraca para a mais forte: 4, 5, 6, 7, Dama, Valete, Rei, Ás, 2 e "
       "3. O naipe não conta: duas cartas do mesmo valor empatam.",
       OneSuit(Suit::Spades, {4, 5, 6, 7, 12, 11, 13, 1, 2, 3}),
       "As cartas de Espadas, da mais fraca à mais forte"},
      {"A vira e as manilhas",
       "O valor que vem depois da vira, na ordem de força acima, é o das manilhas da mão: as "
       "quatro cartas desse valor ganham de todas as outras. Depois do 3 volta o 4. Entre si, as "
       "manilhas valem pelo naipe: o Gato (Paus) ganha da Copa (Copas), a Copa da Espadilha "
       "(Espadas) e a Espadilha da Mole (Ouros). Exemplo: com um Sete na vira, as manilhas são "
       "as quatro Damas. A tecla F5, ou um clique na vira, mostra as manilhas da mão.",
       {Card{7, Suit::Diamonds}, Card{12, Suit::Clubs}, Card{12, Suit::Hearts},
        Card{12, Suit::Spades}, Card{12, Suit::Diamonds}},
       "A vira Sete de Ouros, e as manilhas da mão, da mais forte à mais fraca: Dama de Paus, "
       "Dama de Copas, Dama de Espadas, Dama de Ouros"},
      {"A mesa, Eu e Mim",
       "O computador fala de si mesmo: \"Minhas Cartas\", no alto à esquerda, são as dele, "
       "com as costas para cima; \"Suas Cartas\", à direita, são as suas. \"Eu Ganhei a "
       "Primeira.\" é o computador que diz, e \"3 Tentos para Mim\" quer dizer 3 pontos para "
       "o computador: "
       "os pontos se chamam tentos. O placar mostra os pontos do Computador e os de Você. As "
       "cartas jogadas vão para o meio da mesa, uma linha por rodada, a do computador à "
       "esquerda e a sua à direita.",
       {},
       ""},
      {"Rodadas e empates",
       "Uma mão tem até três rodadas. Em cada uma, cada lado põe uma carta na mesa, e a mais "
       "forte leva a rodada; cartas da mesma força empatam. Quem leva duas rodadas leva a mão. "
       "Se a primeira rodada empata, leva a mão quem levar a seguinte. Se uma rodada empata "
       "depois que alguém levou a primeira, leva a mão quem levou a primeira. Se as três "
       "empatam, ninguém marca. Ao lado da carta de quem levou a rodada aparece o marcador da "
       "rodada, uma mão que aponta para ela; um clique nele diz quem ganhou. Quem leva uma "
       "rodada começa a seguinte; depois de um empate, começa você. De uma mão para a outra, "
       "quem começa se alterna.",
       {},
       ""},
      {"A aposta: Truco e Correr",
       "Uma mão vale 1 ponto. Com o botão Truco (F7) você pede truco: se o computador aceitar "
       "(\"Venha...\"), a mão passa a valer 3 pontos, e o botão continua com o mesmo nome, "
       "apagado, pelo resto da mão. Se ele correr (\"É Melhor eu Correr\"), você leva o que a "
       "mão valia antes do pedido: 1 ponto num truco, 3 num seis, 6 num nove. O computador "
       "também pede: você responde Venha (aceita), aumenta para o valor seguinte, ou corre, e "
       "então ele leva o que a mão valia antes. Depois que você aceita um pedido dele, o botão "
       "Truco passa a oferecer o seguinte: Seis, depois Nove. A escada é Truco (3 pontos), Seis "
       "(6), Nove (9) e Doze (12); ao Doze só se chega respondendo ao Nove do computador. O "
       "botão Correr (F8), enquanto está aceso, entrega a mão: o computador leva o que ela "
       "vale, e uma nova mão é dada.",
       {},
       ""},
      {"A mão de onze",
       "Quem chega a 11 pontos joga a mão de onze, e nela ninguém pede truco. Se você tem 11, a "
       "primeira carta do computador vem virada para baixo até você jogar a sua; você pode correr "
       "antes de jogar a primeira carta (o computador leva 1 ponto), mas não depois. Se o "
       "computador tem 11, você não pode correr, e ele escolhe se joga a mão; se não jogar, você "
       "leva 1 ponto. O lado que tem 11 e ganha a mão leva 1 ponto; o outro lado, se ganhar, "
       "leva 3. Se os dois têm 11, ninguém pode correr e quem ganhar a mão leva 3 pontos.",
       {},
       ""},
      {"O jogo até 12",
       "Ganha o jogo quem passar de 11 pontos, chegando a 12 ou mais. Então o jogo pergunta "
       "\"Jogar Novamente?\": com Sim começa um jogo novo, do zero; com Não o programa fecha.",
       {},
       ""},
      {"Os adversários",
       "No menu da mesa (botão direito no pano verde, tecla Menu ou Shift+F10), em Adversário, "
       "você escolhe contra quem joga: Normal, o computador de sempre, ou Difícil, que joga sem "
       "ver as suas cartas e ganha mais vezes. A escolha vale a partir da próxima mão, e o título "
       "da janela diz qual adversário está na mesa.",
       {},
       ""},
  };
  // The texts are fixed words, not made from the rules' constants, so a change to a key, a stake
  // or the winning score must also be written into the sections above.
  return sections;
}

}  // namespace zimbral
