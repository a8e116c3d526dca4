// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the table hears as it changes: each event of
// the rules told in Portuguese sentences, one event at a time, in the order
// the rules made them happen, once what the event speaks of is on the table.
// A face-down card is never named.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events.h"
#include "presentation/shown_table.h"
#include "presentation/speech_details.h"

namespace zimbral {

// What a sentence tells, so that a newer one can replace one of the same
// kind still waiting to be said: a play is news and always said; a score, a
// stake or a reading asked for again makes the older one stale.
enum class SentenceKind : std::uint8_t { Play, Score, Stake, Reading };

struct Sentence {
  std::string text;
  SentenceKind kind = SentenceKind::Play;
  friend bool operator==(const Sentence&, const Sentence&) = default;
};

// The sentences that tell `event`, `now` being the table right after it: a
// new hand with the player's cards and the vira (and the hand at 11 with its
// worth), each card put on the table, a card turned up, who took the round
// just decided, a call accepted with the stake it sets, the score and the
// game's end; in full, the manilhas at each deal; in brief, shorter
// sentences and no echo of the player's own card. Messages and dialogs say
// nothing here: the screen reader reads them.
std::vector<Sentence> SpokenEvent(const Event& event, const ShownTable& now,
                                  SpeechDetail detail = SpeechDetail::Full);

}  // namespace zimbral
