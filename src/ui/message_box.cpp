// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/accessible_views.h"
#include "ui/game_fonts.h"
#include "ui/icons.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"

namespace zimbral {
namespace {

constexpr int kFontPixels = 11;
constexpr int kIconSide = 32;  // the size of the platform's message icons

// "|" marks where a message goes on to a new line.
QString WithLineBreaks(QString text) { return text.replace(QLatin1Char('|'), QLatin1Char('\n')); }

// The warning picture, drawn for the screen's pixel ratio so that it stays
// sharp at any scale.
QLabel* MakeIcon(QWidget* parent) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(QStringLiteral("warningIcon"));
  // The size is in logical pixels: at a ratio of 2 the picture is drawn with 64 by 64 device
  // pixels.
  icon->setPixmap(IconPixmap(QStringLiteral("warning"), QSize(kIconSide, kIconSide),
                             parent->devicePixelRatioF()));
  HideFromAssistiveTechnology(icon);  // the caption already says "Atenção"
  return icon;
}

QLabel* MakeText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(WithLineBreaks(text), parent);
  label->setObjectName(QStringLiteral("messageText"));
  // Plain text keeps the line breaks and shows characters such as "<" as they are, where rich text
  // would read them as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* MakeOkButton(QWidget* parent) {
  auto* button = new QPushButton(IconFor(QStringLiteral("check")), QStringLiteral("&OK"), parent);
  button->setFixedSize(MessageBox::kButtonWidth, MessageBox::kButtonHeight);
  // As the default button it answers Enter.
  button->setDefault(true);
  return button;
}

}  // namespace

MessageBox::MessageBox(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Atenção"));
  setFont(GameFont(FontFace::Sans, kFontPixels));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kMargin);
  // Ties the dialog to the layout's size hint, so a longer message makes a larger box and the
  // player cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(MakeIcon(this), 0, 0, Qt::AlignTop);
  layout->addWidget(MakeText(text, this), 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  QPushButton* ok = MakeOkButton(this);
  // Spans both columns, so the button is centred under the picture and text together.
  layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The size must be settled before centring, which would otherwise work from a size the dialog
  // does not keep.
  adjustSize();
  CenterOnScreen(this);
}

void MessageBox::Show(QWidget* parent, const QString& text, std::function<void()> closed,
                      const QString& description) {
  auto* box = new MessageBox(text, parent);
  if (!description.isEmpty()) {
    // A screen reader reads a dialog's text by its name: the description
    // goes with it.
    box->setAccessibleDescription(description);
    auto* label = box->findChild<QLabel*>(QStringLiteral("messageText"));
    label->setAccessibleName(label->text() + QStringLiteral(": ") + description);
  }
  OpenModalOnce(box, [closed = std::move(closed)](int) { closed(); });
}

}  // namespace zimbral
