// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-arena A B [--games N] [--seed S] [--fresh-deals] [--json] [--quiet]:
// plays N games to 12 between two of normal, dificil, heuristic and random.
// The games go in pairs on the same deals with the seats swapped, so
// neither is dealt better cards, and the side that leads the first hand
// changes pair by pair (SeatingOf in match.h).
// Prints each game, then a digest of every decision made (equal for two
// runs exactly when they decided alike), then for each contender its wins
// with their 95% interval and by seat, its points per hand and its decision
// times (mean, p50, p99).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "contender.h"
#include "match.h"
#include "win_interval.h"

namespace zimbral {
namespace {

// Plays a match from the command line and reports it as text or as one JSON document. main fills
// the options, and RunArena makes both contenders, plays the games one after another and adds each
// result to two tallies kept by contender, not by seat. The totals are worked out only after the
// last game. The exit status is 0 for a finished match, 1 for a game that broke off and 2 for bad
// arguments or an unknown contender.
struct Options {
  std::string names[2];
  long games = 1000;
  std::uint32_t seed = 1;
  bool fresh_deals = false;
  bool json = false;
  bool quiet = false;
};

// One contender's totals over the match, at the same index as its name in Options. Wins and games
// are split by seat because the contenders swap seats; points and decision times run over both
// seats.
struct Tally {
  PerSeat<long> wins_at{};   // the wins in each seat
  PerSeat<long> games_at{};  // the games played in each seat
  long points = 0;
  DecisionTimes times;
  long Wins() const { return wins_at[Seat::North] + wins_at[Seat::South]; }
};

constexpr const char* kUsage =
    "usage: zimbral-arena A B [--games N] [--seed S] [--fresh-deals] [--json] [--quiet]\n"
    "  A, B: normal, dificil, heuristic or random\n";

// Options and names may come in any order. An option that needs a value matches only when another
// argument follows, so a trailing "--games" drops to the last branch and is refused, as is a third
// name. A game count that is no number reads as 0 and fails the final check, which keeps the later
// divisions by the number of games sound.
bool ParseOptions(int argc, char** argv, Options& options) {
  int named = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--games" && has_value) {
      options.games = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && has_value) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--fresh-deals") {
      options.fresh_deals = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (named < 2 && !arg.starts_with("--")) {
      options.names[named++] = std::string(arg);
    } else {
      return false;
    }
  }
  return named == 2 && options.games > 0;
}

// The time below which `share` of the decisions took.
double Percentile(DecisionTimes& times, double share) {
  if (times.empty()) return 0.0;
  // The rank is cut down to a whole index: with 5 times, a share of 0.50 gives index 2, the middle
  // one, and 0.99 gives 3.96 and so index 3, the second longest.
  const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
  // Puts in place only the element a full sort would have at this index. It reorders the tally's
  // own times, which is why the tallies are passed as non-const.
  std::nth_element(times.begin(), times.begin() + at, times.end());
  return times[static_cast<std::size_t>(at)];
}

double Mean(const DecisionTimes& times) {
  if (times.empty()) return 0.0;
  double sum = 0.0;
  for (float t : times) sum += t;
  return sum / static_cast<double>(times.size());
}

// The seed of the run of deals `n`.
std::uint32_t DealSeed(const Options& options, long n) {
  // The sum wraps at 32 bits. Equal `n` gives equal deals, successive runs get successive seeds,
  // and the multiplier keeps matches with neighbouring seeds from sharing runs: seed 1 starts at
  // 0x9e3779b1, far from where seed 2 starts.
  return options.seed * 0x9e3779b1u + static_cast<std::uint32_t>(n);
}

// Names the seat, whichever contender sits in it: North is the computer's.
const char* SeatName(Seat side) { return side == Seat::North ? "computer" : "player"; }

// Counts are cast to double, the number type of JSON values in Qt. `hands` is the whole match's
// count, the same for both contenders, so their points per hand compare directly.
QJsonObject TallyJson(const std::string& name, Tally& tally, long games, long hands) {
  const WinInterval interval = WilsonInterval(tally.Wins(), games);
  return QJsonObject{
      {"name", QString::fromStdString(name)},
      {"wins", static_cast<double>(tally.Wins())},
      {"win_rate", static_cast<double>(tally.Wins()) / static_cast<double>(games)},
      {"win_rate_low", interval.low},
      {"win_rate_high", interval.high},
      {"wins_as_computer", static_cast<double>(tally.wins_at[Seat::North])},
      {"games_as_computer", static_cast<double>(tally.games_at[Seat::North])},
      {"wins_as_player", static_cast<double>(tally.wins_at[Seat::South])},
      {"games_as_player", static_cast<double>(tally.games_at[Seat::South])},
      {"points_per_hand", static_cast<double>(tally.points) / static_cast<double>(hands)},
      {"decisions", static_cast<double>(tally.times.size())},
      {"decision_us_mean", Mean(tally.times)},
      {"decision_us_p50", Percentile(tally.times, 0.50)},
      {"decision_us_p99", Percentile(tally.times, 0.99)},
  };
}

