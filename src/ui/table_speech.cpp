// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_speech.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "presentation/spoken_changes.h"
#include "presentation/table_readout.h"

namespace zimbral {
namespace {

using Readout = std::string (*)(const ShownTable&);

// The reading asked for by a key pressed with Ctrl alone; none for others.
Readout ReadoutOf(const QKeyEvent& key) {
  if (key.modifiers() != Qt::ControlModifier) return nullptr;
  switch (key.key()) {
    case Qt::Key_M: return &HandReadout;
    case Qt::Key_R: return &TableReadout;
    case Qt::Key_P: return &ScoreReadout;
    case Qt::Key_A: return &StakeReadout;
    default: return nullptr;
  }
}

}  // namespace

TableSpeech::TableSpeech(std::unique_ptr<Announcer> announcer)
    : announcer_(std::move(announcer)) {
  QCoreApplication::instance()->installEventFilter(this);
}

TableSpeech::~TableSpeech() = default;

void TableSpeech::Shown(const ShownTable& table) {
  for (const std::string& sentence : SpokenChanges(shown_, table)) {
    announcer_->Announce(QString::fromStdString(sentence));
  }
  shown_ = table;
}

bool TableSpeech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (const Readout readout = ReadoutOf(*static_cast<QKeyEvent*>(event))) {
      announcer_->Announce(QString::fromStdString(readout(shown_)));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zimbral
