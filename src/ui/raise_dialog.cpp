// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/raise_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>

#include "ui/blinking_label.h"
#include "ui/game_fonts.h"
#include "ui/mnemonic_keys.h"
#include "ui/modal_run.h"
#include "ui/screen_placement.h"
#include "ui/table_layout.h"

namespace zimbral {
namespace {

// What sets the three dialogs apart.
struct RaiseLayout {
  // Becomes the window title and, through it, the name a screen reader gets for the spaced-out
  // title.
  const char* caption;
  const char* title;
  // In the dialog's own coordinates. Each box is centred on the 229-pixel width to within half a
  // pixel, as in 51 + 127 / 2 = 114.5.
  QRect title_box;
  int panel_height;
  int button_top;  // inside the panel
  const char* raise_caption;
  const char* offer;  // read out to assistive technology with the title
};

// In the order of RaiseOffer.
constexpr RaiseLayout kLayouts[] = {
    {.caption = "Truco",
     .title = "T R U C O ",
     .title_box = QRect(30, 8, 169, 37),
     .panel_height = 44,
     .button_top = 10,
     .raise_caption = "&Seis",
     .offer = "Eu peço truco: aceitando, a mão vale 3 pontos."},
    {.caption = "Seis",
     .title = "S E I S",
     .title_box = QRect(61, 8, 106, 37),
     .panel_height = 41,
     .button_top = 8,
     .raise_caption = "&Nove",
     .offer = "Eu peço seis: aceitando, a mão vale 6 pontos."},
    {.caption = "Nove",
     .title = "N O V E",
     .title_box = QRect(51, 8, 127, 37),
     .panel_height = 41,
     .button_top = 8,
     .raise_caption = "&Doze",
     .offer = "Eu peço nove: aceitando, a mão vale 9 pontos."},
};

// The enumerator's value is the index, so a RaiseOffer added or moved needs its row at the same
// place in kLayouts.
const RaiseLayout& LayoutOf(RaiseOffer offer) { return kLayouts[static_cast<int>(offer)]; }

constexpr int kFontPixels = 11;
constexpr int kTitlePixels = 32;
constexpr int kButtonWidth = 61;
constexpr int kButtonHeight = 25;
// The lefts count from the panel's edge and leave 13 pixels between buttons (10 + 61 = 71, then
// 84) and 10 at either end (158 + 61 = 219 of 229).
constexpr int kVenhaLeft = 10;
constexpr int kRaiseLeft = 84;
constexpr int kCorrerLeft = 158;

// The panel becomes the button's parent, so it owns the button, and left and top count from the
// panel's corner, not the dialog's.
QPushButton* MakeButton(const QString& caption, const char* name, int left, int top,
                        QWidget* panel) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(left, top, kButtonWidth, kButtonHeight);
  button->setFont(GameFont(FontFace::Sans, kFontPixels, QFont::Bold));
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, Qt::darkRed);  // maroon
  button->setPalette(palette);
  return button;
}

}  // namespace

// The window flags leave out the close button, which is what makes OpenModal draw the dialog's own
// caption. Child widgets have fixed places and no layout, so a change of size or font here moves
// nothing along with it.
RaiseDialog::RaiseDialog(RaiseOffer offer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
  const RaiseLayout& layout = LayoutOf(offer);
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(GameFont(FontFace::Sans, kFontPixels));
  setFixedSize(kWidth, kHeight);

  auto* title = new BlinkingLabel(QString::fromUtf8(layout.title), this);
  title->setObjectName(QStringLiteral("DRLabel1"));
  title->setFont(GameFont(FontFace::Sans, kTitlePixels, QFont::Bold));
  title->setGeometry(layout.title_box);
  title->StartBlinking();
  // Read as the word it spells out, with the offer it makes.
  title->setAccessibleName(windowTitle());
  title->setAccessibleDescription(QString::fromUtf8(layout.offer));
  setAccessibleDescription(QString::fromUtf8(layout.offer));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The panel hangs from the bottom edge: for truco it starts at 100 - 44 = 56, which puts the
  // buttons at 56 + 10 = 66.
  panel->setGeometry(0, kHeight - layout.panel_height, kWidth, layout.panel_height);

  // Made in tab order: the raise first, so that it has the focus on opening.
  const int top = layout.button_top;
  // The object name stays BtSeis in all three dialogs, though the caption reads Seis, Nove or
  // Doze.
  QPushButton* raise =
      MakeButton(QString::fromUtf8(layout.raise_caption), "BtSeis", kRaiseLeft, top, panel);
  QPushButton* correr = MakeButton(QStringLiteral("&Correr"), "BtCorrer", kCorrerLeft, top, panel);
  QPushButton* venha = MakeButton(QStringLiteral("&Venha"), "BtOk", kVenhaLeft, top, panel);
  connect(raise, &QPushButton::clicked, this, [this] { done(Raise); });
  connect(correr, &QPushButton::clicked, this, [this] { done(Correr); });
  connect(venha, &QPushButton::clicked, this, [this] { done(Venha); });
  raise->setFocus();
  // The raise is the dialog's default button: the frame that says what
  // Enter does comes back to it whenever no other button has the focus.
  raise->setDefault(true);

  PlaceOverOwner(this, kDialogSpot);
}

// Turns the code given to done() into the player's answer. NoAnswer equals QDialog::Rejected, so a
// plain reject() lands in the default and is told as Dismiss, not as a refusal.
ActionKind RaiseDialog::AnswerOf(int result) {
  switch (result) {
    case Venha: return ActionKind::Accept;
    case Raise: return ActionKind::Raise;
    case Correr: return ActionKind::Refuse;
    case Quit: return ActionKind::Quit;
    default: return ActionKind::Dismiss;
  }
}

// Returns before the player has answered. The callback keeps its own copy of what it needs and
// AnswerOf is static, so nothing in it depends on the dialog, which destroys itself after closing.
void RaiseDialog::Ask(QWidget* parent, RaiseOffer offer, Answered answered) {
  OpenModalOnce(new RaiseDialog(offer, parent),
                [answered = std::move(answered)](int result) { answered(AnswerOf(result)); });
}

// Escape is taken before QDialog sees it, as the base class would reject the dialog and the answer
// would be Dismiss instead of Quit. Keys that press no button by their letter go on to QDialog,
// where Enter clicks the default button.
void RaiseDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(Quit);
  } else if (!PressButtonOfLetter(this, event)) {
    QDialog::keyPressEvent(event);
  }
}

}  // namespace zimbral
