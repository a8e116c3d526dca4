// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What only the windows show: which cards lie face down and with which back
// design, and the back-design menu. The looks follow the table's events;
// the rules never read them.
#pragma once

#include <array>
#include <string>

#include "game/card.h"
#include "game/events.h"
#include "game/seat.h"
#include "game/table_state.h"

namespace zimbral {

// The twelve back designs, in the order the card images list them.
enum class BackDesign : std::uint8_t {
  Standard1,
  Standard2,
  Fishes1,
  Fishes2,
  Beach,
  Leaves1,
  Leaves2,
  Robot,
  Roses,
  Shell,
  Castle,
  Hand,
};

inline constexpr int kBackDesignCount = 12;

// Image name of a back design: "STD1", "CASTLE", ...
const char* BackImageName(BackDesign back);
// Name of a back design: "Standard1", "Castle", ...
const char* BackDesignName(BackDesign back);

// How one card shows on the table.
struct CardLooks {
  bool face_down = false;
  BackDesign back = BackDesign::Castle;
};

// The image a card shows with these looks: its back while face down, else
// its face.
std::string ImageName(Card card, CardLooks looks);

// The back-design menu: its items in order, with the design each stands for.
struct BackMenuItem {
  const char* caption;  // with the "&" that marks the shortcut letter
  BackDesign back;
};
inline constexpr std::array<BackMenuItem, 7> kBackMenu{{
    {"&Castelo", BackDesign::Castle},
    {"&Padrão", BackDesign::Standard1},
    {"&Robo", BackDesign::Robot},
    {"P&raia", BackDesign::Beach},
    {"P&eixes", BackDesign::Fishes1},
    {"&Rosas", BackDesign::Roses},
    {"&Hand", BackDesign::Hand},
}};
inline constexpr int kNoMenuItem = -1;

struct TableLooks {
  TableLooks();

  PerSeat<std::array<CardLooks, 3>> hands;   // the computer's lies face down
  PerSeat<std::array<CardLooks, 3>> played;  // the cards on the table, rounds 1..3
  CardLooks vira;
  // The manilhas dialog's cards, in the order Gato, Copa, Espa, Mole.
  std::array<CardLooks, 4> manilhas{};

  // The checked item of the back-design menu (index into kBackMenu), and
  // whether the menu opens by itself.
  int menu_checked = kNoMenuItem;
  bool menu_opens_itself = false;
};

// The looks after `event`: a new game checks the first back design, a deal
// opens the menu by itself until the computer begins its turn or plays, and
// a card the computer plays lies face down when the rules say so.
void FollowEvent(TableLooks& looks, const Event& event);

// The back design of the computer's cards can change only before the
// computer has played a card in the hand; false when it cannot.
bool ChooseBackDesign(TableLooks& looks, const TableState& table, int item);

// F9 turns the computer's hand cards over; turning them face up needs the
// reveal password, asked while its first card lies face down.
bool RevealNeedsPassword(const TableLooks& looks);
void TurnComputerHandOver(TableLooks& looks, const TableState& table);

}  // namespace zimbral
