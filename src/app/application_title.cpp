// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application_title.h"

#include <QFileInfo>

namespace zimbral {

QString ApplicationTitle(const QString& program_path) {
  const QString name = QFileInfo(program_path).completeBaseName();
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

}  // namespace zimbral
