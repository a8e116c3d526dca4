// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain message dialog: a caption, the text and one "OK" button, no icon,
// centred on the screen. The table window's hidden commands answer with it.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace zimbral {

class PlainMessageDialog : public QDialog {
  Q_OBJECT

 public:
  PlainMessageDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);

  // Shows `text` under `caption`; `closed` hears once the dialog is closed.
  static void Show(QWidget* parent, const QString& caption, const QString& text,
                   std::function<void()> closed);
};

}  // namespace zimbral
