// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell_warning.h"

#include <QCoreApplication>
#include <QDebug>

namespace zimbral {
namespace {

// Writes one-line warnings and makes values fit to stand in them. Escaping is done by Shown alone,
// through Escaped; WarnOnErrorOutput prints its text as given.
QString Escaped(QChar c) {
  switch (c.unicode()) {
    case '\n': return QStringLiteral("\\n");
    case '\t': return QStringLiteral("\\t");
    case '\r': return QStringLiteral("\\r");
    case '"': return QStringLiteral("\\\"");
    case '\\': return QStringLiteral("\\\\");
    default: break;
  }
  if (c.isPrint() && !c.isSurrogate()) return QString(c);
  return c.unicode() <= 0xff ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

}  // namespace

void WarnOnErrorOutput(const QString& text) {
  // Without noquote the stream would escape the text a second time, turning \x1b into \\x1b.
  qWarning().noquote() << QCoreApplication::applicationName() + QStringLiteral(": ") + text;
}

QString Shown(const QString& value, qsizetype characters) {
  QString shown = QStringLiteral("\"");
  // The limit counts characters before escaping: 40 line feeds show as 80 characters.
  for (const QChar c : value.left(characters)) shown += Escaped(c);
  if (value.size() <= characters) return shown + QLatin1Char('"');
  return shown + QStringLiteral("...\" (%1 characters)").arg(value.size());
}

}  // namespace zimbral
