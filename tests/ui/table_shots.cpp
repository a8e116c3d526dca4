// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// table-shots OUT_DIR: plays the table on rigged deals and saves pictures of
// it for looking it over by eye: table-start.png at the first deal,
// table-in-play.png in the middle of the second hand, with cards on the
// table, a round marker and the computer's three points, and
// table-truco-taken.png once the computer has taken the player's truco, with
// Truco greyed until the computer raises.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "default_password_in_the_clear.h"
#include "picture_files.h"
#include "rigged_deals.h"
#include "ui/card_widget.h"
#include "ui/table_window.h"

namespace {

using namespace zimbral;

// Takes the computer's raise and closes every message.
void AnswerOpenDialog() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("&Venha")) {
      button->click();
      return;
    }
  }
  dialog->accept();
}

void Play(TableWindow& window, const char* card) {
  QTest::mouseClick(window.findChild<CardWidget*>(QLatin1String(card)), Qt::LeftButton);
}

bool Save(TableWindow& window, const QDir& out, const char* name) {
  QTest::qWait(50);
  return SavePicture(window, out, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::optional<QDir> folder = PictureFolder(argc, argv, "table-shots OUT_DIR");
  if (!folder) return 2;
  const QDir& out = *folder;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, &AnswerOpenDialog);
  answerer.start(20);

  // The player leads an Ace; the computer takes round 1 with a manilha and
  // offers truco, which is taken, then takes the hand. In the next hand the
  // computer leads its three and the player's five, a manilha, beats it.
  RiggedDeals deals;
  deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"});
  deals.Rig({"S5", "H6", "C7", "H1", "C3", "S13", "D4"});
  const DefaultPasswordInTheClear password;
  TableWindow window(password, deals);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  bool ok = Save(window, out, "table-start.png");
  Play(window, "sCarta01");
  Play(window, "sCarta02");
  Play(window, "sCarta01");
  ok &= Save(window, out, "table-in-play.png");
  window.hide();

  // The same first hand: the computer, holding two manilhas, takes the truco.
  RiggedDeals called_deals;
  called_deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"});
  TableWindow called(password, called_deals);
  called.show();
  if (!QTest::qWaitForWindowExposed(&called)) return 1;
  QTest::mouseClick(called.findChild<QPushButton*>(QStringLiteral("BtTruco")), Qt::LeftButton);
  ok &= Save(called, out, "table-truco-taken.png");
  return ok ? 0 : 1;
}
