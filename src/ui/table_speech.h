// The table told by ear: each change of the table shown is spoken once, in
// order, and keys read the hand, the rounds, the score and the stake on
// demand from any window of the game, dialogs included.
//
//   Ctrl+M  the hand and the vira     Ctrl+R  each round and who took it
//   Ctrl+P  the score                 Ctrl+A  the stake
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "game/table_state.h"
#include "ui/announcer.h"

namespace zimbral {

class TableSpeech : public QObject {
 public:
  // `table` gives the table shown now. The reading keys work while
  // `announcer` lives, in every window of the application.
  TableSpeech(std::unique_ptr<Announcer> announcer, std::function<const TableState&()> table);
  ~TableSpeech() override;

  // The table now shows `state`: says what changed since the last one shown.
  void Shown(const TableState& state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Announcer> announcer_;
  std::function<const TableState&()> table_;
  TableState shown_;
};

}  // namespace zimbral
