// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/call_reading.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "computer/heuristic_computer.h"
#include "computer/hidden_guess.h"

namespace zimbral {
namespace {

// Hands drawn to tell how often a call is backed.
constexpr int kDraws = 32;

// Which hand a view belongs to, as its seat knows it: the vira and its own
// cards.
std::uint64_t HandKey(const FairView& view) {
  std::uint64_t key = static_cast<std::uint64_t>(view.OwnSeat());
  const auto add = [&key](Card card) {
    key = key * 1000003 + static_cast<std::uint64_t>(card.rank) * 4 +
          static_cast<std::uint64_t>(card.suit);
  };
  add(view.Seen().vira);
  for (int k = 1; k <= 3; ++k) add(view.Own(k).card);
  return key;
}

// The card the latest view shows in the hidden place of the call's view,
// if it has come face up since.
std::optional<Card> ShownSince(const FairView& latest, HiddenPlace place) {
  for (const HiddenPlace& hidden : latest.Hidden()) {
    if (hidden.hand_card == place.hand_card) return std::nullopt;
  }
  return latest.Seen().HandAt(latest.Other(), place.hand_card).card;
}

// The share of hands that back the call among those the other side may
// have held when it called: every hand when `latest` is none, else those
// with the cards it has shown since.
double BackedShare(const FairView& call_view, const FairView* latest, std::mt19937_64& engine) {
  const Call call = *call_view.HighestCallBy(call_view.Other());
  const std::span<const HiddenPlace> places = call_view.Hidden();
  std::vector<Card> pool(call_view.Unseen().begin(), call_view.Unseen().end());
  Guess shown{};
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::optional<Card> card = latest ? ShownSince(*latest, places[i]) : std::nullopt;
    if (card) {
      shown[i] = *card;
      std::erase(pool, *card);
    } else {
      open.push_back(i);
    }
  }
  int backed = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const Guess drawn = DrawHidden(pool, open.size(), engine);
    Guess hand = shown;
    for (std::size_t j = 0; j < open.size(); ++j) hand[open[j]] = drawn[j];
    backed += BacksCall(call_view.WithUnseen({hand.data(), places.size()}), call_view, call);
  }
  // Half a hand more each way: a share is never quite 0.
  return (backed + 0.5) / (kDraws + 1.0);
}

// A hand ended with none of the call's cards shown tells nothing of it.
bool ShownAnySince(const FairView& call_view, const FairView& latest) {
  return std::ranges::any_of(call_view.Hidden(), [&latest](HiddenPlace place) {
    return ShownSince(latest, place).has_value();
  });
}

double TrustAt(std::size_t i) { return static_cast<double>(i) / 10.0; }

}  // namespace

bool BacksCall(const Table& guessed, const FairView& view, Call call) {
  return WantsToCall(FairView(guessed, view.Other()), call);
}

void CallReading::Observe(const FairView& view) {
  if (last_view_ && last_view_->Hash() == view.Hash()) return;
  const std::uint64_t key = HandKey(view);
  if (key != hand_key_) {
    CloseHand();
    hand_key_ = key;
  }
  if (!call_view_ && view.HighestCallBy(view.Other())) call_view_ = view;
  last_view_ = view;
}

// A call's cards back it `backed` times as often as chance would: a side
// that backs its calls with the trust t shows them so t * backed + 1 - t
// times as often as one whose calls mean nothing.
void CallReading::CloseHand() {
  if (last_view_) {
    ++hands_;
    called_hands_ += call_view_.has_value();
  }
  if (call_view_ && last_view_ && ShownAnySince(*call_view_, *last_view_)) {
    std::mt19937_64 engine(last_view_->Hash());
    const double backed =
        BackedShare(*call_view_, &*last_view_, engine) / BackedShare(*call_view_, nullptr, engine);
    for (std::size_t i = 0; i < log_likelihood_.size(); ++i) {
      log_likelihood_[i] += std::log(TrustAt(i) * backed + 1.0 - TrustAt(i));
    }
  }
  call_view_.reset();
  last_view_.reset();
}

// Before anything is seen, most calls are taken to be backed: the trust is
// weighed as t squared, three calls in four on average.
double CallReading::Trust() const {
  const double top = *std::max_element(log_likelihood_.begin(), log_likelihood_.end());
  double weight = 0.0;
  double trust = 0.0;
  for (std::size_t i = 0; i < log_likelihood_.size(); ++i) {
    const double w = TrustAt(i) * TrustAt(i) * std::exp(log_likelihood_[i] - top);
    weight += w;
    trust += w * TrustAt(i);
  }
  return trust / weight;
}

double CallReading::CallRate() const { return (called_hands_ + 1.0) / (hands_ + 4.0); }

}  // namespace zimbral
