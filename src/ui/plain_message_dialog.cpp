// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plain_message_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/game_fonts.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"

namespace zimbral {
namespace {

constexpr int kFontPixels = 11;
constexpr int kMinimumWidth = 160;

}  // namespace

PlainMessageDialog::PlainMessageDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  // The caption is the program's title, and a screen reader names the box
  // by it, whatever the table's own title says.
  setWindowTitle(caption);
  // A screen reader that reads the dialog before its label shows still
  // finds the text here.
  setAccessibleDescription(text);
  setFont(GameFont(FontFace::Sans, kFontPixels));
  setMinimumWidth(kMinimumWidth);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->setCenterButtons(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  adjustSize();
  CenterOnScreen(this);
}

void PlainMessageDialog::Show(QWidget* parent, const QString& caption, const QString& text,
                              std::function<void()> closed) {
  OpenModalOnce(new PlainMessageDialog(caption, text, parent),
                [closed = std::move(closed)](int) { closed(); });
}

}  // namespace zimbral
