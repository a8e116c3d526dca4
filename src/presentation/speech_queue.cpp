// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/speech_queue.h"

#include <algorithm>

namespace zimbral {

void SpeechQueue::Add(Sentence sentence) {
  // The new sentence joins the back and does not inherit the old one's place: with a score and
  // then a play waiting, a new score leaves the play first.
  if (sentence.kind != SentenceKind::Play) {
    std::erase_if(waiting_, [&](const Sentence& w) { return w.kind == sentence.kind; });
  }
  waiting_.push_back(std::move(sentence));
}

std::optional<Sentence> SpeechQueue::Take() {
  if (waiting_.empty()) return std::nullopt;
  Sentence first = std::move(waiting_.front());
  waiting_.pop_front();
  return first;
}

}  // namespace zimbral
