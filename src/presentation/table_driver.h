// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as the player meets it: the rules, the computer in its seat,
// the deals, and the looks that follow the table's events. The player's
// actions go in one at a time; the referee has the computer act at once; the
// events come out in order, each after the looks have followed it.
#pragma once

#include "game/player.h"
#include "game/referee.h"
#include "game/table.h"
#include "presentation/looks.h"
#include "presentation/show_command.h"

namespace zimbral {

class TableDriver {
 public:
  // The computer and the deals outlive the driver.
  TableDriver(Player& computer, DealSource& deals) : deals_(deals) {
    referee_.Sit(Seat::North, &computer);
    referee_.Record(&record_);
  }
  TableDriver(const TableDriver&) = delete;
  TableDriver& operator=(const TableDriver&) = delete;

  const Table& Rules() const { return table_; }
  // Direct access for tests and the scenario runner, which set up situations.
  Table& MutableRules() { return table_; }
  const TableState& State() const { return table_.State(); }
  const TableLooks& Looks() const { return looks_; }
  TableLooks& MutableLooks() { return looks_; }

  // Every game played at this table since it was set, as the rules played
  // it.
  const GameRecord& Record() const { return record_; }
  // `watcher` (which outlives the driver, or nullptr) hears of the rules'
  // events too, after the looks have followed them; the windows' own
  // events it does not hear of.
  void WatchRules(EventSink* watcher) { watcher_ = watcher; }

  // The computer that decides from the next decision on.
  void SeatComputer(Player& computer) { referee_.Sit(Seat::North, &computer); }

  // The player's action, when it is open now: the rules run and the
  // computer answers up to the player's next decision. False, doing
  // nothing, for an action that is not open.
  bool Act(Action action, EventSink& events);
  // A command that only shows something, when it shows anything now: tells
  // `events` the message or dialog it opens. The about dialog builds a card
  // view, and building one seeds the random deals again from the clock.
  bool Show(const ShowCommand& command, EventSink& events);
  // The player's answer to a dialog the windows opened: Esc ends the
  // program, any other answer closes the dialog.
  void CloseShown(ActionKind answer, EventSink& events);
  // A step of the rules started by name, run the same way.
  void RunStep(RuleStep step, int a, int b, EventSink& events);

  // Whether the player is at the table: the game has begun, is not ending,
  // and no dialog waits.
  bool AtPlayerTurn() const { return table_.Pending().kind == DecisionKind::SouthTurn; }

 private:
  // Hands each event on once the looks have followed it.
  class LooksFollow final : public EventSink {
   public:
    LooksFollow(TableLooks& looks, EventSink& next, EventSink* watcher = nullptr)
        : looks_(looks), next_(next), watcher_(watcher) {}
    void Happened(const Event& event, const Table& table) override;

   private:
    TableLooks& looks_;
    EventSink& next_;
    EventSink* watcher_;
  };

  Table table_;
  TableLooks looks_;
  Referee referee_;
  GameRecord record_;
  EventSink* watcher_ = nullptr;
  DealSource& deals_;
};

}  // namespace zimbral
