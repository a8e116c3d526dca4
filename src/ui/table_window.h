// The table window: the green card table on which the whole game is played.
// It owns the game, the computer player, the deals (unless given) and the
// view through which the game shows itself; it displays the table state and turns the
// player's clicks and keys into the game's operations.
#pragma once

#include <QWidget>
#include <memory>

#include "computer/computer_player.h"
#include "game/game.h"
#include "ui/table_layout.h"
#include "ui/table_speech.h"
#include "ui/window_table_view.h"

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace zimbral {

class TableWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 507;  // the client area
  static constexpr int kHeight = 489;

  // Deals at random from a generator seeded from the clock. The reveal
  // password's checker outlives the window.
  explicit TableWindow(const PasswordChecker& reveal_password, QWidget* parent = nullptr);
  // Deals from `deals`, which outlive the window: for tests and tools that
  // rig the deals.
  TableWindow(const PasswordChecker& reveal_password, DealSource& deals,
              QWidget* parent = nullptr);
  ~TableWindow() override;

  const TableState& State() const { return game_.State(); }
  // Whether the game has asked the program to end.
  bool Ending() const { return view_.Ending(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableWindow(std::unique_ptr<DealSource> own_deals, DealSource* deals,
              const PasswordChecker& reveal_password, QWidget* parent);

  void ConnectControls();
  // The player's cards and the vira join the buttons in the focus chain.
  void ChainFocus();
  // Makes every control show what `state` holds.
  void Display(const TableState& state);
  void OfferBackDesignMenu(const QWidget* card, QPoint pos);
  // Runs the command of a table key; false for a key the table has no use for.
  bool HandleTableKey(const QKeyEvent& event);

  std::unique_ptr<DealSource> own_deals_;  // when dealing from the clock
  ComputerPlayer computer_;
  TableControls controls_;
  TableSpeech speech_;
  WindowTableView view_;
  Game game_;
  bool shown_ = false;
};

}  // namespace zimbral
