// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_playback.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "game/strength.h"
#include "presentation/message_descriptions.h"
#include "ui/about_dialog.h"
#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/plain_message_dialog.h"
#include "ui/raise_dialog.h"
#include "ui/score_dialog.h"

namespace zimbral {

// Turns the bursts of events the rules send into a sequence on the window. Act and Show pass input
// to the driver, which reports back through Happened; each event is queued with a snapshot of the
// table. PlayOn then takes one event at a time: repaint, move the cards, then Open to tell it and
// show its dialog. It stops while showing_ or moving_ is set, and Landed, Answer, AnswerShown or
// Closed clears the flag and calls PlayOn again. Once ending_ is set, nothing more plays.
TablePlayback::TablePlayback(QWidget* window, TableDriver& driver, Repaint repaint, Move move,
                             Tell tell)
    : window_(window),
      driver_(driver),
      repaint_(std::move(repaint)),
      move_(std::move(move)),
      tell_(std::move(tell)) {}

namespace {

// Whether `event` shows a message or a dialog, or ends the program.
bool OpensSomething(const Event& event) {
  switch (event.kind) {
    case EventKind::MessageShown:
    // An unseen message or dialog never blocks input; Open skips the same ones, and the two must
    // agree.
    case EventKind::DialogOpened: return !event.unseen;
    case EventKind::ProgramEnds: return true;
    default: return false;
  }
}

// Who won the game that ends, by the scores the table shows.
ScoreDialog::Winner WinnerOf(const TableState& state) {
  // South 12 against North 9 gives Player; equal scores give Computer.
  return state.score_shown[Seat::South] > state.score_shown[Seat::North]
             ? ScoreDialog::Winner::Player
             : ScoreDialog::Winner::Computer;
}

}  // namespace

ManilhasDialog& TablePlayback::ManilhasWindow() {
  if (!manilhas_) manilhas_ = new ManilhasDialog(window_);
  return *manilhas_;
}

ScoreDialog& TablePlayback::ScoreWindow() {
  if (!score_) score_ = new ScoreDialog(window_);
  return *score_;
}

void TablePlayback::Act(Action action) {
  // The checks come first, so input refused here never reaches the driver.
  if (!TakesAction() || ending_ || !driver_.Act(action, *this)) return;
  PlayOn();
}

bool TablePlayback::TakesAction() const {
  // moving_ alone does not refuse input: what the action causes queues behind the flight.
  // moving_opens_ stands for the event in flight, which has already left events_.
  return !showing_ && !moving_opens_ &&
         std::none_of(events_.begin(), events_.end(),
                      [](const Moment& moment) { return OpensSomething(moment.event); });
}

void TablePlayback::Show(const ShowCommand& command) {
  if (!TakesAction() || ending_ || !driver_.Show(command, *this)) return;
  PlayOn();
}

void TablePlayback::Happened(const Event& event, const Table& table) {
  events_.push_back({event, table.State(), driver_.Looks()});
}

void TablePlayback::PlayOn() {
  while (!showing_ && !moving_ && !events_.empty() && !ending_) {
    // A copy, because pop_front destroys the queued one and the landing callback needs it later.
    const Moment moment = events_.front();
    events_.pop_front();
    repaint_(moment.state, moment.looks);
    // The callback must run after move_ returns: run earlier, its clearing of moving_ would be
    // overwritten here.
    moving_ = move_(moment.event, [this, moment] { Landed(moment); });
    moving_opens_ = moving_ && OpensSomething(moment.event);
    if (!moving_) showing_ = Open(moment);
  }
  if (ending_) events_.clear();
}

void TablePlayback::Landed(const Moment& moment) {
  // Cleared before Open, so that a Busy() asked from tell_ counts only the events still queued.
  moving_ = false;
  moving_opens_ = false;
  if (ending_) return;
  showing_ = Open(moment);
  PlayOn();
}

bool TablePlayback::Open(const Moment& moment) {
  const Event& event = moment.event;
  tell_(event, moment.state, moment.looks);
  switch (event.kind) {
    case EventKind::MessageShown: {
      if (event.unseen) return false;
      MessageText room;
      // The QString holds its own copy, so the dialog does not depend on the local room.
      const QString text = QString::fromUtf8(TextOf(event.message, room));
      // The plain dialog is captioned with the program's title, its file name.
      if (IsPlain(event.message.id)) {
        PlainMessageDialog::Show(window_, QCoreApplication::applicationName(), text,
                                 [this] { Closed(); });
      } else {
        MessageBox::Show(
            window_, text, [this] { Closed(); },
            QString::fromStdString(SpokenDescriptionOf(event.message)));
      }
      return true;
    }
    case EventKind::DialogOpened:
      if (event.unseen) return false;
      OpenDialog(moment);
      return true;
    // False, as no answer is awaited; ending_ is what stops the loop in PlayOn.
    case EventKind::ProgramEnds: EndProgram(); return false;
    default: return false;
  }
}

void TablePlayback::OpenDialog(const Moment& moment) {
  const auto answered = [this](ActionKind answer) { Answer(answer); };
  const auto closed = [this](ActionKind answer) { AnswerShown(answer); };
  switch (moment.event.dialog) {
    case DialogId::Truco: return RaiseDialog::Ask(window_, RaiseOffer::Truco, answered);
    case DialogId::Seis: return RaiseDialog::Ask(window_, RaiseOffer::Seis, answered);
    case DialogId::Nove: return RaiseDialog::Ask(window_, RaiseOffer::Nove, answered);
    // The winner comes from the moment's snapshot, since the driver's state may already be further
    // on.
    case DialogId::PlayAgain: return ScoreWindow().AskPlayAgain(answered, WinnerOf(moment.state));
    case DialogId::Manilhas:
      return ManilhasWindow().Show(Manilhas(ManilhaRank(moment.state.vira.rank)), closed);
    case DialogId::About:
      return AboutDialog::Show(window_, [closed] { closed(ActionKind::Dismiss); });
  }
}

void TablePlayback::Answer(ActionKind answer) {
  // Left set, this would keep PlayOn from showing what the answer causes.
  showing_ = false;
  driver_.Act(Action::Of(answer), *this);
  PlayOn();
}

void TablePlayback::AnswerShown(ActionKind answer) {
  showing_ = false;
  driver_.CloseShown(answer, *this);
  PlayOn();
}

void TablePlayback::Closed() {
  showing_ = false;
  PlayOn();
}

// The table leaves the screen at once, and the event loop ends when control
// comes back to it: a queued quit also works before the loop has started,
// where a direct one would be lost.
void TablePlayback::EndProgram() {
  // A second call, such as closing the window after the rules ended the game, queues no second
  // quit.
  if (ending_) return;
  ending_ = true;
  window_->hide();
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

}  // namespace zimbral
