// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/motion_speed_menu.h"

#include "presentation/table_menu_words.h"
#include "ui/table_menu.h"

namespace zimbral {

// Turns the kMotionSpeeds table into one group of menu choices. Captions are added in table order,
// so the index the menu hands back picks the matching row; a current speed absent from the table
// leaves the first choice checked.
void AddMotionSpeedChoices(TableMenu& menu, MotionSpeed current,
                           std::function<void(MotionSpeed)> chosen) {
  QStringList captions;
  int checked = 0;
  for (const MotionSpeedChoice& choice : kMotionSpeeds) {
    if (choice.speed == current) checked = int(captions.size());
    captions << QString::fromUtf8(choice.caption);
  }
  menu.AddChoices(
      QString::fromUtf8(kMotionSpeedsCaption), captions, checked,
      [chosen = std::move(chosen)](int index) { chosen(kMotionSpeeds[std::size_t(index)].speed); });
}

}  // namespace zimbral
