// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A started table played from a script, with the computer in its seat and
// rigged deals, for tests that set up a table and run the rules on it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "computer/normal_computer.h"
#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "scripted_table.h"
#include "state_fields.h"

namespace zimbral {

class TableTest : public ::testing::Test {
 protected:
  TableTest() : table_(trace_, deals_, computer_, password_) { S().started = true; }

  TableState& S() { return table_.MutableState(); }
  const TableLooks& Looks() const { return table_.Driver().Looks(); }

  // Queues the next deal: the player's three, the computer's three, the vira.
  void Rig(const std::vector<std::string>& names) { ASSERT_TRUE(deals_.Rig(names)); }
  void Answer(const std::string& word, const std::string& text = {}) {
    table_.Queue({word, text, 0, {}});
  }
  // The trace lines written so far, and forgets them.
  std::vector<std::string> TakeTrace() {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    trace_.str({});
    return lines;
  }

  std::ostringstream trace_;
  RiggedDeals deals_;
  NormalComputer computer_;
  DefaultPasswordInTheClear password_;
  ScriptedTable table_;
};

}  // namespace zimbral
