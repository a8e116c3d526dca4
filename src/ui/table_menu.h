// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu of the green table: it opens on a right click on the cloth, and
// with the Menu key or Shift+F10, and each part of the game adds its own
// entries to it: a command, or a list of choices of which one is in force.
#pragma once

#include <QMenu>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>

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
  // The same for menu choices (presentation/menu_choice.h) titled `title`,
  // the one of `current` in force; `chosen` hears the value picked.
  template <typename Choice, std::size_t N, typename Value = decltype(Choice::value)>
  QMenu* AddChoices(const char* title, const std::array<Choice, N>& choices,
                    std::type_identity_t<Value> current,
                    std::type_identity_t<std::function<void(Value)>> chosen) {
    QStringList captions;
    int checked = 0;
    for (const Choice& choice : choices) {
      if (choice.value == current) checked = int(captions.size());
      captions << QString::fromUtf8(choice.caption);
    }
    return AddChoices(QString::fromUtf8(title), captions, checked,
                      [&choices, chosen = std::move(chosen)](int index) {
                        chosen(choices[std::size_t(index)].value);
                      });
  }
  // Opens at `global_pos` and returns at once.
  void OpenAt(QPoint global_pos);
};

}  // namespace zimbral
