// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zimbral: Truco against the computer at one green table.
//
// Start-up: one copy at a time per title and user (a later start ends its
// launcher's busy feedback and stands down), then the table window (which
// makes its dialogs and starts the game when first shown), watched by the
// notification-area icon, until the game ends.
#include <QApplication>
#include <QMenu>

#include "app/activation_token.h"
#include "app/application_title.h"
#include "app/display.h"
#include "app/game_shell.h"
#include "app/launch_feedback.h"
#include "app/motion_speed_setting.h"
#include "app/one_copy_guard.h"
#include "app/opponent_setting.h"
#include "app/private_directory.h"
#include "app/reveal_password_setting.h"
#include "app/speech_detail_setting.h"
#include "app/unstored_choice_notice.h"
#include "ui/accessible_views.h"
#include "ui/icons.h"
#include "ui/table_window.h"

int main(int argc, char** argv) {
  const zimbral::LaunchFeedback launch;
  const QString activation_token = zimbral::LauncherActivationToken();
  const auto app = zimbral::OpenDisplay(argc, argv);
  const QString title = zimbral::ApplicationTitle(QCoreApplication::applicationFilePath());
  QCoreApplication::setApplicationName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral(ZIMBRAL_APP_ID));
  QApplication::setWindowIcon(zimbral::IconFor(QStringLiteral("app")));
  zimbral::InstallAccessibleViews();

  zimbral::OneCopyGuard guard(title, zimbral::UserRuntimeDirectory());
  if (!guard.TakeFirstPlace(activation_token)) {
    launch.End();
    return 0;
  }

  const QString settings_file = zimbral::SettingsFilePath();
  const zimbral::PasswordHash reveal_password = zimbral::RevealPassword(settings_file);
  zimbral::TableWindow table(reveal_password);
  zimbral::UnstoredChoiceNotice unstored(table, settings_file);
  table.SetMotionSpeed(zimbral::StoredMotionSpeed(settings_file));
  QObject::connect(&table, &zimbral::TableWindow::motionSpeedChosen,
                   [settings_file, &unstored](zimbral::MotionSpeed speed) {
                     if (!zimbral::StoreMotionSpeed(settings_file, speed)) unstored.Tell();
                   });
  table.SetSpeechDetail(zimbral::StoredSpeechDetail(settings_file));
  QObject::connect(&table, &zimbral::TableWindow::speechDetailChosen,
                   [settings_file](zimbral::SpeechDetail detail) {
                     zimbral::StoreSpeechDetail(settings_file, detail);
                   });
  table.ChooseOpponent(zimbral::StoredOpponent(settings_file));
  QObject::connect(&table, &zimbral::TableWindow::opponentChosen,
                   [settings_file, &unstored](zimbral::Opponent opponent) {
                     if (!zimbral::StoreOpponent(settings_file, opponent)) unstored.Tell();
                   });
  QMenu tray_menu;
  QObject::connect(&tray_menu, &QMenu::aboutToShow, &table,
                   [&table, &tray_menu] { table.FillOpponentMenu(tray_menu); });
  table.FillOpponentMenu(tray_menu);
  return zimbral::RunGameShell(table, guard, &tray_menu);
}
