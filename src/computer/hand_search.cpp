// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/hand_search.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "computer/game_value.h"
#include "computer/hand_playout.h"
#include "computer/heuristic_computer.h"

namespace zimbral {
namespace {

// How much a move tried less often is favoured over one that did better.
constexpr double kExploration = 0.5;
// Below the root, a decision is first met this many times with the
// heuristic's move before the others are tried.
constexpr int kVisitsToBranch = 8;

// A move out of a node: one of the searcher's, or what it saw the other
// side do.
struct Edge {
  std::uint32_t key = 0;
  Action action;
  int child = -1;
  int visits = 0;
  double total = 0.0;
};

struct Node {
  std::vector<Edge> edges;
  int visits = 0;
};

std::uint32_t OwnKey(Action action) {
  return static_cast<std::uint32_t>(action.kind) << 8 | action.index;
}

// The other side's card is known once played; what matters of it is its
// strength, not its place in hand.
std::uint32_t SeenKey(Action action, const Table& table, Side mover) {
  if (action.kind != ActionKind::PlayCard) return OwnKey(action);
  return 1u << 16 | static_cast<std::uint32_t>(table.State().HandAt(mover, action.index).strength);
}

class Tree {
 public:
  explicit Tree(Side seat) : seat_(seat), nodes_(1) {}

  // One pass on one guessed hand.
  void Pass(const GuessedHand& guess, unsigned pass) {
    HandPlay play(guess.table, seat_, guess.seed + pass);
    path_.clear();
    int node = 0;
    while (!play.Over()) {
      if (play.ToMove() != seat_) {
        const Action action = play.OtherSideChoice();
        const std::uint32_t key = SeenKey(action, play.Now(), play.ToMove());
        play.Apply(action);
        node = Child(node, EdgeFor(node, key, action));
        continue;
      }
      const FairView view(play.Now(), seat_);
      const auto [edge, fresh] = node == 0 || nodes_[node].visits >= kVisitsToBranch
                                     ? Choose(node, view.Choices())
                                     : Follow(node, HeuristicChoice(view));
      play.Apply(nodes_[node].edges[edge].action);
      path_.push_back({node, edge});
      if (fresh) {
        play.PlayOut();
        break;
      }
      node = Child(node, edge);
    }
    const PerSide<int> score = play.Score();
    const double worth = WinChance(score[seat_], score[Opposite(seat_)]);
    for (const auto& [at, edge] : path_) {
      ++nodes_[at].visits;
      Edge& e = nodes_[at].edges[edge];
      ++e.visits;
      e.total += worth;
    }
  }

  // The root's move tried most.
  Action Best() const {
    const Edge* best = nullptr;
    for (const Edge& edge : nodes_[0].edges) {
      if (!best || edge.visits > best->visits) best = &edge;
    }
    return best ? best->action : Action::Of(ActionKind::Accept);
  }

 private:
  int EdgeFor(int node, std::uint32_t key, Action action) {
    std::vector<Edge>& edges = nodes_[node].edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      if (edges[i].key == key) return static_cast<int>(i);
    }
    edges.push_back(Edge{key, action});
    return static_cast<int>(edges.size() - 1);
  }

  int Child(int node, int edge) {
    if (nodes_[node].edges[edge].child < 0) {
      nodes_[node].edges[edge].child = static_cast<int>(nodes_.size());
      nodes_.emplace_back();
    }
    return nodes_[node].edges[edge].child;
  }

  // The heuristic's move, and whether it is new here.
  std::pair<int, bool> Follow(int node, Action move) {
    const std::size_t before = nodes_[node].edges.size();
    const int edge = EdgeFor(node, OwnKey(move), move);
    return {edge, nodes_[node].edges.size() > before};
  }

  // The only open move; else a move not tried yet here, else the open move with the best mean and
  // the allowance for moves tried less.
  std::pair<int, bool> Choose(int node, const ActionList& choices) {
    if (choices.size() == 1) return {EdgeFor(node, OwnKey(choices[0]), choices[0]), false};
    int tried = 0;
    for (const Action& choice : choices) {
      const std::size_t before = nodes_[node].edges.size();
      const int edge = EdgeFor(node, OwnKey(choice), choice);
      if (nodes_[node].edges.size() > before) return {edge, true};
      tried += nodes_[node].edges[edge].visits;
    }
    const double log_tried = std::log(static_cast<double>(tried) + 1.0);
    int best = -1;
    double best_score = -1.0;
    for (const Action& choice : choices) {
      const int edge = EdgeFor(node, OwnKey(choice), choice);
      const Edge& e = nodes_[node].edges[edge];
      const double visits = static_cast<double>(e.visits) + 1e-9;
      const double score = e.total / visits + kExploration * std::sqrt(log_tried / visits);
      if (score > best_score) {
        best_score = score;
        best = edge;
      }
    }
    return {best, false};
  }

  Side seat_;
  std::vector<Node> nodes_;
  std::vector<std::pair<int, int>> path_;
};

}  // namespace

Action SearchHand(const FairView& view, std::span<const GuessedHand> guesses) {
  Tree tree(view.Seat());
  for (std::size_t pass = 0; pass < guesses.size(); ++pass) {
    tree.Pass(guesses[pass], static_cast<unsigned>(pass));
  }
  return tree.Best();
}

}  // namespace zimbral
