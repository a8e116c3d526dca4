// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/back_design_menu.h"

#include <QActionGroup>
#include <QMenu>

namespace zimbral {

// Fills a popup menu from kBackMenu and shows it without blocking; the menu owns its actions,
// their group and the callback, so they go with it when it closes.
void OfferBackDesigns(const TableLooks& looks, QWidget* parent, QPoint global_pos,
                      std::function<void(int item)> chosen) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  auto* group = new QActionGroup(menu);
  for (int i = 0; i < static_cast<int>(kBackMenu.size()); ++i) {
    QAction* item = menu->addAction(QString::fromUtf8(kBackMenu[i].caption));
    // The item carries its index, which the handler below passes to `chosen`.
    item->setData(i);
    item->setCheckable(true);
    item->setChecked(i == looks.menu_checked);
    // The group is exclusive by default, so its items behave as one choice.
    group->addAction(item);
  }
  QObject::connect(menu, &QMenu::triggered, menu,
                   [chosen = std::move(chosen)](QAction* item) { chosen(item->data().toInt()); });
  menu->popup(global_pos);
}

}  // namespace zimbral
