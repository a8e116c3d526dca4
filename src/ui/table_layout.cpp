// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_layout.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/card_widget.h"
#include "ui/focus_ring.h"
#include "ui/game_fonts.h"
#include "ui/raised_label.h"
#include "ui/round_marker.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {

const QColor kCaptionGrey(128, 128, 128);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

constexpr int kTableFontPixels = 11;
constexpr int kBigCaptionPixels = 19;
constexpr int kCaptionPixels = 16;
constexpr int kScorePixels = 19;
constexpr int kBigButtonPixels = 19;
constexpr int kSobrePixels = 11;
constexpr int kMarkerSide = 25;
constexpr int kMarkerPictureSide = 19;
constexpr int kRoundStep = 112;  // from one round's row of the table to the next

enum class Relief { Raised, Engraved };

// A grey 3-D caption: white over black stands out, black over white is cut in.
// It sits at `at` and sizes itself to its text.
void AddCaption(QWidget* window, const char* name, const QString& text, QPoint at, int pixel_size,
                Relief relief) {
  auto* label = new RaisedLabel(text, GameFont(FontFace::Sans, pixel_size), window);
  label->setObjectName(QLatin1String(name));
  label->setTextColor(kCaptionGrey);
  label->setHighlightColor(relief == Relief::Raised ? Qt::white : Qt::black);
  label->setShadowColor(relief == Relief::Raised ? Qt::black : Qt::white);
  label->move(at);
}

CardWidget* AddCard(QWidget* window, const char* name, QPoint at) {
  auto* card = new CardWidget(window);
  card->setObjectName(QLatin1String(name));
  card->move(at);
  return card;
}

// A card the player clicks: the pointer turns into a pointing hand over it.
CardWidget* AddClickableCard(QWidget* window, const char* name, QPoint at) {
  CardWidget* card = AddCard(window, name, at);
  card->setCursor(Qt::PointingHandCursor);
  return card;
}

std::array<CardWidget*, 3> AddHand(QWidget* window, const std::array<const char*, 3>& names,
                                   const std::array<QPoint, 3>& places) {
  std::array<CardWidget*, 3> hand{};
  for (std::size_t k = 0; k < hand.size(); ++k) {
    hand[k] = AddClickableCard(window, names[k], places[k]);
  }
  return hand;
}

// A round marker takes clicks but never the focus, and waits hidden until
// the round it marks is won.
QToolButton* AddMarker(QWidget* window, const char* name, QPoint at, const char* picture) {
  auto* marker = new RoundMarker(QLatin1String(picture), window);
  marker->setObjectName(QLatin1String(name));
  marker->setGeometry(QRect(at, QSize(kMarkerSide, kMarkerSide)));
  marker->setIconSize(QSize(kMarkerPictureSide, kMarkerPictureSide));
  marker->setFocusPolicy(Qt::NoFocus);
  marker->setCursor(Qt::PointingHandCursor);
  marker->hide();
  return marker;
}

QLabel* AddScore(QWidget* window, const char* name, QPoint at) {
  auto* label = new QLabel(QStringLiteral("0"), window);
  label->setObjectName(QLatin1String(name));
  label->setFont(GameFont(FontFace::Serif, kScorePixels, QFont::Bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kMaroon);
  label->setPalette(palette);
  label->move(at);
  label->adjustSize();
  return label;
}

// The small black hints that name the key of the control beside them.
void AddKeyHints(QWidget* window) {
  struct Hint {
    const char* name;
    const char* text;
    QPoint at;
  };
  static constexpr Hint kHints[] = {
      {"Label1", "F2", {292, 122}}, {"Label2", "F3", {372, 122}}, {"Label3", "F4", {448, 122}},
      {"Label4", "F5", {45, 252}},  {"Label5", "F6", {167, 271}}, {"Label6", "F7", {213, 318}},
      {"Label7", "F8", {213, 355}},
  };
  for (const Hint& hint : kHints) {
    auto* label = new QLabel(QLatin1String(hint.text), window);
    label->setObjectName(QLatin1String(hint.name));
    label->setGeometry(QRect(hint.at, QSize(12, 13)));
  }
}

QPushButton* AddButton(QWidget* window, const char* name, const QString& text,
                       const QRect& geometry, const QFont& font) {
  auto* button = new RingedButton(text, window);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  button->setFont(font);
  button->setCursor(Qt::PointingHandCursor);
  // A click leaves the keyboard where it was: only Tab brings it to a button,
  // and only Space presses it. Enter is no key of the table's.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QPushButton* AddBigButton(QWidget* window, const char* name, const QString& text,
                          const QRect& geometry, const QColor& color) {
  QPushButton* button =
      AddButton(window, name, text, geometry, GameFont(FontFace::Display, kBigButtonPixels));
  // In its colour while it may be pressed; switched off it greys as any
  // button does, so the player sees at once that it may not.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Active, QPalette::ButtonText, color);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
  button->setPalette(palette);
  return button;
}

}  // namespace

