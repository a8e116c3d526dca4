// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/table_driver.h"

namespace zimbral {

// Each action, named step or show command runs through a LooksFollow made for that one call. It
// updates the looks first, then tells the watcher if there is one, then the caller's sink, so both
// listeners find the looks already matching the event.
void TableDriver::LooksFollow::Happened(const Event& event, const Table& table) {
  FollowEvent(looks_, event);
  if (watcher_) watcher_->Happened(event, table);
  next_.Happened(event, table);
}

bool TableDriver::Act(Action action, EventSink& events) {
  LooksFollow follow(looks_, events, watcher_);
  return referee_.Act(table_, action, deals_, follow);
}

bool TableDriver::Show(const ShowCommand& command, EventSink& events) {
  if (!Shows(command, table_)) return false;
  if (command.kind == ShowKind::About) deals_.Reseed();
  LooksFollow follow(looks_, events);
  follow.Happened(ShownBy(command), table_);
  return true;
}

void TableDriver::CloseShown(ActionKind answer, EventSink& events) {
  // Quit becomes a Close action for the referee; any other answer leaves the rules untouched.
  if (answer == ActionKind::Quit) Act(Action::Of(ActionKind::Close), events);
}

void TableDriver::RunStep(RuleStep step, int a, int b, EventSink& events) {
  LooksFollow follow(looks_, events, watcher_);
  referee_.RunStep(table_, step, a, b, deals_, follow);
}

}  // namespace zimbral
