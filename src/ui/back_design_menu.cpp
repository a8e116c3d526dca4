/*
 * Builds a popup menu from kBackMenu, runs it until the player chooses or dismisses it, and
 * returns the choice as an index.
 */
#include "ui/back_design_menu.h"

#include <QActionGroup>
#include <QMenu>

namespace zimbral {

std::optional<int> PickBackDesign(const TableState& state, QWidget* parent, QPoint global_pos) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("PopupMenu1"));
  auto* group = new QActionGroup(&menu);
  for (int i = 0; i < static_cast<int>(kBackMenu.size()); ++i) {
    QAction* item = menu.addAction(QString::fromUtf8(kBackMenu[i].caption));
    item->setData(i);
    item->setCheckable(true);
    item->setChecked(i == state.looks.menu_checked);
    group->addAction(item);
  }
  // A dismissed menu gives a null action, which must be tested before its data is read; index 0 is
  // a valid choice.
  const QAction* chosen = menu.exec(global_pos);
  if (!chosen) return std::nullopt;
  return chosen->data().toInt();
}

}  // namespace zimbral
