// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

[[noreturn]] void EndWithoutDisplay() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    std::fprintf(stderr, "%s: no display to show the game on (DISPLAY is not set)\n",
                 program_name);
  } else {
    std::fprintf(stderr, "%s: cannot open the display %s\n", program_name, display.constData());
  }
  std::_Exit(1);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndWithoutDisplay();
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
