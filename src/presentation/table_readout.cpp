// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/table_readout.h"

#include <array>
#include <vector>

#include "presentation/card_words.h"

namespace zimbral {
namespace {

// "a", "a e b", "a, b e c".
std::string ListWords(const std::vector<std::string>& items) {
  // For three items, i = 1 adds ", " and i = 2, the last, adds " e ". A single item gets no
  // separator, and an empty list gives an empty string.
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) words += i + 1 == items.size() ? " e " : ", ";
    words += items[i];
  }
  return words;
}

std::string Capitalised(std::string text) {
  // Only the letters a to z change, 32 being their distance to the capitals in ASCII: 'p' (112)
  // becomes 'P' (80). A text that starts with an accented letter is left as it is, since its first
  // UTF-8 byte lies outside that range.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// "você jogou Cinco de Paus", or empty while the side has no card there.
std::string PlayedWords(const ShownTable& state, int round, Seat side) {
  const Round& r = state.state.RoundAt(round);
  if (!r.played[side]) return {};
  // Rounds are numbered from 1 but the looks are indexed from 0, so round 1 reads entry 0.
  const CardLooks looks = state.looks.played[side][static_cast<std::size_t>(round - 1)];
  // The looks decide whether the card is named, not the rules: the rules know the card even while
  // it lies face down, and naming it from them alone would give it away.
  const std::string card =
      looks.face_down ? "uma carta virada para baixo" : CardWords(r.card[side]);
  return (side == Seat::South ? "você jogou " : "o computador jogou ") + card;
}

std::string PointsWords(int points) {
  // Only 1 takes the singular, so a zero reads "0 pontos".
  return std::to_string(points) + (points == 1 ? " ponto" : " pontos");
}

// The player's cards still held and the vira, each card named after the key
// that plays it when `with_keys`.
std::string HandWords(const ShownTable& state, bool with_keys) {
  static constexpr std::array<const char*, 3> kKeys{"F2 ", "F3 ", "F4 "};
  std::vector<std::string> held;
  // k is the card's place in the hand, not a count of cards held, so each card keeps its key as
  // others leave: with the middle one played, the list reads F2 and F4.
  for (std::size_t k = 0; k < 3; ++k) {
    const HandCard& card = state.state.hands[Seat::South][k];
    if (!card.held) continue;
    held.push_back((with_keys ? kKeys[k] : "") +
                   ShownCardWords(card.card, state.looks.hands[Seat::South][k]));
  }
  const std::string hand =
      held.empty() ? "Você não tem cartas na mão." : "Suas cartas: " + ListWords(held) + ".";
  return hand + " Vira: " + ShownCardWords(state.state.vira, state.looks.vira) + ".";
}

Seat Other(Seat side) { return side == Seat::South ? Seat::North : Seat::South; }

// "Se o computador ganhar, leva 3 pontos; se você ganhar, leva 1 ponto."
std::string WorthToEach(int computer_gets, int player_gets) {
  // Equal worth needs no telling apart of the sides: 3 and 3 give "Quem ganhar leva 3 pontos."
  if (computer_gets == player_gets) {
    return "Quem ganhar leva " + PointsWords(computer_gets) + ".";
  }
  return "Se o computador ganhar, leva " + PointsWords(computer_gets) + "; se você ganhar, leva " +
         PointsWords(player_gets) + ".";
}

}  // namespace

const char* RoundWord(int number) {
  // `number` must be 1 to 3; it is used as an index without a check.
  static constexpr std::array<const char*, 3> kWords{"primeira", "segunda", "terceira"};
  return kWords[static_cast<std::size_t>(number - 1)];
}

std::string HandReadout(const ShownTable& state) { return HandWords(state, false); }

std::string HandWithKeysReadout(const ShownTable& state) { return HandWords(state, true); }

std::string TableReadout(const ShownTable& state, const RoundLeaders& leaders) {
  std::string readout;
  for (int round = 1; round <= 3; ++round) {
    std::vector<std::string> parts;
    const Seat leader = leaders[static_cast<std::size_t>(round - 1)];
    // The leader is asked first, so the list follows the order of play. A side that has not played
    // yet gives an empty text and is skipped, which leaves just the leader's card in a half-played
    // round.
    for (Seat side : {leader, Other(leader)}) {
      if (std::string played = PlayedWords(state, round, side); !played.empty()) {
        parts.push_back(std::move(played));
      }
    }
    const RoundResult result = state.state.RoundAt(round).result;
    // A round is skipped only when it has neither a card nor a result.
    if (parts.empty() && result == RoundResult::Open) continue;
    std::string words = Capitalised(RoundWord(round)) + ": " + ListWords(parts);
    if (result == RoundResult::North) words += "; o computador ganhou";
    if (result == RoundResult::South) words += "; você ganhou";
    if (result == RoundResult::Tie) words += "; empatou";
    readout += (readout.empty() ? "" : " ") + words + ".";
  }
  return readout.empty() ? "Mesa vazia." : readout;
}

