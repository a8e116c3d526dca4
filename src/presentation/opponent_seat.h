// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer at the table: "Normal" or "Difícil". The player chooses one
// at any time; the choice sits down when the next hand is dealt, so a hand
// is played to its end by the computer that began it. It deals through the
// table's own deals to see each hand begin.
#pragma once

#include "computer/dificil_computer.h"
#include "computer/normal_computer.h"
#include "game/deal_source.h"
#include "presentation/opponents.h"

namespace zimbral {

class OpponentSeat final : public Player, public DealSource {
 public:
  explicit OpponentSeat(DealSource& deals) : deals_(deals) {}

  // Who plays from the next hand on.
  void Choose(Opponent opponent) { chosen_ = opponent; }
  Opponent Chosen() const { return chosen_; }
  // Who plays this hand.
  Opponent Seated() const { return seated_; }

  Action Decide(const Table& table) override {
    return seated_ == Opponent::Dificil ? dificil_.Decide(table) : normal_.Decide(table);
  }
  Deal Next() override {
    seated_ = chosen_;
    return deals_.Next();
  }
  void Reseed() override { deals_.Reseed(); }

 private:
  DealSource& deals_;
  NormalComputer normal_;
  DificilComputer dificil_;
  Opponent chosen_ = Opponent::Normal;
  Opponent seated_ = Opponent::Normal;
};

}  // namespace zimbral
