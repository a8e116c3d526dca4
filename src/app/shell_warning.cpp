// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell_warning.h"

#include <QCoreApplication>
#include <QDebug>

namespace zimbral {

void WarnOnErrorOutput(const QString& text) {
  qWarning().noquote() << QCoreApplication::applicationName() + QStringLiteral(": ") + text;
}

}  // namespace zimbral