void PrintTally(const std::string& name, Tally& tally, long games, long hands) {
  const WinInterval interval = WilsonInterval(tally.Wins(), games);
  std::printf(
      "%-9s wins %ld/%ld = %.2f%% (95%%: %.2f%% to %.2f%%; as the computer %ld/%ld, "
      "as the player %ld/%ld), %.3f points per hand, decisions %zu, mean %.1f us, "
      "p50 %.1f us, p99 %.1f us\n",
      name.c_str(), tally.Wins(), games,
      100.0 * static_cast<double>(tally.Wins()) / static_cast<double>(games), 100.0 * interval.low,
      100.0 * interval.high, tally.wins_at[Seat::North], tally.games_at[Seat::North],
      tally.wins_at[Seat::South], tally.games_at[Seat::South],
      static_cast<double>(tally.points) / static_cast<double>(hands), tally.times.size(),
      Mean(tally.times), Percentile(tally.times, 0.50), Percentile(tally.times, 0.99));
}

int RunArena(const Options& options) {
  std::unique_ptr<Player> contenders[2];
  for (int c = 0; c < 2; ++c) {
    // Doubling the seed and adding the index gives each contender its own: seed 1 makes 2 and 3,
    // seed 2 makes 4 and 5. The ULL factor does this in 64 bits, so a large seed does not wrap.
    contenders[c] = ContenderNamed(options.names[c], options.seed * 2ULL + std::uint64_t(c));
    if (!contenders[c]) {
      std::fprintf(stderr, "zimbral-arena: no such player: %s\n%s", options.names[c].c_str(),
                   kUsage);
      return 2;
    }
  }
  SeededRandom random([] { return 0u; });
  RandomDeals deals(random);
  Tally tallies[2];
  long hands = 0;
  std::uint64_t decisions = 0;  // the games' decision digests, folded in order
  QJsonArray games;
  for (long g = 0; g < options.games; ++g) {
    const Seating seating = SeatingOf(g, options.fresh_deals);
    const int at_computer = seating.at_computer;
    // Seeding anew before each game makes its random numbers depend on the run of deals, not on
    // how many the games before it drew.
    random.Seed(DealSeed(options, seating.deals));
    // Leads from a seat back to the contender in it, so that results by seat reach the right
    // tally: with `at_computer` 1, North maps to contender 1 and South to 0.
    PerSeat<int> contender_at;
    contender_at[Seat::North] = at_computer;
    contender_at[Seat::South] = 1 - at_computer;
    PerSeat<DecisionTimes*> times;
    for (Seat side : kSeats) times[side] = &tallies[contender_at[side]].times;
    const GameResult result = PlayGame(*contenders[at_computer], *contenders[1 - at_computer],
                                       deals, times, {seating.first_lead});
    // One broken game ends the whole match, with no totals printed.
    if (result.broken) {
      std::fprintf(stderr, "zimbral-arena: game %ld broke off: an answer the table refused\n",
                   g + 1);
      return 1;
    }
    const Seat winner = result.score[Seat::North] > 11 ? Seat::North : Seat::South;
    hands += result.hands;
    // The multiplication comes before the XOR and makes the order of the games count; with XOR
    // alone, two equal digests would cancel out.
    decisions = decisions * 0x9e3779b97f4a7c15ULL ^ result.decisions;
    for (Seat side : kSeats) {
      tallies[contender_at[side]].points += result.score[side];
      ++tallies[contender_at[side]].games_at[side];
    }
    ++tallies[contender_at[winner]].wins_at[winner];
    const std::string& computer_name = options.names[at_computer];
    const std::string& player_name = options.names[1 - at_computer];
    if (options.json) {
      // Nothing is printed here in JSON mode, so that standard output holds a single document.
      games.append(QJsonObject{{"computer", QString::fromStdString(computer_name)},
                               {"player", QString::fromStdString(player_name)},
                               {"computer_score", result.score[Seat::North]},
                               {"player_score", result.score[Seat::South]},
                               {"hands", result.hands}});
    } else if (!options.quiet) {
      std::printf("game %ld: %s (%s) %d x %d %s (%s), %d hands\n", g + 1, computer_name.c_str(),
                  SeatName(Seat::North), result.score[Seat::North], result.score[Seat::South],
                  player_name.c_str(), SeatName(Seat::South), result.hands);
    }
  }
  if (options.json) {
    // The digest is written as a hexadecimal string because a JSON number held as a double would
    // lose the low bits of a 64-bit value.
    QJsonObject report{
        {"games", static_cast<double>(options.games)},
        {"seed", static_cast<double>(options.seed)},
        {"hands", static_cast<double>(hands)},
        {"decisions_digest", QString::number(decisions, 16)},
        {"players", QJsonArray{TallyJson(options.names[0], tallies[0], options.games, hands),
                               TallyJson(options.names[1], tallies[1], options.games, hands)}}};
    if (!options.quiet) report["game_list"] = games;
    std::fputs(QJsonDocument(report).toJson().constData(), stdout);
  } else {
    std::printf("%ld games, %ld hands, seed %u, decisions digest %016llx\n", options.games, hands,
                options.seed, static_cast<unsigned long long>(decisions));
    for (int c = 0; c < 2; ++c) PrintTally(options.names[c], tallies[c], options.games, hands);
  }
  return 0;
}

}  // namespace
}  // namespace zimbral

int main(int argc, char** argv) {
  zimbral::Options options;
  if (!zimbral::ParseOptions(argc, argv, options)) {
    std::fputs(zimbral::kUsage, stderr);
    return 2;
  }
  return zimbral::RunArena(options);
}
