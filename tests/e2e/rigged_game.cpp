// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// rigged-zimbral: the program with its first deal rigged, for the end-to-end
// checks of the raise dialogs and of the cards in motion. The player leads
// the Ace (F2); the computer takes the round with a manilha and offers
// truco. Started under the file name "zimbral", it is the copy that a later
// start of the game looks for. The cards stand still; with --slow-motion
// they move at a crawl that a screenshot catches in the middle of a card's
// way.
#include <QApplication>

#include "app/activation_token.h"
#include "app/application_title.h"
#include "app/game_shell.h"
#include "app/one_copy_guard.h"
#include "app/private_directory.h"
#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "ui/accessible_views.h"
#include "ui/table_window.h"

int main(int argc, char** argv) {
  const QString activation_token = zimbral::LauncherActivationToken();
  QApplication app(argc, argv);
  const QString title = zimbral::ApplicationTitle(QCoreApplication::applicationFilePath());
  QCoreApplication::setApplicationName(title);
  zimbral::InstallAccessibleViews();
  zimbral::OneCopyGuard guard(title, zimbral::UserRuntimeDirectory());
  if (!guard.TakeFirstPlace(activation_token)) return 0;

  zimbral::RiggedDeals deals;
  deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"});
  const zimbral::DefaultPasswordInTheClear password;
  zimbral::TableWindow table(password, deals);
  if (QCoreApplication::arguments().contains(QStringLiteral("--slow-motion"))) {
    table.Motion().SetPace({3000, 100});
  }
  return zimbral::RunGameShell(table, guard);
}
