// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/show_command.h"

namespace zimbral {
namespace {

// Hand cards and rounds are both numbered from 1 to 3, so one test serves both; the default index
// 0 fails it.
bool IsHandCard(int k) { return k >= 1 && k <= 3; }

Event Opening(DialogId dialog) {
  Event opened{EventKind::DialogOpened};
  opened.dialog = dialog;
  return opened;
}

Event Saying(Message message) {
  Event said{EventKind::MessageShown};
  said.message = message;
  return said;
}

}  // namespace

// Nothing shows unless the table is waiting for South's turn, not even the dialogs, which need no
// further test.
bool Shows(const ShowCommand& command, const Table& table) {
  if (table.Pending().kind != DecisionKind::SouthTurn) return false;
  const TableState& s = table.State();
  const int k = command.index;
  switch (command.kind) {
    case ShowKind::Manilhas:
    case ShowKind::About: return true;
    // The range test comes first, so a bad index never reaches the lookup in the hand; the marker
    // case does the same for rounds.
    case ShowKind::PeekComputer: return IsHandCard(k) && s.HandAt(Seat::North, k).held;
    case ShowKind::Marker: return IsHandCard(k) && s.RoundAt(k).marked[command.side];
  }
  return false;
}

// This sees no table and checks nothing, so whether the command applies is for Shows to answer
// beforehand.
Event ShownBy(const ShowCommand& command) {
  switch (command.kind) {
    case ShowKind::Manilhas: return Opening(DialogId::Manilhas);
    case ShowKind::About: return Opening(DialogId::About);
    case ShowKind::PeekComputer: return Saying({MessageId::DoNotPeek});
    case ShowKind::Marker: {
      const bool computer = command.side == Seat::North;
      // The side picks the message and the index goes along as its number: Marker(North, 2) is
      // later described as "O computador ganhou a segunda."
      return Saying({computer ? MessageId::ComputerWonRound : MessageId::PlayerWonRound,
                     Seat::South, command.index});
    }
  }
  return Saying({MessageId::DoNotPeek});
}

std::optional<ShowCommand> ShowCommandOf(TableCommand command) {
  switch (command) {
    case TableCommand::ShowManilhas: return ShowCommand::Of(ShowKind::Manilhas);
    case TableCommand::ShowAbout: return ShowCommand::Of(ShowKind::About);
    default: return std::nullopt;
  }
}

}  // namespace zimbral
