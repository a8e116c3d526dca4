// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_menu.h"

#include <QActionGroup>

namespace zimbral {

TableMenu::TableMenu(QWidget* table) : QMenu(table) {
  setObjectName(QStringLiteral("TableMenu"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(QStringLiteral("Menu da mesa"));
}

QAction* TableMenu::AddCommand(const QString& caption, const QKeySequence& key,
                               std::function<void()> command) {
  QAction* entry = addAction(caption);
  entry->setShortcut(key);
  entry->setShortcutVisibleInContextMenu(true);
  // The table's own key handling runs the command; the menu only shows it.
  entry->setShortcutContext(Qt::WidgetShortcut);
  connect(entry, &QAction::triggered, this, std::move(command));
  return entry;
}

QMenu* TableMenu::AddChoices(const QString& title, const QStringList& captions, int checked,
                             std::function<void(int index)> chosen) {
  QMenu* choices = addMenu(title);
  choices->setAccessibleName(QString(title).remove(QLatin1Char('&')));
  auto* group = new QActionGroup(choices);
  for (int i = 0; i < captions.size(); ++i) {
    QAction* item = choices->addAction(captions[i]);
    item->setCheckable(true);
    item->setChecked(i == checked);
    item->setData(i);
    group->addAction(item);
  }
  connect(choices, &QMenu::triggered, this,
          [chosen = std::move(chosen)](QAction* item) { chosen(item->data().toInt()); });
  return choices;
}

// The menu opens on its first item, which the screen reader reads at once:
// by the keyboard as by the mouse, the player hears where the menu begins.
void TableMenu::OpenAt(QPoint global_pos) {
  popup(global_pos);
  setActiveAction(actions().value(0));
}

}  // namespace zimbral
