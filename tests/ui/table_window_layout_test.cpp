// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as laid out: the window's frame, every control at its place with
// its caption, which controls take clicks, and the buttons' tab order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "table_window_fixture.h"
#include "ui/raised_label.h"

namespace zimbral {
namespace {

using TableLayoutTest = TableWindowTest;

QString CaptionOf(QWidget* control) {
  if (auto* raised = qobject_cast<RaisedLabel*>(control)) return raised->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return {};
}

TEST_F(TableLayoutTest, WindowIsAFixedGreenTableInTheMiddleOfTheScreen) {
  Start();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zimbral"));
  EXPECT_EQ(window_.size(), QSize(507, 489));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  const QPoint centre = window_.screen()->availableGeometry().center();
  // Placed before it has a frame, the window is off centre by at most the frame's width.
  EXPECT_LE((window_.frameGeometry().center() - centre).manhattanLength(), 8);
  // A bare spot of the cloth, right of the caption "Cortesia".
  EXPECT_EQ(window_.grab().toImage().pixelColor(240, 430), QColor(0, 128, 0));
}

TEST_F(TableLayoutTest, EveryControlSitsAtItsPlaceWithItsCaption) {
  struct Place {
    const char* name;
    QRect geometry;
    const char* caption;  // null for the card views
  };
  const Place places[] = {
      {"EvLabel3D1", {75, 392, 108, 26}, "Zimbral "},
      {"EvLabel3D2", {96, 424, 70, 26}, "Cortesia"},
      {"EvLabel3D3", {32, 456, 193, 26}, "www.zimbral.example"},
      {"mCarta01", {16, 24, 71, 96}, nullptr},
      {"mCarta02", {93, 24, 71, 96}, nullptr},
      {"mCarta03", {171, 24, 71, 96}, nullptr},
      {"EvLabel3D4", {16, 0, 104, 22}, "Minhas Cartas"},
      {"sCarta01", {264, 24, 71, 96}, nullptr},
      {"sCarta02", {341, 24, 71, 96}, nullptr},
      {"sCarta03", {419, 24, 71, 96}, nullptr},
      {"EvLabel3D5", {264, 0, 90, 22}, "Suas Cartas"},
      {"Virada", {16, 153, 71, 96}, nullptr},
      {"EvLabel3D6", {16, 128, 41, 22}, "Corte"},
      {"EvLabel3D7", {104, 168, 90, 22}, "Computador"},
      {"EvLabel3D8", {104, 200, 39, 22}, "Você"},
      {"PrimeiraMinha", {265, 191, 25, 25}, ""},
      {"pMinha", {299, 156, 71, 96}, nullptr},
      {"pSua", {377, 156, 71, 96}, nullptr},
      {"PrimeiraSua", {458, 191, 25, 25}, ""},
      {"SegundaMinha", {265, 303, 25, 25}, ""},
      {"sMinha", {299, 268, 71, 96}, nullptr},
      {"sSua", {377, 268, 71, 96}, nullptr},
      {"SegundaSua", {458, 303, 25, 25}, ""},
      {"TerceiraMinha", {265, 415, 25, 25}, ""},
      {"tMinha", {299, 380, 71, 96}, nullptr},
      {"tSua", {377, 380, 71, 96}, nullptr},
      {"TerceiraSua", {458, 415, 25, 25}, ""},
      {"Label1", {292, 122, 12, 13}, "F2"},
      {"Label2", {372, 122, 12, 13}, "F3"},
      {"Label3", {448, 122, 12, 13}, "F4"},
      {"Label4", {45, 252, 12, 13}, "F5"},
      {"Label5", {167, 271, 12, 13}, "F6"},
      {"Label6", {213, 318, 12, 13}, "F7"},
      {"Label7", {213, 355, 12, 13}, "F8"},
      {"Button2", {91, 268, 72, 21}, "Sobre"},
      {"BtTruco", {48, 306, 161, 36}, "Truco"},
      {"BtCorrer", {48, 345, 161, 36}, "Correr"},
  };
  Start();
  for (const Place& place : places) {
    QWidget* control = Control(place.name);
    ASSERT_NE(control, nullptr);
    if (qobject_cast<RaisedLabel*>(control)) {
      // The 3-D captions size themselves to their text.
      EXPECT_EQ(control->pos(), place.geometry.topLeft()) << place.name;
      EXPECT_EQ(control->size(), control->sizeHint()) << place.name;
    } else {
      EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
    if (place.caption) {
      EXPECT_EQ(CaptionOf(control), QString::fromUtf8(place.caption)) << place.name;
    }
  }
  // The score labels start at their place and fit their text.
  for (const char* name : {"LblEu", "LblVoce"}) {
    auto* score = Control<QLabel>(name);
    EXPECT_EQ(score->text(), QStringLiteral("0")) << name;
    EXPECT_EQ(score->size(), score->sizeHint()) << name;
  }
  EXPECT_EQ(Control(("LblEu"))->pos(), QPoint(209, 172));
  EXPECT_EQ(Control(("LblVoce"))->pos(), QPoint(209, 202));
}

// How many pixels a widget puts down, text and relief, drawn at `size` on a
// screen of pixel ratio `ratio`, with room around it and no background.
int InkPixels(QWidget& widget, QSize size, qreal ratio) {
  const QSize old_size = widget.size();
  widget.resize(size);
  QImage image((size + QSize(20, 20)) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  widget.resize(old_size);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
  }
  return ink;
}

// Nothing of a 3-D caption is cut off, at any scale: at its own size it puts
// down all the ink it puts down with room to spare.
TEST_F(TableLayoutTest, EveryCaptionShowsAllOfItsTextAtEveryScale) {
  Start();
  const QList<RaisedLabel*> captions = window_.findChildren<RaisedLabel*>();
  ASSERT_EQ(captions.size(), 8);
  for (RaisedLabel* caption : captions) {
    for (qreal ratio : {1.0, 1.5, 2.0}) {
      EXPECT_EQ(InkPixels(*caption, caption->size(), ratio),
                InkPixels(*caption, caption->size() + QSize(20, 20), ratio))
          << caption->text().toStdString() << " at " << ratio;
    }
  }
}

// How many pixels of `widget` are near `colour`: the ink of a caption in it.
int PixelsNear(QWidget* widget, const QColor& colour) {
  const QImage image = widget->grab().toImage();
  int near = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      near += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                          std::abs(pixel.blue() - colour.blue()) <=
                      40
                  ? 1
                  : 0;
    }
  }
  return near;
}

// Whether the player may call or run shows at a glance: Truco in navy and
// Correr in maroon while they take a click, greyed as any button is once
// they do not.
TEST_F(TableLayoutTest, TrucoAndCorrerShowTheirColoursOnlyWhileTheyTakeClicks) {
  Start();
  const std::pair<const char*, QColor> buttons[] = {{"BtTruco", QColor(0, 0, 128)},
                                                    {"BtCorrer", QColor(128, 0, 0)}};
  for (const auto& [name, colour] : buttons) {
    auto* button = Control<QPushButton>(name);
    ASSERT_TRUE(button->isEnabled()) << name;
    EXPECT_GT(PixelsNear(button, colour), 20) << name;
    button->setEnabled(false);
    EXPECT_EQ(PixelsNear(button, colour), 0) << name;
    button->setEnabled(true);
  }
}

TEST_F(TableLayoutTest, ThePointerBecomesAHandOverWhatTakesClicks) {
  Start();
  for (const char* name :
       {"mCarta01", "mCarta02", "mCarta03", "sCarta01", "sCarta02", "sCarta03", "Virada",
        "PrimeiraMinha", "SegundaSua", "Button2", "BtTruco", "BtCorrer"}) {
    EXPECT_EQ(Control(name)->cursor().shape(), Qt::PointingHandCursor) << name;
  }
  for (const char* name : {"pMinha", "tSua", "LblEu", "EvLabel3D1", "Label1"}) {
    EXPECT_NE(Control(name)->cursor().shape(), Qt::PointingHandCursor) << name;
  }
}

TEST_F(TableLayoutTest, TheFirstDealShowsTheHandsAndTheViraWithAnEmptyTable) {
  Rig(kFirstHand);
  Start();
  const std::pair<const char*, const char*> shown[] = {
      {"sCarta01", "S1"},     {"sCarta02", "C4"},     {"sCarta03", "H5"}, {"mCarta01", "CASTLE"},
      {"mCarta02", "CASTLE"}, {"mCarta03", "CASTLE"}, {"Virada", "S7"},   {"pMinha", "hidden"},
      {"pSua", "hidden"},     {"sMinha", "hidden"},   {"sSua", "hidden"}, {"tMinha", "hidden"},
      {"tSua", "hidden"},
  };
  for (const auto& [name, image] : shown) EXPECT_EQ(Shown(name), QLatin1String(image)) << name;
  for (const char* marker : {"PrimeiraMinha", "SegundaMinha", "TerceiraMinha", "PrimeiraSua",
                             "SegundaSua", "TerceiraSua"}) {
    EXPECT_FALSE(Control(marker)->isVisible()) << marker;
  }
  EXPECT_TRUE(Control("BtTruco")->isEnabled());
  EXPECT_TRUE(Control("BtCorrer")->isEnabled());
}

// The player's cards and the vira take the focus too, so a player who
// listens can go over the hand with Tab; "Sobre" has it first.
TEST_F(TableLayoutTest, ButtonsThenCardsAndViraTakeTheFocusInTabOrderSobreFirst) {
  Start();
  EXPECT_EQ(QApplication::focusWidget(), Control("Button2"));
  for (const char* next :
       {"BtTruco", "BtCorrer", "sCarta01", "sCarta02", "sCarta03", "Virada", "Button2"}) {
    Type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(next)) << next;
  }
}

}  // namespace
}  // namespace zimbral