TableControls BuildTable(QWidget* window) {
  TableControls table{};
  // The table's own font first, so no control measures itself in another.
  window->setFont(GameFont(FontFace::Sans, kTableFontPixels));
  AddCaption(window, "EvLabel3D1", QStringLiteral("Zimbral "), {75, 392}, kBigCaptionPixels,
             Relief::Raised);
  AddCaption(window, "EvLabel3D2", QStringLiteral("Cortesia"), {96, 424}, kBigCaptionPixels,
             Relief::Raised);
  AddCaption(window, "EvLabel3D3", QString::fromUtf8(kWebAddress), {32, 456}, kBigCaptionPixels,
             Relief::Raised);
  table.comp_hand = AddHand(window, {"mCarta01", "mCarta02", "mCarta03"},
                            {QPoint(16, 24), QPoint(93, 24), QPoint(171, 24)});
  AddCaption(window, "EvLabel3D4", QStringLiteral("Minhas Cartas"), {16, 0}, kCaptionPixels,
             Relief::Raised);
  table.player_hand = AddHand(window, {"sCarta01", "sCarta02", "sCarta03"},
                              {QPoint(264, 24), QPoint(341, 24), QPoint(419, 24)});
  AddCaption(window, "EvLabel3D5", QStringLiteral("Suas Cartas"), {264, 0}, kCaptionPixels,
             Relief::Raised);
  table.virada = AddClickableCard(window, "Virada", {16, 153});
  AddCaption(window, "EvLabel3D6", QStringLiteral("Corte"), {16, 128}, kCaptionPixels,
             Relief::Engraved);
  table.lbl_eu = AddScore(window, "LblEu", {209, 172});
  table.lbl_voce = AddScore(window, "LblVoce", {209, 202});
  AddCaption(window, "EvLabel3D7", QStringLiteral("Computador"), {104, 168}, kCaptionPixels,
             Relief::Raised);
  AddCaption(window, "EvLabel3D8", QStringLiteral("Você"), {104, 200}, kCaptionPixels,
             Relief::Engraved);

  // Each round's row: the computer's marker pointing right at its card, the
  // two cards, the player's marker pointing left at the user's card.
  static constexpr std::array<std::array<const char*, 4>, 3> kRows{{
      {"PrimeiraMinha", "pMinha", "pSua", "PrimeiraSua"},
      {"SegundaMinha", "sMinha", "sSua", "SegundaSua"},
      {"TerceiraMinha", "tMinha", "tSua", "TerceiraSua"},
  }};
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    const int step = static_cast<int>(r) * kRoundStep;
    table.comp_markers[r] = AddMarker(window, kRows[r][0], {265, 191 + step}, "hand-right");
    table.comp_slots[r] = AddCard(window, kRows[r][1], {299, 156 + step});
    table.player_slots[r] = AddCard(window, kRows[r][2], {377, 156 + step});
    table.player_markers[r] = AddMarker(window, kRows[r][3], {458, 191 + step}, "hand-left");
  }

  AddKeyHints(window);
  table.button2 = AddButton(window, "Button2", QStringLiteral("Sobre"), {91, 268, 72, 21},
                            GameFont(FontFace::Sans, kSobrePixels, QFont::Bold));
  table.bt_truco =
      AddBigButton(window, "BtTruco", QStringLiteral("Truco"), {48, 306, 161, 36}, kNavy);
  table.bt_correr =
      AddBigButton(window, "BtCorrer", QStringLiteral("Correr"), {48, 345, 161, 36}, kMaroon);
  QWidget::setTabOrder(table.button2, table.bt_truco);
  QWidget::setTabOrder(table.bt_truco, table.bt_correr);
  return table;
}

}  // namespace zimbral