std::string ScoreReadout(const ShownTable& state) {
  // Reads score_shown, whereas ElevenHandReadout goes by score.
  return "Placar: você " + std::to_string(state.state.score_shown[Seat::South]) + ", computador " +
         std::to_string(state.state.score_shown[Seat::North]) + ".";
}

std::string StakeReadout(const ShownTable& state) {
  // The hand at 11 comes first because its text replaces the stake sentence altogether; an empty
  // text means an ordinary hand.
  if (std::string eleven = ElevenHandReadout(state); !eleven.empty()) return eleven;
  std::string readout = "A mão vale " + PointsWords(state.state.stake.Stake());
  // The call on offer is named only while the player may make it; otherwise the sentence ends
  // after the points.
  if (state.state.stake.south_may_call) {
    readout += std::string("; você pode pedir ") + CallWord(state.state.stake.offered);
  }
  return readout + ".";
}

std::string ElevenHandReadout(const ShownTable& state) {
  const bool player = state.state.score[Seat::South] == 11;
  const bool computer = state.state.score[Seat::North] == 11;
  // Both sides at 11 must be tested before either side alone, or this case would be told as the
  // player's own hand at 11, with an offer to run.
  if (player && computer) {
    return "Mão de onze: os dois têm 11. " + WorthToEach(3, 3) + " Ninguém pode correr.";
  }
  if (player) {
    // Running before the first card gives the computer the hand's 1 point.
    return "Mão de onze: você tem 11. " + WorthToEach(3, 1) +
           " Para sair, corra com F8 antes de jogar a primeira carta: o computador leva 1 ponto.";
  }
  if (computer) {
    // The computer's gain is the first argument: here it wins 1 point and the player 3, the
    // reverse of the player's own hand at 11.
    return "Mão de onze: o computador tem 11. " + WorthToEach(1, 3) +
           " Você não pode correr; se o computador não jogar a mão, você leva 1 ponto.";
  }
  return {};
}

std::string OfferReadout(DialogId offer) {
  static constexpr std::array<const char*, 3> kCalls{"truco", "seis", "nove"};
  static constexpr std::array<const char*, 3> kRaises{"Seis", "Nove", "Doze"};
  // The dialog's value indexes all three tables, so the offers of truco, six and nine must stay
  // the first three DialogId values, in that order. Any other dialog falls outside and gives an
  // empty text.
  const std::size_t at = static_cast<std::size_t>(offer);
  if (at >= kCalls.size()) return {};
  // Running from a call gives the computer what the hand was worth before:
  // 1 point before truco, then 3 and 6.
  static constexpr std::array<int, 3> kRunPays{1, 3, 6};
  // With `at` 1 the computer asks for "seis", the raise is "Nove" and running pays 3. The raise is
  // the Call after the one offered, so Call needs a value beyond nine's for `at` 2.
  return std::string("O computador pede ") + kCalls[at] + ". Venha: a mão vale " +
         PointsWords(CallValue(static_cast<Call>(at))) + ". " + kRaises[at] +
         ": você aumenta para " + PointsWords(CallValue(static_cast<Call>(at + 1))) +
         ". Correr: o computador leva " + PointsWords(kRunPays[at]) + ".";
}

std::string ComputerHandReadout(const ShownTable& state) {
  std::vector<std::string> shown;
  for (std::size_t k = 0; k < 3; ++k) {
    const HandCard& card = state.state.hands[Seat::North][k];
    const CardLooks looks = state.looks.hands[Seat::North][k];
    if (card.held && !looks.face_down) shown.push_back(CardWords(card.card));
  }
  // An empty `shown` has two causes, no cards left or all of them face down, and this tells them
  // apart. When only some show their faces, those alone are listed.
  bool any_held = false;
  for (const HandCard& card : state.state.hands[Seat::North]) any_held = any_held || card.held;
  if (!any_held) return "O computador não tem cartas na mão.";
  if (shown.empty()) return "Cartas do computador escondidas.";
  return "Cartas do computador: " + ListWords(shown) + ".";
}

std::string PlayedSentence(const ShownTable& state, int round, Seat side) {
  // Call it once `side` has played in this round; before that PlayedWords is empty and only the
  // full stop remains.
  return Capitalised(PlayedWords(state, round, side)) + ".";
}

std::string TurnedUpSentence(const ShownTable& state, int round) {
  // Names the card straight from the rules without asking the looks, so it must be called only
  // after the card has been turned up.
  return "O computador desvirou " + CardWords(state.state.RoundAt(round).card[Seat::North]) + ".";
}

std::string RoundResultSentence(RoundResult result, int round) {
  // The word is looked up before the result is examined, so `round` must be 1 to 3 even for an
  // open round.
  const std::string word = RoundWord(round);
  switch (result) {
    case RoundResult::North: return "O computador ganhou a " + word + ".";
    case RoundResult::South: return "Você ganhou a " + word + ".";
    case RoundResult::Tie: return "A " + word + " empatou.";
    case RoundResult::Open: break;
  }
  return {};
}

}  // namespace zimbral
