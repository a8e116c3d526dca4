/*
 * Sends a warning through Qt's message log, prefixed with the application's name.
 */
#include "app/shell_warning.h"

#include <QCoreApplication>
#include <QDebug>

namespace zimbral {

void WarnOnErrorOutput(const QString& text) {
  qWarning().noquote() << QCoreApplication::applicationName() + QStringLiteral(": ") + text;
}

}  // namespace zimbral
