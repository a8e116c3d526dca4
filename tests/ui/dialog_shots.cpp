// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// dialog-shots OUT_DIR: opens every dialog of the game as the game opens it and
// saves a picture of each (message-box.png, truco.png, ...) for looking them
// over by eye.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <functional>

#include "game/strength.h"
#include "picture_files.h"
#include "ui/about_dialog.h"
#include "ui/blinking_label.h"
#include "ui/how_to_play.h"
#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/raise_dialog.h"
#include "ui/score_dialog.h"
#include "ui/text_input_dialog.h"

namespace {

using namespace zimbral;

// Runs `run`, which opens a modal dialog, saves a picture of that dialog once
// it is up and closes it without an answer.
bool Shoot(const QDir& out, const char* name, const std::function<void()>& run) {
  bool saved = false;
  bool done = false;
  QTimer::singleShot(0, [&] {
    done = true;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* field = dialog->findChild<QLineEdit*>()) QTest::keyClicks(field, "segredo");
    // Past the first blink tick, so the raise titles show in their blue.
    QTest::qWait(BlinkingLabel::kBlinkIntervalMs + 100);
    saved = SavePicture(*dialog, out, name);
    dialog->reject();
  });
  run();
  return QTest::qWaitFor([&done] { return done; }) && saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::optional<QDir> folder = PictureFolder(argc, argv, "dialog-shots OUT_DIR");
  if (!folder) return 2;
  const QDir& out = *folder;
  ManilhasDialog manilhas;
  ScoreDialog score;

  bool ok = true;
  ok &= Shoot(out, "message-box.png", [] {
    MessageBox::Show(nullptr, QStringLiteral("Você ganhou 3 tentos.|Eu não vou,leve só um."),
                     [] {});
  });
  ok &= Shoot(out, "truco.png", [&] { RaiseDialog::Ask(nullptr, RaiseOffer::Truco, [](ActionKind) {}); });
  ok &= Shoot(out, "seis.png", [&] { RaiseDialog::Ask(nullptr, RaiseOffer::Seis, [](ActionKind) {}); });
  ok &= Shoot(out, "nove.png", [&] { RaiseDialog::Ask(nullptr, RaiseOffer::Nove, [](ActionKind) {}); });
  ok &= Shoot(out, "manilhas.png", [&] { manilhas.Show(Manilhas(4), [](ActionKind) {}); });
  ok &= Shoot(out, "score.png", [&] { score.AskPlayAgain([](ActionKind) {}); });
  ok &= Shoot(out, "about.png", [] { AboutDialog::Show(nullptr, [] {}); });
  ok &= Shoot(out, "input.png", [] {
    TextInputDialog::Ask(nullptr, QStringLiteral("Zimbral"), QStringLiteral("Senha:"),
                         QLineEdit::Password, [](std::optional<QString>) {});
  });
  HowToPlay how_to_play;
  how_to_play.show();
  ok &= QTest::qWaitForWindowExposed(&how_to_play) &&
        SavePicture(how_to_play, out, "how-to-play.png");
  return ok ? 0 : 1;
}
