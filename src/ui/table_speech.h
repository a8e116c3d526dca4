// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table told by ear: each event of the rules is spoken once it is on
// the table, in order; the reading keys (presentation/reading_keys.h) read
// the hand, the rounds, the score and the stake, repeat the last sentence
// and read the hand so far, from any window of the game, dialogs included;
// and any key cuts the sentences still waiting.
#pragma once

#include <QObject>
#include <memory>

#include "presentation/hand_story.h"
#include "ui/announcer.h"

class QKeyEvent;

namespace zimbral {

class TableSpeech : public QObject {
 public:
  // The keys work while `announcer` lives, in every window of the
  // application.
  explicit TableSpeech(std::unique_ptr<Announcer> announcer);
  ~TableSpeech() override;

  // The window shows `table`; the readings read it. Says nothing.
  void Shown(const ShownTable& table) { story_.Shown(table); }
  void SetDetail(SpeechDetail detail) { story_.SetDetail(detail); }
  // `event` is on the table, which now shows `table`: says it.
  void Happened(const Event& event, const ShownTable& table);
  // Every event of the step is told and the player is at the table, which
  // stands as `table`: says whose turn it is when it has just passed to the
  // player.
  void Settled(const ShownTable& table);
  // Says `text`, which tells what the player just did outside the rules.
  void Say(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pressed(const QKeyEvent& key);

  std::unique_ptr<Announcer> announcer_;
  HandStory story_;
  // The key press last heard: an unhandled key goes to each parent in turn,
  // and is one press.
  const QEvent* last_press_ = nullptr;
  quint64 last_press_time_ = 0;
};

}  // namespace zimbral
