// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table told by ear: each change of the table shown is spoken once, in
// order, and keys read the hand, the rounds, the score and the stake on
// demand from any window of the game, dialogs included.
//
//   Ctrl+M  the hand and the vira     Ctrl+R  each round and who took it
//   Ctrl+P  the score                 Ctrl+A  the stake
#pragma once

#include <QObject>
#include <memory>

#include "presentation/shown_table.h"
#include "ui/announcer.h"

namespace zimbral {

class TableSpeech : public QObject {
 public:
  // The reading keys read the table last shown; they work while `announcer`
  // lives, in every window of the application.
  explicit TableSpeech(std::unique_ptr<Announcer> announcer);
  ~TableSpeech() override;

  // The table now shows `table`: says what changed since the last one shown.
  void Shown(const ShownTable& table);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Announcer> announcer_;
  ShownTable shown_;
};

}  // namespace zimbral
