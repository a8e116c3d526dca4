// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaks sentences to the player who listens instead of looking, whatever
// has the keyboard focus.
#pragma once

#include <memory>

#include "presentation/spoken_events.h"

namespace zimbral {

class Announcer {
 public:
  virtual ~Announcer() = default;
  // Says `sentence` after those still waiting; a waiting one of its kind
  // gives way to it (SpeechQueue).
  virtual void Say(Sentence sentence) = 0;
  // Cuts the sentence being said and drops every one still waiting.
  virtual void Stop() = 0;
  // Hands every sentence still waiting to the speech service at once: a
  // dialog opens, and what led to it must come before the screen reader
  // reads it.
  virtual void Release() = 0;
};

// Speaks through the desktop's speech service (speech-dispatcher) while an
// assistive technology such as a screen reader is active, one sentence at a
// time, so that a newer sentence can still replace a stale one waiting;
// silent otherwise, and when no speech service runs. See
// docs/ACCESSIBILITY.md for why not through the accessibility bus.
std::unique_ptr<Announcer> MakeSpeechAnnouncer();

}  // namespace zimbral
