#include "ui/window_table_view.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "ui/about_dialog.h"
#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/plain_message_dialog.h"
#include "ui/raise_dialog.h"
#include "ui/score_dialog.h"
#include "ui/text_input_dialog.h"

namespace zimbral {

WindowTableView::WindowTableView(QWidget* window, Repaint repaint)
    : window_(window), repaint_(std::move(repaint)) {}

ManilhasDialog& WindowTableView::Manilhas() {
  if (!manilhas_) manilhas_ = new ManilhasDialog(window_);
  return *manilhas_;
}

ScoreDialog& WindowTableView::Score() {
  if (!score_) score_ = new ScoreDialog(window_);
  return *score_;
}

void WindowTableView::ShowMessageBox(std::string_view text) {
  MessageBox::Show(window_, QString::fromUtf8(text));
}

// The plain dialog is captioned with the program's title, its file name.
void WindowTableView::ShowPlainMessage(std::string_view text) {
  PlainMessageDialog::Show(window_, QCoreApplication::applicationName(), QString::fromUtf8(text));
}

std::optional<std::string> WindowTableView::AskSecret(const std::string& caption,
                                                      const std::string& prompt) {
  const std::optional<QString> typed =
      TextInputDialog::Ask(window_, QString::fromStdString(caption), QString::fromStdString(prompt),
                           QLineEdit::Password);
  if (!typed) return std::nullopt;
  return typed->toStdString();
}

Answer WindowTableView::AskPlayAgain() { return Score().Run(QStringLiteral("Jogar Novamente?")); }

Answer WindowTableView::AskRaise(RaiseOffer offer) { return RaiseDialog::Show(window_, offer); }

Answer WindowTableView::ShowManilhas(const std::array<Card, 4>& manilhas) {
  return Manilhas().Run(manilhas);
}

void WindowTableView::ShowAbout() { AboutDialog::Show(window_); }

// The game goes on to the end of the step under way without showing anything
// more. The table leaves the screen at once, and the event loop ends when
// control comes back to it: a queued quit also works before the loop has
// started, where a direct one would be lost.
void WindowTableView::EndProgram() {
  ending_ = true;
  window_->hide();
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

void WindowTableView::Changed(const TableState& state) { repaint_(state); }

}  // namespace zimbral
