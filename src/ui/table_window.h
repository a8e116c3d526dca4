// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window: the green card table on which the whole game is played.
// It owns the table with the computer in its seat, the deals (unless given)
// and the playback of the table's events; it turns the player's clicks and
// keys into actions and shows the table as each event leaves it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "presentation/motion_speeds.h"
#include "presentation/opponent_seat.h"
#include "presentation/password_checker.h"
#include "presentation/table_driver.h"
#include "ui/password_check.h"
#include "ui/table_layout.h"
#include "ui/table_motion.h"
#include "ui/table_playback.h"
#include "ui/table_speech.h"

class QCloseEvent;
class QContextMenuEvent;
class QMenu;
class QKeyEvent;
class QShowEvent;

namespace zimbral {

class HowToPlay;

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

  const TableState& State() const { return driver_.State(); }
  const TableLooks& Looks() const { return driver_.Looks(); }
  // Whether the game has asked the program to end.
  bool Ending() const { return playback_.Ending(); }
  // Whether the window has shown all that happened, no card moves and no
  // dialog is open.
  bool Idle() const { return !playback_.Busy() && !revealing_; }

  // How fast the cards move; they do not move until the program says.
  void SetMotionSpeed(MotionSpeed speed) { motion_.SetSpeed(speed); }
  // How much the table says by ear.
  void SetSpeechDetail(SpeechDetail detail);
  TableMotion& Motion() { return motion_; }
  // "Como jogar", opened by F1 and from the table's menu.
  void ShowHowToPlay();
  // The computer that plays from the next hand on, and the one playing now.
  void ChooseOpponent(Opponent opponent);
  Opponent ChosenOpponent() const { return opponent_.Chosen(); }
  Opponent SeatedOpponent() const { return opponent_.Seated(); }
  // Fills `menu` with the choice of opponent: a part of the table's menu,
  // and the notification-area icon's menu.
  void FillOpponentMenu(QMenu& menu);

 signals:
  // The player chose a speed in the table's menu.
  void motionSpeedChosen(MotionSpeed speed);
  void speechDetailChosen(zimbral::SpeechDetail detail);
  void opponentChosen(zimbral::Opponent opponent);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TableWindow(std::unique_ptr<DealSource> own_deals, DealSource* deals,
              const PasswordChecker& reveal_password, QWidget* parent);

  void ConnectControls();
  // The player's cards and the vira join the buttons in the focus chain, by
  // Tab only: a click on a card leaves the focus where it was.
  void ChainFocus();
  // Makes every control show what `state` holds, with `looks`.
  void Display(const TableState& state, const TableLooks& looks);
  // The player's action at the table, when the window is idle.
  void Act(Action action);
  // A command that only shows something, likewise.
  void Show(const ShowCommand& command);
  void OfferBackDesignMenu(const QWidget* card, QPoint pos);
  // F9: the computer's hand turns over, after the password while it is down.
  void RevealComputerHand();
  // A wrong or no password: the player is told so, and the cards stay down.
  void RefuseReveal();
  void TurnComputerHand();
  // Runs the command of a table key; false for a key the table has no use for.
  bool HandleTableKey(const QKeyEvent& event);
  bool MoveAmongCards(const QKeyEvent& event);
  // The menu of the green table, at `global_pos`.
  void OpenTableMenu(QPoint global_pos);
  // The title and description name the opponent playing, and the one
  // chosen for the next hand while they differ.
  void ShowOpponent();

  std::unique_ptr<DealSource> own_deals_;  // when dealing from the clock
  PasswordCheck reveal_check_;
  OpponentSeat opponent_;  // deals through the deals above
  TableControls controls_;
  TableSpeech speech_;
  SpeechDetail speech_detail_ = SpeechDetail::Full;
  TableMotion motion_;
  TableDriver driver_;
  TablePlayback playback_;
  bool shown_ = false;
  bool revealing_ = false;  // the password is being asked or refused
  QPointer<HowToPlay> how_to_play_;
};

}  // namespace zimbral
