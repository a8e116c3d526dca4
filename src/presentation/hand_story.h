// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table told by ear as the events of the rules come, one at a time: the
// sentences of each event, and what the reading keys ask for, from the
// table last shown and from what was said since the deal: the order the
// cards were played in, the offer open, the last sentence and the whole
// hand so far.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/reading_keys.h"
#include "presentation/spoken_events.h"
#include "presentation/table_readout.h"

namespace zimbral {

class HandStory {
 public:
  // The window shows `now` (a card turned over, a back design chosen):
  // what the readings read from here on. Says nothing.
  void Shown(const ShownTable& now) { shown_ = now; }
  // How much the events say from here on.
  void SetDetail(SpeechDetail detail) { detail_ = detail; }

  // `event` is on the table, `now` being the table right after it: the
  // sentences that tell it, which the story keeps.
  std::vector<Sentence> Tell(const Event& event, const ShownTable& now);

  // The events of a step are all told and the player is at the table,
  // which stands as `now`: "Sua vez." when the turn has just passed to the
  // player, a new hand or a round decided leaving the player to lead;
  // nothing otherwise.
  std::vector<Sentence> Settled(const ShownTable& now);

  // What a reading key asks for, as sentences to say in turn.
  std::vector<Sentence> Read(Reading reading);

  // A sentence said outside the events (the computer's hand turned over):
  // kept as the last one said.
  Sentence Say(std::string text);

 private:
  void Remember(const Event& event);
  bool ShowsNewFace(const Event& event) const;

  ShownTable shown_;
  SpeechDetail detail_ = SpeechDetail::Full;
  RoundLeaders leaders_{};
  std::array<bool, 3> face_down_{};  // the computer's card of each round
  std::vector<std::string> since_deal_;
  std::string last_;
  std::optional<DialogId> offer_;
  bool turn_may_pass_ = false;  // a deal or a round decided since the last settling
};

}  // namespace zimbral
