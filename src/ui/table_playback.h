// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the table's events on the window in the order the rules made them:
// the table is shown as it stood at each event, a message opens over the
// table of its moment and the next event waits until it is closed, and a
// dialog's answer goes back to the rules once the dialog has closed. Nothing
// waits inside the rules and nothing nests an event loop.
#pragma once

#include <deque>
#include <functional>

#include "presentation/table_driver.h"

class QWidget;

namespace zimbral {

class ManilhasDialog;
class ScoreDialog;

class TablePlayback final : public EventSink {
 public:
  // Shows the table as it stood.
  using Repaint = std::function<void(const TableState& state, const TableLooks& looks)>;
  // Moves the cards `event` moved, once the table shows the table after it,
  // and calls `landed` when they are in place; false when nothing moves.
  using Move = std::function<bool(const Event& event, std::function<void()> landed)>;
  // `event` is on the table, its cards in place, the table as it stood
  // right after it: told before what it opens.
  using Tell =
      std::function<void(const Event& event, const TableState& state, const TableLooks& looks)>;

  // `window` parents every dialog and owns the manilhas and score dialogs,
  // which are made once, when first asked for, and shown again whenever the
  // rules open them. The driver outlives the playback. What an event opens
  // waits until its cards have moved.
  TablePlayback(QWidget* window, TableDriver& driver, Repaint repaint, Move move, Tell tell);

  // The player's action, when nothing waits for the player and nothing
  // still to be shown opens over the table, and the rules hold it open; what
  // it made happen plays after what is still being shown.
  void Act(Action action);
  // A command that only shows something, taken likewise.
  void Show(const ShowCommand& command);

  // Whether events are still being shown, cards move, or a dialog waits for
  // the player: the table takes no input then.
  bool Busy() const { return showing_ || moving_ || !events_.empty(); }
  // Whether the rules have asked the program to end.
  bool Ending() const { return ending_; }
  // Ends the program now, whatever is under way: the table leaves the
  // screen and the event loop ends once control comes back to it.
  void EndProgram();

  void Happened(const Event& event, const Table& table) override;

 private:
  struct Moment {
    Event event;
    TableState state;
    TableLooks looks;
  };

  // Whether the player may act now: no dialog or message waits, and none
  // is still to come.
  bool TakesAction() const;
  // Shows the events in turn until one waits for the player.
  void PlayOn();
  // Shows what `moment` opens; true when it waits for the player.
  bool Open(const Moment& moment);
  void OpenDialog(const Moment& moment);
  // A dialog's answer: back to the rules, and on with the events.
  void Answer(ActionKind answer);
  // The answer to a dialog the window opened itself, and on with the events.
  void AnswerShown(ActionKind answer);
  // A message closed: on with the events.
  void Closed();
  // The cards of `moment` are in place: what it opens, and on.
  void Landed(const Moment& moment);

  ManilhasDialog& ManilhasWindow();
  ScoreDialog& ScoreWindow();

  QWidget* window_;
  TableDriver& driver_;
  Repaint repaint_;
  Move move_;
  Tell tell_;
  std::deque<Moment> events_;
  bool showing_ = false;  // a message or dialog is open
  bool moving_ = false;   // cards are on their way
  bool moving_opens_ = false;  // what they are on their way for opens something
  bool ending_ = false;
  ManilhasDialog* manilhas_ = nullptr;
  ScoreDialog* score_ = nullptr;
};

}  // namespace zimbral
