// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// rigged-zimbral: the program with the deals of a whole short game rigged,
// for the end-to-end checks of the raise dialogs, of the cards in motion and
// of a game played by ear. In the first hand the player leads the Ace (F2);
// the computer takes the round with a manilha and offers truco. The hands
// after it (see kGame) let a player who answers as orca.sh does win the game
// 12 to 3 in six hands. Started under the file name "zimbral", it is the copy
// that a later start of the game looks for. The cards stand still; with
// --slow-motion they move at a crawl that a screenshot catches in the middle
// of a card's way.
#include <QApplication>

#include <string>
#include <vector>

#include "app/activation_token.h"
#include "app/application_title.h"
#include "app/game_shell.h"
#include "app/one_copy_guard.h"
#include "app/private_directory.h"
#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "ui/accessible_views.h"
#include "ui/table_window.h"

namespace {

// The player's three cards, the computer's three, the vira. From the second
// hand on the vira is Seis de Espadas, so the sevens are the manilhas.
const std::vector<std::string> kGame[] = {
    // The computer takes the first, offers truco and wins the hand: 0 to 3.
    {"S1", "C4", "H5", "H13", "D12", "H12", "S7"},
    // The computer leads and offers truco; accepted, the player asks for
    // six, the computer accepts and loses: 6 to 3.
    {"C7", "H7", "S4", "C13", "C1", "C2", "S6"},
    // The player leads; the first round ties, the manilha takes the second:
    // 7 to 3.
    {"S3", "H4", "C7", "D3", "H5", "D4", "S6"},
    // With the computer's raises off, the player calls truco, the computer
    // accepts and loses: 10 to 3.
    {"C7", "H7", "S3", "S7", "D7", "C1", "S6"},
    // The player calls truco and the computer runs: 11 to 3.
    {"S3", "D3", "H3", "C4", "D4", "H5", "S6"},
    // The player's hand at 11: the computer leads face down and loses the
    // game, 12 to 3.
    {"C7", "H7", "S3", "C13", "D1", "C2", "S6"},
};

}  // namespace

int main(int argc, char** argv) {
  const QString activation_token = zimbral::LauncherActivationToken();
  QApplication app(argc, argv);
  const QString title = zimbral::ApplicationTitle(QCoreApplication::applicationFilePath());
  QCoreApplication::setApplicationName(title);
  zimbral::InstallAccessibleViews();
  zimbral::OneCopyGuard guard(title, zimbral::UserRuntimeDirectory());
  if (!guard.TakeFirstPlace(activation_token)) return 0;

  zimbral::RiggedDeals deals;
  for (const std::vector<std::string>& deal : kGame) deals.Rig(deal);
  const zimbral::DefaultPasswordInTheClear password;
  zimbral::TableWindow table(password, deals);
  if (QCoreApplication::arguments().contains(QStringLiteral("--slow-motion"))) {
    table.Motion().SetPace({3000, 100});
  }
  return zimbral::RunGameShell(table, guard);
}
