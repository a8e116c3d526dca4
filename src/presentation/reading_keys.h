// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that read the table aloud, from the table and from every dialog
// of the game: the one list that the window reads its keys from and that
// "Como jogar" shows. Each is Ctrl with a letter, which the screen reader
// leaves to the game.
#pragma once

#include <array>

namespace zimbral {

enum class Reading { Hand, Table, Score, Stake, Repeat, History };

struct ReadingKey {
  char letter;          // pressed with Ctrl
  const char* written;  // as the key is written: "Ctrl+M"
  Reading reading;
  const char* does;  // in Portuguese, for the help
};

inline constexpr std::array<ReadingKey, 6> kReadingKeys{{
    {'M', "Ctrl+M", Reading::Hand, "lê as suas cartas, cada uma com a tecla que a joga, e a vira"},
    {'R', "Ctrl+R", Reading::Table,
     "lê cada rodada, as cartas na ordem em que foram jogadas, e quem a levou"},
    {'P', "Ctrl+P", Reading::Score, "lê o placar"},
    {'A', "Ctrl+A", Reading::Stake,
     "lê quanto vale a mão; num pedido do computador, o pedido e o que dá cada resposta"},
    {'L', "Ctrl+L", Reading::Repeat, "repete a última frase dita"},
    {'H', "Ctrl+H", Reading::History, "lê a mão até aqui, frase por frase, desde que foi dada"},
}};

}  // namespace zimbral
