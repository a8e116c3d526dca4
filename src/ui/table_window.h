// The table window: the green card table on which the whole game is played.
// It owns the game, the random source it deals from and the view through
// which the game shows itself; it displays the table state and turns the
// player's clicks and keys into the game's operations.
#pragma once

#include <QWidget>
#include <memory>

#include "game/game.h"
#include "ui/table_layout.h"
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

  // Deals from a generator seeded from the clock. The reveal password's
  // checker outlives the window.
  explicit TableWindow(const PasswordChecker& reveal_password, QWidget* parent = nullptr);
  // Deals from `random`, which outlives the window: for tests and tools
  // that rig the deals.
  TableWindow(const PasswordChecker& reveal_password, RandomSource& random,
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
  TableWindow(std::unique_ptr<RandomSource> own_random, RandomSource* random,
              const PasswordChecker& reveal_password, QWidget* parent);

  void ConnectControls();
  // Makes every control show what `state` holds.
  void Display(const TableState& state);
  void OfferBackDesignMenu(const QWidget* card, QPoint pos);
  // Runs the command of a table key; false for a key the table has no use for.
  bool HandleTableKey(const QKeyEvent& event);

  std::unique_ptr<RandomSource> own_random_;  // when dealing from the clock
  TableControls controls_;
  WindowTableView view_;
  Game game_;
  bool shown_ = false;
};

}  // namespace zimbral
