// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_speech.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>

namespace zimbral {
namespace {

// The reading asked for by a key pressed with Ctrl alone; none for others.
std::optional<Reading> ReadingOf(const QKeyEvent& key) {
  if (key.modifiers() != Qt::ControlModifier) return std::nullopt;
  for (const ReadingKey& reading : kReadingKeys) {
    if (key.key() == reading.letter) return reading.reading;
  }
  return std::nullopt;
}

}  // namespace

TableSpeech::TableSpeech(std::unique_ptr<Announcer> announcer) : announcer_(std::move(announcer)) {
  QCoreApplication::instance()->installEventFilter(this);
}

TableSpeech::~TableSpeech() = default;

void TableSpeech::Happened(const Event& event, const ShownTable& table) {
  for (Sentence& sentence : story_.Tell(event, table)) announcer_->Say(std::move(sentence));
  // What led to a message or a dialog is heard before the screen reader
  // reads it.
  if (event.kind == EventKind::MessageShown || event.kind == EventKind::DialogOpened) {
    announcer_->Release();
  }
}

void TableSpeech::Settled(const ShownTable& table) {
  for (Sentence& sentence : story_.Settled(table)) announcer_->Say(std::move(sentence));
}

void TableSpeech::Say(const std::string& text) { announcer_->Say(story_.Say(text)); }

// Any key the player presses, the screen reader's own stop key (Ctrl)
// included, cuts what the game still had to say: the player has moved on.
void TableSpeech::Pressed(const QKeyEvent& key) {
  if (&key == last_press_ && key.timestamp() == last_press_time_) return;
  last_press_ = &key;
  last_press_time_ = key.timestamp();
  announcer_->Stop();
}

bool TableSpeech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    Pressed(key);
    if (const std::optional<Reading> reading = ReadingOf(key)) {
      for (Sentence& sentence : story_.Read(*reading)) announcer_->Say(std::move(sentence));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zimbral
