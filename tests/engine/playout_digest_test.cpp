// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The safety net under changes to the engine's shape: games played at random
// for fixed seeds from a script, each trace (what the player saw,
// and the table after every action, read by the scenario names) reduced to a
// digest and compared with the digest stored when the behaviour was known
// good. A change that only reshapes the code keeps every digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

#include "computer/normal_computer.h"
#include "game/game_record.h"
#include "default_password_in_the_clear.h"
#include "playout_digests.h"
#include "random_actions.h"
#include "scripted_table.h"
#include "state_fields.h"

namespace zimbral {
namespace {

// Plays one game per stored digest and compares a hash of its whole trace. PlayedTrace wires a
// Game to a scripted view that writes into a string stream, performs random actions, and adds a
// "table:" line with the traced fields after each one. The test hashes that text, counts the seeds
// that differ and prints the present digests on failure. The order of fields, random draws and
// trace lines all feed the hash, so a change in any of them shows up.
constexpr int kActionsPerGame = 250;

// The fields written after every action.
std::vector<std::string> TracedFields() {
  // The order of these names is the order of the values in each "table:" line. Adding, removing or
  // moving one changes the traces, even when the games play the same.
  std::vector<std::string> names{"Round",
                                 "CompStrength1",
                                 "CompStrength2",
                                 "CompStrength3",
                                 "UserStrength1",
                                 "UserStrength2",
                                 "UserStrength3",
                                 "UserTableStrength",
                                 "CompTableStrength",
                                 "RoundResult1",
                                 "RoundResult2",
                                 "RoundResult3",
                                 "TrucoState",
                                 "SeisState",
                                 "NoveState",
                                 "DozeState",
                                 "CompScore",
                                 "UserScore",
                                 "CompLedRound",
                                 "CompLedHand",
                                 "NewHandByComputer",
                                 "HandClosed",
                                 "RaisesOff",
                                 "BackMenuAutoOpen",
                                 "BtTruco.Caption",
                                 "BtTruco.Enabled",
                                 "BtCorrer.Enabled",
                                 "LblEu.Caption",
                                 "LblVoce.Caption",
                                 "Menu",
                                 "Quit"};
  // Thirteen card views with four properties each add 52 names.
  for (const char* view : {"sCarta01", "sCarta02", "sCarta03", "mCarta01", "mCarta02", "mCarta03",
                           "Virada", "pMinha", "sMinha", "tMinha", "pSua", "sSua", "tSua"}) {
    for (const char* property : {".Card", ".Visible", ".ShowDeck", ".DeckType"}) {
      names.push_back(std::string(view) + property);
    }
  }
  for (const char* marker : {"PrimeiraMinha", "SegundaMinha", "TerceiraMinha", "PrimeiraSua",
                             "SegundaSua", "TerceiraSua"}) {
    names.push_back(std::string(marker) + ".Visible");
  }
  return names;
}

// The rules' events of a game, each with the table right after it.
class HeardEvents final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    heard.push_back({event, table.State(), table.Pending()});
  }
  struct Heard {
    Event event;
    TableState state;
    Decision pending;
    friend bool operator==(const Heard&, const Heard&) = default;
  };
  std::vector<Heard> heard;
};

// The trace of the game played for `seed`; with `record` and `events`, also
// the game's record and the rules' events.
std::string PlayedTrace(std::uint32_t seed, const std::vector<std::string>& fields,
                        GameRecord* record = nullptr, HeardEvents* events = nullptr) {
  std::mt19937 chance(seed);
  const auto pick = [&](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(chance);
  };
  std::ostringstream trace;
  SeededRandom random([seed] { return seed; });
  RandomDeals deals(random);
  NormalComputer computer;
  const DefaultPasswordInTheClear password;
  ScriptedTable table(trace, deals, computer, password);
  table.Driver().WatchRules(events);
  // Esc ends the program: the improvised player presses it seldom.
  table.SetImproviser([&](const std::vector<std::string>& fitting) {
    const auto any = [&] { return fitting[static_cast<std::size_t>(pick(int(fitting.size())))]; };
    std::string word = any();
    if (word == "Esc" && pick(20) != 0) word = any();
    return ScriptedAnswer{word, pick(2) == 0 ? "pequeno gafanho" : "grilo", 0, {}};
  });
  table.Start();
  for (int step = 0; step < kActionsPerGame && !table.State().quit_requested; ++step) {
    RandomInput(table, pick);
    trace << "table:";
    for (const std::string& name : fields) {
      trace << ' ' << *ReadField(table.State(), table.Driver().Looks(), name);
    }
    trace << '\n';
  }
  if (record) *record = table.Driver().Record();
  return trace.str();
}

TEST(PlayoutDigest, FixedSeedsPlayAsTheyAlwaysHave) {
  const std::vector<std::string> fields = TracedFields();
  std::ostringstream actual;
  int differing = 0;
  std::size_t lines = 0;
  for (std::size_t i = 0; i < kPlayoutDigests.size(); ++i) {
    // Seeds count from 1, so the digest at index 0 belongs to seed 1.
    const std::string trace = PlayedTrace(i + 1, fields);
    lines += std::count(trace.begin(), trace.end(), '\n');
    // The standard leaves the results of std::hash and uniform_int_distribution to the library, so
    // stored digests are comparable only between builds whose library computes both alike.
    const std::uint64_t digest = std::hash<std::string>{}(trace);
    // Counting instead of stopping lets the loop finish, so a failure prints the full set.
    if (digest != kPlayoutDigests[i]) ++differing;
    // The width is set again for each digest because it lasts for one output, while hex and the
    // fill character persist.
    actual << "0x" << std::hex << std::setw(16) << std::setfill('0') << digest << "u,"
           << (i % 4 == 3 ? "\n" : " ");
  }
  std::cout << lines << " trace lines\n";
  EXPECT_EQ(differing, 0) << "seeds that now play differently; the digests of today:\n"
                          << actual.str();
}

// Each game of the safety net, replayed from its record on a fresh table,
// tells the same events with the same table after each.
TEST(PlayoutDigest, EachGameReplaysFromItsRecordEventForEvent) {
  const std::vector<std::string> fields = TracedFields();
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < kPlayoutDigests.size(); ++i) {
    GameRecord record;
    HeardEvents played;
    const std::string trace = PlayedTrace(i + 1, fields, &record, &played);
    ASSERT_EQ(std::hash<std::string>{}(trace), kPlayoutDigests[i]) << "seed " << i + 1;
    Table table;
    HeardEvents replayed;
    ASSERT_TRUE(record.ReplayOn(table, replayed)) << "seed " << i + 1;
    ASSERT_EQ(replayed.heard.size(), played.heard.size()) << "seed " << i + 1;
    EXPECT_TRUE(replayed.heard == played.heard) << "seed " << i + 1;
    bytes += record.Bytes().size();
  }
  std::cout << bytes << " record bytes\n";
}

}  // namespace
}  // namespace zimbral
