// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the table window as they stand on the green cloth: where
// each sits, how it looks and the name it goes by. Knows nothing of the game;
// the window connects the controls and fills them from the table state.
#pragma once

#include <QPoint>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zimbral {

class CardWidget;

struct TableControls {
  std::array<CardWidget*, 3> comp_hand;  // mCarta01..03, backs up
  std::array<CardWidget*, 3> player_hand;  // sCarta01..03
  CardWidget* virada;
  std::array<CardWidget*, 3> comp_slots;     // pMinha, sMinha, tMinha
  std::array<CardWidget*, 3> player_slots;   // pSua, sSua, tSua
  std::array<QToolButton*, 3> comp_markers;  // PrimeiraMinha, SegundaMinha, TerceiraMinha
  std::array<QToolButton*, 3> player_markers;  // PrimeiraSua, SegundaSua, TerceiraSua
  QLabel* lbl_eu;                            // the computer's score
  QLabel* lbl_voce;                          // the player's score
  QPushButton* button2;                      // "Sobre"
  QPushButton* bt_truco;
  QPushButton* bt_correr;
};

// Where a dialog over the table puts its frame's top-left corner: the lower
// left of the cloth, over the names and the web address, clear of the hands,
// the vira, the scores and the rounds' cards an answer is read from.
inline constexpr QPoint kDialogSpot{8, 384};

// Gives `window` the table's font and creates every control of the table on
// it, bottom of the stack first, with the three buttons in their tab order.
// The markers start hidden.
TableControls BuildTable(QWidget* window);

}  // namespace zimbral
