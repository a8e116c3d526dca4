// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zimbral {

// Coming back to a window from one of its own dialogs is not news to a
// screen reader's user: the window was read when it came up, and Orca
// would read its name and description again (seconds of speech) after
// every message box. This keeps the activation that follows such a dialog
// from the accessibility bridge: the widgets still get it, as an event
// sent by the program rather than by the window system, which the bridge
// leaves alone, and the screen reader says only the control that has the
// focus. Any other activation (coming back from another program) is told
// as before.
class QuietReturn : public QObject {
 public:
  explicit QuietReturn(QWidget* window);

  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  bool IsOwnDialog(QObject* target) const;
  // The bridge filters the application's events too; the filter installed
  // last runs first, so this one goes to the front after the bridge came.
  void GoFirst();

  QPointer<QWidget> window_;
  bool from_dialog_ = false;
};

}  // namespace zimbral
