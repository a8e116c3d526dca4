// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/score_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/accessible_views.h"
#include "ui/game_fonts.h"
#include "ui/icons.h"
#include "ui/mnemonic_keys.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"
#include "ui/table_layout.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {

// Builds one form and reuses it for two kinds of message. AskPlayAgain and Tell both go through
// Ask, which sets up the labels, buttons and focus and then opens the dialog modal. A button or
// key ends it through done() with a code, which the callback given to OpenModal turns into the
// ActionKind the caller hears. As the widgets outlive each showing, whatever one showing changes
// has to be set again for the next.
constexpr int kFontPixels = 11;
constexpr int kTextPixels = 32;
constexpr QRect kTextBox(1, 1, 355, 39);
// The rows do not touch: the text ends at 1 + 39 = 40, this line runs from 42 to 66 and the
// buttons from 73 to 98, in a height of 103.
constexpr QRect kWinnerBox(1, 42, 355, 24);
constexpr int kWinnerPixels = 15;
constexpr int kButtonTop = 73;
constexpr int kButtonWidth = 79;
constexpr int kButtonHeight = 25;

QPushButton* MakeButton(const char* icon, const QString& caption, const char* name, int left,
                        QWidget* panel) {
  auto* button = new QPushButton(IconFor(QLatin1String(icon)), caption, panel);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
  return button;
}

QLabel* MakeTextLabel(QWidget* panel) {
  auto* label = new QLabel(panel);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(kTextBox);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->setFont(GameFont(FontFace::Display, kTextPixels));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::darkGreen);  // #008000
  label->setPalette(palette);
  return label;
}

QLabel* MakeWinnerLabel(QWidget* panel) {
  auto* label = new QLabel(panel);
  label->setObjectName(QStringLiteral("LblVencedor"));
  label->setGeometry(kWinnerBox);
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  label->setFont(GameFont(FontFace::Sans, kWinnerPixels, QFont::Bold));
  // A screen reader has just said who won, with the game's end: the
  // dialog reads as the question alone.
  HideFromAssistiveTechnology(label);
  return label;
}

// The switch has no default, so a compiler that checks enum switches can point here when a Winner
// is added. Unsaid gives an empty line, whose label ShowFormFor also hides.
QString WinnerLine(ScoreDialog::Winner winner) {
  switch (winner) {
    case ScoreDialog::Winner::Player: return QStringLiteral("Você venceu o jogo!");
    case ScoreDialog::Winner::Computer: return QStringLiteral("O computador venceu o jogo.");
    case ScoreDialog::Winner::Unsaid: break;
  }
  return {};
}

}  // namespace

ScoreDialog::ScoreDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
  setWindowTitle(QString::fromLatin1(kWebAddress));
  setFont(GameFont(FontFace::Sans, kFontPixels));
  setFixedSize(kWidth, kHeight);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(rect());
  panel->setAccessibleName(QStringLiteral("Fim do jogo"));
  text_ = MakeTextLabel(panel);
  winner_ = MakeWinnerLabel(panel);
  // Made in tab order.
  proceed_ = MakeButton("walk", QStringLiteral("&Continuar"), "BtnContinua", 271, panel);
  // Sim and Não are centred as a pair: 92 pixels lie left of Sim, and Não ends at 186 + 79 = 265,
  // 92 short of the width of 357.
  yes_ = MakeButton("arrow", QStringLiteral("&Sim"), "BtnSim", 92, panel);
  no_ = MakeButton("door", QStringLiteral("&Não"), "BtnNao", 186, panel);
  connect(proceed_, &QPushButton::clicked, this, [this] { done(KeepText); });
  // Sim ends with the same code as Continuar, so the caller hears Accept from either.
  connect(yes_, &QPushButton::clicked, this, [this] { done(KeepText); });
  connect(no_, &QPushButton::clicked, this, [this] { done(ClearText); });

  PlaceOverOwner(this, kDialogSpot);
}

void ScoreDialog::AskPlayAgain(Answered answered, Winner winner) {
  Ask(QString::fromUtf8(CaptionOf(DialogId::PlayAgain)), true, winner, std::move(answered));
}

// Passing Unsaid hides the winner's line that an earlier question may have left showing.
void ScoreDialog::Tell(const QString& text, Answered answered) {
  Ask(text, false, Winner::Unsaid, std::move(answered));
}

// Sets the visibility of every button and of the winner's line on each call, both ways, because
// the last showing may have used the other form. The focus goes last, to a button that this form
// shows.
void ScoreDialog::ShowFormFor(const QString& text, bool asks_play_again, Winner winner) {
  proceed_->setVisible(!asks_play_again);
  yes_->setVisible(asks_play_again);
  no_->setVisible(asks_play_again);
  text_->setText(text);
  winner_->setText(WinnerLine(winner));
  winner_->setVisible(winner != Winner::Unsaid);
  // The caption is the web address: the question is read with it.
  setAccessibleDescription(text);
  (asks_play_again ? yes_ : proceed_)->setFocus();
}

// The form is set before the dialog opens, so it appears complete. OpenModal connects the callback
// for a single closing; without that, a reused dialog would call the callbacks of earlier showings
// again.
void ScoreDialog::Ask(const QString& text, bool asks_play_again, Winner winner, Answered answered) {
  ShowFormFor(text, asks_play_again, winner);
  OpenModal(*this, [answered = std::move(answered)](int result) {
    switch (result) {
      case KeepText: return answered(ActionKind::Accept);
      case ClearText: return answered(ActionKind::Refuse);
      case Quit: return answered(ActionKind::Quit);
      // NoAnswer ends here: a dialog closed by a plain reject() counts as Dismiss, which is
      // neither a Não nor a request to quit.
      default: return answered(ActionKind::Dismiss);
    }
  });
}

// A focused button takes Enter itself; the dialog sees it only when none does.
void ScoreDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Handled here because QDialog would reject on Escape, and the caller would hear Dismiss
    // instead of Quit.
    case Qt::Key_Escape: done(Quit); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: done(KeepText); break;
    default:
      if (!PressButtonOfLetter(this, event)) QDialog::keyPressEvent(event);
  }
}

}  // namespace zimbral
