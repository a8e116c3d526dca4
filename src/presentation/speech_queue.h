// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences still waiting to be said, in order. A sentence of a kind
// that news makes stale (a score, a stake, a reading) replaces the one of
// its kind still waiting; a play is always said. The speech takes them one
// at a time, so that a key can cut what is still waiting and the screen
// reader's own speech waits behind one sentence at most.
#pragma once

#include <deque>
#include <optional>

#include "presentation/spoken_events.h"

namespace zimbral {

class SpeechQueue {
 public:
  void Add(Sentence sentence);
  // The first sentence waiting, taken out of the queue.
  std::optional<Sentence> Take();
  // Nothing is waiting any more.
  void Clear() { waiting_.clear(); }

 private:
  std::deque<Sentence> waiting_;
};

}  // namespace zimbral
