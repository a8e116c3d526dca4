// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu of the green table: it opens on a right click on the cloth, and
// with the Menu key or Shift+F10, and each part of the game adds its own
// entries to it: a command, or a list of choices of which one is in force.
#pragma once

#include <QMenu>
#include <QStringList>
#include <functional>

namespace zimbral {

class TableMenu : public QMenu {
  Q_OBJECT

 public:
  // Made for one opening over `table`; it goes when it closes.
  explicit TableMenu(QWidget* table);

  // An entry that runs `command`; `key` is the table key that does the same,
  // shown beside it.
  QAction* AddCommand(const QString& caption, const QKeySequence& key,
                      std::function<void()> command);
  // A submenu of `captions`, the one at `checked` in force; `chosen` hears
  // the index the player picks.
  QMenu* AddChoices(const QString& title, const QStringList& captions, int checked,
                    std::function<void(int index)> chosen);
  // Opens at `global_pos` and returns at once.
  void OpenAt(QPoint global_pos);
};

}  // namespace zimbral
