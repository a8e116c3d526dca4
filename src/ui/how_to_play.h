// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Como jogar": the rules of the game in short sections, with card pictures
// the table's own card views draw, and the keys of the table. It scrolls
// when small, and Esc closes it. By ear, each section is a heading Tab stops
// at, read with its text, and the keys are a table, one key a row.
#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace zimbral {

class HowToPlay : public QDialog {
  Q_OBJECT

 public:
  explicit HowToPlay(QWidget* parent = nullptr);

  // The text of the rules and of the keys, as the window shows it.
  QString Text() const;

 protected:
  // Each showing opens at the first heading: the screen reader reads that
  // section, not the whole page.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* first_heading_ = nullptr;
  QScrollArea* scroll_ = nullptr;
};

}  // namespace zimbral
