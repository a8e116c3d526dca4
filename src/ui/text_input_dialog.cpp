// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_input_dialog.h"

#include "ui/accessible_views.h"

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
constexpr int kFieldWidth = 240;

// The button texts are literals, not standard buttons, so Qt's translations leave them alone. OK
// is the default button, so Enter in the field presses it. The roles lead to `accept` and
// `reject`, whose result is what `Ask` tests.
QDialogButtonBox* MakeButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(Qt::Horizontal, dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// `CustomizeWindowHint` drops the default title bar hints, so the title and the close button have
// to be named again.
TextInputDialog::TextInputDialog(const QString& caption, const QString& prompt,
                                 QLineEdit::EchoMode echo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      field_(new QLineEdit(this)) {
  setWindowTitle(caption);
  setFont(GameFont(FontFace::Sans, kFontPixels));

  // Typing and pasting both stop at 255 characters.
  field_->setMaxLength(kMaxLength);
  field_->setEchoMode(echo);
  PresentAnew(field_);
  field_->setMinimumWidth(kFieldWidth);

  auto* layout = new QVBoxLayout(this);
  // The layout holds the dialog at its size hint, so it can't be resized; the field's minimum
  // width keeps it from shrinking around a short prompt.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel(prompt, this);
  // Markup in a prompt shows as typed.
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(field_);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addWidget(MakeButtons(this));
  field_->setFocus();

  // The size has to be settled before centring, which depends on it.
  adjustSize();
  CenterOnScreen(this);
}

void TextInputDialog::Ask(QWidget* parent, const QString& caption, const QString& prompt,
                          QLineEdit::EchoMode echo, Typed typed) {
  auto* dialog = new TextInputDialog(caption, prompt, echo, parent);
  // `typed` is called on either result: OK on an empty field gives an empty string, any other
  // ending `nullopt`. The text is read from the dialog here, so the dialog must still exist when
  // the handler runs.
  OpenModalOnce(dialog, [dialog, typed = std::move(typed)](int result) {
    typed(result == QDialog::Accepted ? std::optional<QString>(dialog->text()) : std::nullopt);
  });
}

}  // namespace zimbral
