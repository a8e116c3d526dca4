// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules at work on one table for one step: each procedure of the rules
// runs from where its frame stands until it finishes, calls another or
// waits for a decision. Only the table's own step functions use it.
#pragma once

#include "game/table.h"

namespace zimbral {

class RulesInMotion {
 public:
  RulesInMotion(Table& table, DealSource& deals, EventSink& events)
      : table_(table), s_(table.state_), deals_(deals), events_(events) {}

  // Starts the step of a player's action at the table or in a dialog.
  void Begin(Action action);
  // Starts a step by name.
  void Begin(RuleStep step, int a, int b);
  // Runs the steps under way until one waits for a decision or none is left.
  void Run();

 private:
  enum class Winner { None, North, South, Nobody };
  enum class Closer : std::uint8_t { Turn, OpensHand };

  // The frames.
  void Resume(Frame& f);
  void StartGame(Frame& f);
  void DealNewHand(Frame& f);
  void PlayCard(Frame& f);
  void FinishRound(Frame& f);
  void GoOnAfterRound(Frame& f);
  void EndHand(Frame& f);
  void DealAndPassLead(Frame& f);
  void NorthTurn(Frame& f);
  void NorthOpensHand(Frame& f);
  void MakeOffer(Frame& f);
  void LeadCard(Frame& f);
  void RefuseElevenPointHand(Frame& f);
  void EarlyClose(Frame& f);
  void CallTruco(Frame& f);
  void Run(Frame& f);

  // Moving between frames. `Invoke` runs `callee` and comes back to the
  // caller at `then`; `GoTo` hands over to `next` for good.
  void Invoke(Frame& f, std::uint8_t then, Frame callee);
  void GoTo(Frame next);
  void Finish();
  // Waits at `then` for a decision of the computer's.
  void AskNorth(Frame& f, std::uint8_t then, Decision decision);
  // Opens a dialog and waits at `then` for the player's answer; once the
  // program is ending the dialog stays unseen and counts as dismissed.
  void OpenDialog(Frame& f, std::uint8_t then, DialogId dialog, Decision decision);

  // Telling.
  void Tell(const Event& event);
  void Say(Message message);
  // `caller`'s `call` was answered.
  void TellAnswered(Seat caller, Call call, CallAnswer answer);
  void RequestQuit();
  void TableCommand(Action action);

  // Dealing and points.
  void ResetTableForHand();
  void StartNewGame();
  void TakeDeal(const Deal& deal);
  void AwardStake(Seat side);
  void AwardPoints(Seat side, int points);
  void ShowScore(Seat side);

  // Rounds.
  bool RefusesElevenPointHandAtSouthCard() const;
  void PutSouthCardOnTable(int card);
  // The markers after the current round, which `leader` led.
  void ShowRoundMarkers(Seat leader);
  void AfterNorthTurn();
  Winner HandWinnerAfterRound2() const;
  Winner HandWinnerAfterRound3() const;
  void PlayNorthCard(int card, int round);
  // The computer's card answer as a hand card 1..3, 0 for none.
  int AnsweredCard() const;
  bool NorthHoldsACard() const;

  // The computer's turn.
  bool RefusesElevenPointHandToLead(int round) const;
  bool OfferApplies(RaiseOffer offer) const;
  void TakeUpDialogSix();

  Table& table_;
  TableState& s_;
  DealSource& deals_;
  EventSink& events_;
  bool waiting_ = false;
};

}  // namespace zimbral
