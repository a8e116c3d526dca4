// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/looks.h"

namespace zimbral {
namespace {

// Keeps how the cards look on screen, apart from the state the rules use. The constructor sets the
// looks a table begins with, FollowEvent updates them event by event, and ChooseBackDesign and
// TurnComputerHandOver change them on request, reading the table but writing only the looks.
// ImageName then picks the back or the face to draw.
struct BackNames {
  const char* image;
  const char* name;
};

// Indexed by the value of BackDesign, so the rows must keep the enum's order: Castle is 10 and
// finds "CASTLE".
constexpr std::array<BackNames, kBackDesignCount> kBackNames{{
    {"STD1", "Standard1"},
    {"STD2", "Standard2"},
    {"FISHES1", "Fishes1"},
    {"FISHES2", "Fishes2"},
    {"BEACH", "Beach"},
    {"LEAVES1", "Leaves1"},
    {"LEAVES2", "Leaves2"},
    {"ROBOT", "Robot"},
    {"ROSES", "Roses"},
    {"SHELL", "Shell"},
    {"CASTLE", "Castle"},
    {"HAND", "Hand"},
}};

}  // namespace

const char* BackImageName(BackDesign back) { return kBackNames[static_cast<int>(back)].image; }
const char* BackDesignName(BackDesign back) { return kBackNames[static_cast<int>(back)].name; }

std::string ImageName(Card card, CardLooks looks) {
  return looks.face_down ? BackImageName(looks.back) : FaceName(card);
}

// The table as laid out: every card of the table uses the castle back and
// the computer's hand is turned down; the manilhas dialog's cards keep the
// standard back.
TableLooks::TableLooks() {
  for (CardLooks& card : hands[Seat::North]) card.face_down = true;
  for (CardLooks& card : manilhas) card.back = BackDesign::Standard1;
}

void FollowEvent(TableLooks& looks, const Event& event) {
  switch (event.kind) {
    case EventKind::GameStarted: looks.menu_checked = 0; break;  // "&Castelo"
    case EventKind::HandDealt: looks.menu_opens_itself = true; break;
    case EventKind::NorthTurnBegan: looks.menu_opens_itself = false; break;
    case EventKind::CardPlayed:
      if (event.side == Seat::North) {
        // Rounds count from 1 and slots from 0, so round 3 writes slot 2; the event must carry a
        // round of 1 to 3.
        looks.played[Seat::North][event.round - 1u].face_down = event.face_down;
        looks.menu_opens_itself = false;
      }
      break;
    case EventKind::CardTurnedUp:
      looks.played[Seat::North][event.round - 1u].face_down = false;
      break;
    default: break;
  }
}

bool ChooseBackDesign(TableLooks& looks, const TableState& table, int item) {
  // Valid items are 0 to 6; kNoMenuItem, being -1, is refused here.
  if (item < 0 || item >= static_cast<int>(kBackMenu.size())) return false;
  for (const Round& round : table.rounds) {
    if (round.played[Seat::North]) return false;
  }
  // Only the hand slots take the new back; the looks of the played slots and the vira keep theirs.
  for (CardLooks& card : looks.hands[Seat::North]) {
    card.back = kBackMenu[static_cast<std::size_t>(item)].back;
  }
  looks.menu_checked = item;
  return true;
}

bool RevealNeedsPassword(const TableLooks& looks) { return looks.hands[Seat::North][0].face_down; }

void TurnComputerHandOver(TableLooks& looks, const TableState& table) {
  auto& hand = looks.hands[Seat::North];
  for (std::size_t k = 0; k < hand.size(); ++k) {
    // Each held card flips from its own side, so a second call with the same cards held undoes the
    // first. The slot of a played card is left as it was.
    if (table.hands[Seat::North][k].held) hand[k].face_down = !hand[k].face_down;
  }
}

}  // namespace zimbral
