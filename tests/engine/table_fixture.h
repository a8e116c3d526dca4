// A started game on a scripted view, the computer player and rigged deals,
// for tests that set up a table and run the rules on it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "default_password_in_the_clear.h"
#include "game/game.h"
#include "rigged_deals.h"
#include "scripted_view.h"
#include "state_fields.h"

namespace zimbral {

class TableTest : public ::testing::Test {
 protected:
  TableTest()
      : view_(trace_), game_(view_, deals_, computer_, password_) {
    S().started = true;
  }

  TableState& S() { return game_.MutableState(); }

  // Queues the next deal: the user's three, the computer's three, the vira.
  void Rig(const std::vector<std::string>& names) { ASSERT_TRUE(deals_.Rig(names)); }
  void Answer(const std::string& word, const std::string& text = {}) {
    view_.Queue({word, text, 0, {}});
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
  ComputerPlayer computer_;
  ScriptedView view_;
  DefaultPasswordInTheClear password_;
  Game game_;
};

}  // namespace zimbral
