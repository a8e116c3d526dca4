#include "ui/modal_run.h"

#include <QDialog>

namespace zimbral {

int RunModal(QDialog& dialog) {
  // Set before exec(), which otherwise makes the dialog application-modal.
  dialog.setWindowModality(Qt::WindowModal);
  return dialog.exec();
}

}  // namespace zimbral
