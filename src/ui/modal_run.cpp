// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/modal_run.h"

#include <QDialog>

#include "ui/dialog_caption.h"

namespace zimbral {

void OpenModal(QDialog& dialog, std::function<void(int result)> closed) {
  // A dialog without a close box has no button in its title bar at all, but
  // window managers draw theirs on it anyway (openbox minimise, maximise and
  // close, and a minimised dialog takes the table along): it shows its own
  // caption, with no button, everywhere.
  if (TitleBarLeftToPlugin(dialog) || !dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
    DrawOwnCaption(dialog);
  } else {
    WidenForFramedCaption(dialog);
  }
  dialog.setWindowModality(Qt::WindowModal);
  QObject::connect(&dialog, &QDialog::finished, &dialog, std::move(closed),
                   Qt::SingleShotConnection);
  dialog.open();
}

void OpenModalOnce(QDialog* dialog, std::function<void(int result)> closed) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  OpenModal(*dialog, std::move(closed));
}

}  // namespace zimbral
