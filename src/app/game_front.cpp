/*
 * Restores or minimises a table together with its visible dialogs, found by walking up the parents
 * of each top-level window.
 */
#include "app/game_front.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace zimbral {
namespace {

bool BelongsTo(const QWidget* window, const QWidget* table) {
  for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
    if (owner == table) return true;
  }
  return false;
}

// The windows open over `table`, the modal one the game waits on last.
QList<QWidget*> OpenDialogsOf(const QWidget* table) {
  QList<QWidget*> dialogs;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && BelongsTo(window, table)) dialogs << window;
  }
  // With no modal window the pointer is null, which the list never holds, so the order stays as it
  // was.
  if (QWidget* waited_on = QApplication::activeModalWidget(); dialogs.removeOne(waited_on)) {
    dialogs << waited_on;
  }
  return dialogs;
}

void RestoreAndRaise(QWidget* window) {
  // Clears only the minimised flag, so a maximised window stays maximised.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
}

}  // namespace

void BringGameToFront(QWidget* table) {
  RestoreAndRaise(table);
  QWidget* front = table;
  for (QWidget* dialog : OpenDialogsOf(table)) {
    RestoreAndRaise(dialog);
    // Ends as the last dialog raised, which is the modal one if it belongs to the table.
    front = dialog;
  }
  front->activateWindow();
}

void MinimiseDialogsOf(QWidget* table) {
  for (QWidget* dialog : OpenDialogsOf(table)) dialog->showMinimized();
}

}  // namespace zimbral
