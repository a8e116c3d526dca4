// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/action_text.h"

#include <array>
#include <utility>

namespace zimbral {
namespace {

// Turns actions into words and back through one table, so that both directions agree. A card is
// the exception: its number follows the word, and it is read back by a test of its own. Decisions
// are only written, never read back.
constexpr std::array<std::pair<ActionKind, std::string_view>, 12> kActionWords{{
    {ActionKind::Start, "start"},
    {ActionKind::PlayCard, "card"},
    {ActionKind::CallTruco, "truco"},
    {ActionKind::Run, "run"},
    {ActionKind::ToggleRaises, "raises"},
    {ActionKind::Close, "close"},
    {ActionKind::Accept, "accept"},
    {ActionKind::Raise, "raise"},
    {ActionKind::Refuse, "refuse"},
    {ActionKind::Pass, "pass"},
    {ActionKind::Dismiss, "dismiss"},
    {ActionKind::Quit, "quit"},
}};

// A kind without an entry gives "?", which ActionOfText reads as nothing.
std::string_view WordOf(ActionKind kind) {
  for (const auto& [each, word] : kActionWords) {
    if (each == kind) return word;
  }
  return "?";
}

}  // namespace

std::string TextOf(Action action) {
  std::string text(WordOf(action.kind));
  // The index is written unchecked, so index 0 gives "card 0", which does not read back.
  if (action.kind == ActionKind::PlayCard) text += ' ' + std::to_string(action.index);
  return text;
}

std::optional<Action> ActionOfText(std::string_view text) {
  // The size test comes first and keeps text[5] in range. "card 2" has '2' there, and '2' - '0'
  // gives 2; "card 4" and "card 12" fail here and match no word below.
  if (text.size() == 6 && text.starts_with("card ") && text[5] >= '1' && text[5] <= '3') {
    return Action::Card(text[5] - '0');
  }
  for (const auto& [kind, word] : kActionWords) {
    // PlayCard is left out because a bare "card" does not say which card.
    if (kind != ActionKind::PlayCard && text == word) return Action::Of(kind);
  }
  return std::nullopt;
}

std::string_view TextOf(DecisionKind kind) {
  switch (kind) {
    case DecisionKind::NotStarted: return "before the start";
    case DecisionKind::SouthTurn: return "the player's turn";
    case DecisionKind::RaiseOffered: return "a raise offered";
    case DecisionKind::PlayAgain: return "play again";
    case DecisionKind::NorthLeads: return "the computer's lead";
    case DecisionKind::NorthAnswers: return "the computer's answer card";
    case DecisionKind::NorthHearsCall: return "a call to the computer";
    case DecisionKind::NorthMayOffer: return "the computer's offer";
    case DecisionKind::NorthElevenHand: return "the computer's hand at 11";
    case DecisionKind::Over: return "the end";
  }
  return "?";
}

}  // namespace zimbral
