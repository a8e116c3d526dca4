// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-game-values PLAYER OPPONENT... [--games N] [--seed S] [--jobs J]
// [--table NAME]: plays N games of PLAYER against the opponents in turn, dealt as the arena
// deals, counts what each hand paid PLAYER, solves the race to 12 over
// those outcomes score by score and prints the table of game values as C++
// source named NAME (kWinChances unless told). J threads play the games,
// each its share with players of its own; the table depends on the seed
// and J.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "hand_outcomes.h"
#include "match.h"

namespace zimbral {
namespace {

struct Options {
  std::vector<std::string> names;  // the player, then its opponents
  long games = 4000;
  std::uint32_t seed = 1;
  int jobs = 1;
  std::string table = "kWinChances";  // the name the printed table takes
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--games" && has_value) {
      options.games = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && has_value) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--jobs" && has_value) {
      options.jobs = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
    } else if (arg == "--table" && has_value) {
      options.table = argv[++i];
    } else if (!arg.starts_with("--")) {
      options.names.emplace_back(arg);
    } else {
      return false;
    }
  }
  return options.names.size() >= 2 && options.games > 0 && options.jobs > 0;
}

// The games `job` plays: every `jobs`-th game from its own.
// What the hands paid the player against each opponent.
using ByOpponent = std::vector<HandOutcomes>;

bool PlayShare(const Options& options, int job, ByOpponent& outcomes) {
  std::vector<std::unique_ptr<Player>> players;
  for (std::size_t c = 0; c < options.names.size(); ++c) {
    players.push_back(
        ContenderNamed(options.names[c], options.seed * 64ULL + std::uint64_t(job) * 16 + c));
    if (!players.back()) return false;
  }
  const std::size_t opponents = players.size() - 1;
  SeededRandom random([] { return 0u; });
  RandomDeals deals(random);
  DecisionTimes untimed;
  for (long g = job; g < options.games; g += options.jobs) {
    // The opponents take turns by pairs of games dealt alike.
    const Seating seating = SeatingOf(g, false);
    const std::size_t against = static_cast<std::size_t>(seating.deals) % opponents;
    Player& opponent = *players[1 + against];
    Player& player = *players[0];
    random.Seed(options.seed * 0x9e3779b1u + static_cast<std::uint32_t>(seating.deals));
    untimed.clear();
    const Seat seat = seating.at_computer == 0 ? Seat::North : Seat::South;
    const GameResult result =
        seat == Seat::North
            ? PlayGame(player, opponent, deals, {&untimed, &untimed}, {seating.first_lead})
            : PlayGame(opponent, player, deals, {&untimed, &untimed}, {seating.first_lead});
    if (result.broken) return false;
    for (std::size_t h = 0; h < result.score_at_deal.size(); ++h) {
      const bool last = h + 1 == result.score_at_deal.size();
      outcomes[against].Count(result.score_at_deal[h],
                              last ? result.score : result.score_at_deal[h + 1], seat);
    }
  }
  return true;
}

// Hands that a score seldom reached borrows from all the hands of its kind.
constexpr double kPriorHands = 100.0;

// What the hands of a kind paid, from the side at the score's first number.
void PrintCounts(const char* kind, const HandOutcomes::Counts& counts) {
  std::printf("//   %s:", kind);
  const char* separator = " ";
  for (const auto& [points, count] : counts) {
    std::printf("%s%d-%d %ld", separator, points.first, points.second, count);
    separator = ", ";
  }
  std::printf("\n");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

// A game is played against one opponent throughout: the chance of winning
// against one of them, each as likely, is the mean of the races solved
// against each.
WinChanceTable MeanOfRaces(const ByOpponent& outcomes) {
  WinChanceTable mean{};
  for (const HandOutcomes& against : outcomes) {
    const WinChanceTable chances = SolveRace(against, kPriorHands);
    for (std::size_t own = 0; own < 12; ++own) {
      for (std::size_t other = 0; other < 12; ++other) {
        mean[own][other] += chances[own][other] / static_cast<double>(outcomes.size());
      }
    }
  }
  return mean;
}

// The option that names the table, where it is not the default.
std::string TableOption(const Options& options) {
  return options.table == Options{}.table ? "" : " --table " + options.table;
}

void PrintTable(const Options& options, const ByOpponent& outcomes, const WinChanceTable& chances) {
  std::printf(
      "// SPDX-FileCopyrightText: 2026 The Zimbral developers\n"
      "//\n"
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "\n"
      "// Generated by tools/game-values: do not edit. Regenerate with\n"
      "//   cmake --build build/default --target game-values\n"
      "// which runs\n"
      "//   zimbral-game-values %s --games %ld --seed %" PRIu32
      " --jobs %d%s\n"
      "// which plays %s against the others in turn, solves the race to 12\n"
      "// against each, score by score over what the hands at each score paid\n"
      "// (with %.0f hands more from all those of the score's kind), and takes\n"
      "// the mean of the races. The hands paid it:\n",
      Joined(options.names).c_str(), options.games, options.seed, options.jobs,
      TableOption(options).c_str(), options.names[0].c_str(), kPriorHands);
  for (std::size_t against = 0; against < outcomes.size(); ++against) {
    const HandOutcomes& paid = outcomes[against];
    std::printf("// against %s\n", options.names[against + 1].c_str());
    PrintCounts("both below 11", paid.OfKind(0, 0));
    PrintCounts("at 11 against less", paid.OfKind(11, 0));
    PrintCounts("against 11", paid.OfKind(0, 11));
    PrintCounts("at 11-11", paid.OfKind(11, 11));
  }
  std::printf(
      "\n#include \"computer/game_value_table.h\"\n\nnamespace zimbral {\n\n"
      "// [own][other]: the chance that the side holding `own` points wins.\n"
      "const WinChanceTable %s{{\n",
      options.table.c_str());
  for (const auto& row : chances) {
    std::printf("    {");
    for (std::size_t i = 0; i < row.size(); ++i) std::printf("%s%.6f", i == 0 ? "" : ", ", row[i]);
    std::printf("},\n");
  }
  std::printf("}};\n\n}  // namespace zimbral\n");
}

}  // namespace
}  // namespace zimbral

int main(int argc, char** argv) {
  zimbral::Options options;
  if (!zimbral::ParseOptions(argc, argv, options)) {
    std::fputs(
        "usage: zimbral-game-values PLAYER OPPONENT... [--games N] [--seed S] [--jobs J] [--table "
        "NAME]\n",
        stderr);
    return 2;
  }
  const std::size_t opponents = options.names.size() - 1;
  std::vector<zimbral::ByOpponent> shares(static_cast<std::size_t>(options.jobs),
                                          zimbral::ByOpponent(opponents));
  std::vector<char> played(shares.size(), 0);
  std::vector<std::thread> threads;
  for (int job = 0; job < options.jobs; ++job) {
    threads.emplace_back([&, job] {
      played[static_cast<std::size_t>(job)] =
          zimbral::PlayShare(options, job, shares[static_cast<std::size_t>(job)]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  zimbral::ByOpponent outcomes(opponents);
  for (std::size_t job = 0; job < shares.size(); ++job) {
    if (!played[job]) {
      std::fprintf(stderr, "zimbral-game-values: no such player, or a game broke off: %s\n",
                   zimbral::Joined(options.names).c_str());
      return 1;
    }
    for (std::size_t against = 0; against < opponents; ++against)
      outcomes[against].Add(shares[job][against]);
  }
  zimbral::PrintTable(options, outcomes, zimbral::MeanOfRaces(outcomes));
  return 0;
}
