// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaks a sentence to the player who listens instead of looking, whatever
// has the keyboard focus.
#pragma once

#include <QString>
#include <memory>

namespace zimbral {

class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void Announce(const QString& text) = 0;
};

// Speaks through the desktop's speech service (speech-dispatcher) while an
// assistive technology such as a screen reader is active, queued after what
// the screen reader is saying; silent otherwise, and when no speech service
// runs. See docs/ACCESSIBILITY.md for why not through the accessibility bus.
std::unique_ptr<Announcer> MakeSpeechAnnouncer();

}  // namespace zimbral
