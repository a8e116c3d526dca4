// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/manilhas_dialog.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/accessible_views.h"
#include "ui/card_widget.h"
#include "ui/game_fonts.h"
#include "ui/icons.h"
#include "ui/mnemonic_keys.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"

namespace zimbral {
namespace {

constexpr int kFontPixels = 11;
constexpr int kBoxCaptionPixels = 13;
constexpr int kBoxWidth = 113;
constexpr int kBoxHeight = 145;
constexpr int kBoxTop = 8;
// Boxes 113 wide at a stride of 120 leave gaps of 7; the fourth spans 368 to 481, inside the
// dialog's 491.
constexpr int kBoxStride = 120;
constexpr QPoint kCardInBox(21, 30);
constexpr QRect kBevel(8, 160, 113, 41);
// Centred in kBevel, 17 pixels in at each side and 8 above and below, so the two rectangles must
// change together.
constexpr QRect kContinuar(25, 168, 79, 25);

// A captioned box holding one card; `index` counts from the left.
CardWidget* AddCardBox(const QString& caption, const char* card_name, int index, QWidget* dialog) {
  auto* box = new QGroupBox(caption, dialog);
  box->setGeometry(8 + index * kBoxStride, kBoxTop, kBoxWidth, kBoxHeight);
  box->setFont(GameFont(FontFace::Sans, kBoxCaptionPixels, QFont::Bold));
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);  // maroon
  palette.setColor(QPalette::Text, Qt::darkRed);
  box->setPalette(palette);
  auto* card = new CardWidget(box);
  card->setObjectName(QLatin1String(card_name));
  card->move(kCardInBox);
  // The box is not returned: Show reaches it as the card's parent.
  return card;
}

}  // namespace

ManilhasDialog::ManilhasDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      gato_(AddCardBox(QStringLiteral("Gato"), "Gato", 0, this)),
      copa_(AddCardBox(QStringLiteral("Copa"), "Copa", 1, this)),
      espa_(AddCardBox(QStringLiteral("Espadilha"), "Espa", 2, this)),
      mole_(AddCardBox(QStringLiteral("Mole"), "Mole", 3, this)) {
  setWindowTitle(QStringLiteral("Manilhas"));
  setFont(GameFont(FontFace::Sans, kFontPixels));
  setFixedSize(kWidth, kHeight);
  PlaceOnScreen(this, {kLeft, kTop});

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(kBevel);
  HideFromAssistiveTechnology(bevel);
  auto* proceed =
      new QPushButton(IconFor(QStringLiteral("walk")), QStringLiteral("&Continuar"), this);
  proceed->setObjectName(QStringLiteral("BitBtn1"));
  proceed->setGeometry(kContinuar);
  // PressButtonOfLetter acts only while a button has the focus, so this lets a plain C press
  // "&Continuar" from the start.
  proceed->setFocus();
  connect(proceed, &QPushButton::clicked, this, [this] { done(Closed); });
}

// Cards and boxes are paired by position alone: manilhas[0] goes under "Gato", manilhas[3] under
// "Mole". A caller that passes another order gets wrong captions, on screen and in the spoken
// text.
void ManilhasDialog::Show(const std::array<Card, 4>& manilhas, Answered answered) {
  const std::array<CardWidget*, 4> widgets{gato_, copa_, espa_, mole_};
  QStringList spoken;
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->Display(manilhas[i], CardLooks{}, true);
    // The cast holds because AddCardBox gives each card a QGroupBox as its parent.
    const auto* box = static_cast<const QGroupBox*>(widgets[i]->parentWidget());
    spoken << box->title() + QStringLiteral(": ") + widgets[i]->shownCard();
  }
  // A screen reader says the four manilhas as the dialog opens.
  setAccessibleDescription(spoken.join(QStringLiteral(". ")) + QStringLiteral("."));
  OpenModal(*this, [answered = std::move(answered)](int result) {
    // Closed equals QDialog::Rejected (0), so a plain reject() also answers Dismiss. Quit is 1,
    // the same number as QDialog::Accepted, so calling accept() on this dialog would answer Quit.
    answered(result == Quit ? ActionKind::Quit : ActionKind::Dismiss);
  });
}

void ManilhasDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc is caught before QDialog sees it, since the base class would reject() and the answer
    // would be Dismiss.
    done(Quit);
  } else if (!PressButtonOfLetter(this, event)) {
    // Keys that press no button by letter still go to QDialog, which makes Enter click the default
    // button.
    QDialog::keyPressEvent(event);
  }
}

}  // namespace zimbral
