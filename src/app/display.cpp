// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/display_failure.h"

namespace zimbral {
namespace {

// What the toolkit says while it opens the display: held back, and told
// only once the display is open, so that a failed start says one line.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<HeldMessage>* held_messages = nullptr;
const char* program_name = "";

// Says which displays were tried and why each failed, in one line, and
// ends.
[[noreturn]] void EndWithoutDisplay(const QString& fatal) {
  QStringList said;
  for (const HeldMessage& message : *held_messages) said += message.text;
  said += fatal;
  const QString line = NoDisplayLine(said, QProcessEnvironment::systemEnvironment());
  std::fprintf(stderr, "%s: %s\n", program_name, line.toLocal8Bit().constData());
  std::_Exit(1);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndWithoutDisplay(text);
  held_messages->append({type, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
  const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
  program_name = slash ? slash + 1 : (argc > 0 ? argv[0] : "zimbral");
  QList<HeldMessage> held;
  held_messages = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  held_messages = nullptr;
  for (const HeldMessage& message : held) {
    previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
             message.text);
  }
  return app;
}

}  // namespace zimbral
