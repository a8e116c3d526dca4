// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "game/card.h"
#include "ui/blinking_label.h"
#include "ui/card_widget.h"
#include "ui/game_fonts.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {

// Lays out a small fixed-size window by hand, in pixels: a raised panel with a card view on the
// left and a sunken panel with centred text on the right. The helpers give each widget its dialog
// or panel as parent, so Qt destroys them all along with the dialog. Show opens a new dialog
// through OpenModalOnce and passes on the news of its closing.
constexpr int kFontPixels = 11;
constexpr int kHeadlinePixels = 13;
constexpr int kSevenOfClubs = 7;

QFrame* MakePanel(QFrame::Shadow shadow, const QRect& geometry, QWidget* dialog) {
  auto* panel = new QFrame(dialog);
  panel->setFrameStyle(QFrame::Panel | shadow);
  // Geometry counts from the parent's corner: a headline at x 48 in the panel at x 118 stands at x
  // 166 in the dialog.
  panel->setGeometry(geometry);
  return panel;
}

void AddCard(QWidget* panel) {
  auto* card = new CardWidget(panel);
  card->setObjectName(QStringLiteral("Card1"));
  card->move(11, 13);
  card->Display(Card{kSevenOfClubs, Suit::Clubs}, CardLooks{}, true);
}

// A still (not blinking) title line in bold blue.
void AddHeadline(const QString& text, const QRect& geometry, QWidget* panel) {
  auto* label = new BlinkingLabel(text, panel);
  label->setFont(GameFont(FontFace::Sans, kHeadlinePixels, QFont::Bold));
  label->setColor(Qt::blue);
  label->setGeometry(geometry);
}

void AddLine(const QString& text, const QRect& geometry, QFont::Weight weight, QWidget* panel) {
  auto* label = new QLabel(text, panel);
  label->setFont(GameFont(FontFace::Sans, kFontPixels, weight));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(geometry);
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Zimbral"));
  setFont(GameFont(FontFace::Sans, kFontPixels));
  // The panels' places are fixed numbers that fit this size: the right one ends at 118 + 217 = 335
  // of 350, so a new width or height means moving them too.
  setFixedSize(kWidth, kHeight);

  QFrame* picture = MakePanel(QFrame::Raised, QRect(14, 9, 93, 122), this);
  picture->setAccessibleName(QStringLiteral("Ilustração"));
  AddCard(picture);
  QFrame* words = MakePanel(QFrame::Sunken, QRect(118, 9, 217, 122), this);
  words->setAccessibleName(QStringLiteral("Sobre o Zimbral"));
  AddHeadline(QStringLiteral("Zimbral V.1.0"), QRect(48, 26, 122, 16), words);
  AddHeadline(QStringLiteral("Feito pela equipe Zimbral"), QRect(9, 50, 200, 16), words);
  AddLine(QString::fromLatin1(kWebAddress), QRect(44, 90, 129, 13), QFont::Bold, words);
  AddLine(QStringLiteral("Campinas - SP"), QRect(55, 105, 107, 13), QFont::Normal, words);

  // Comes after the size is set, which centring depends on.
  CenterOnScreen(this);
}

void AboutDialog::Show(QWidget* parent, std::function<void()> closed) {
  // The dialog's result is dropped, so `closed` hears the same call however the dialog was closed.
  OpenModalOnce(new AboutDialog(parent), [closed = std::move(closed)](int) { closed(); });
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Esc accepts here, where QDialog by itself would reject.
    case Qt::Key_Escape: accept(); break;
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace zimbral
