// rigged-zimbral: the program with its first deal rigged, for the end-to-end
// checks of the raise dialogs. The player leads the Ace (F2); the computer
// takes the round with a manilha and offers truco. Started under the file
// name "zimbral", it is the copy that a later start of the game looks for.
#include <QApplication>

#include "app/application_title.h"
#include "app/game_shell.h"
#include "app/one_copy_guard.h"
#include "app/private_directory.h"
#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "ui/accessible_views.h"
#include "ui/table_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString title = zimbral::ApplicationTitle(QCoreApplication::applicationFilePath());
  QCoreApplication::setApplicationName(title);
  zimbral::InstallAccessibleViews();
  zimbral::OneCopyGuard guard(title, zimbral::UserRuntimeDirectory());
  if (!guard.TakeFirstPlace()) return 0;

  zimbral::RiggedDeals deals;
  deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"});
  const zimbral::DefaultPasswordInTheClear password;
  zimbral::TableWindow table(password, deals);
  return zimbral::RunGameShell(table, guard);
}
