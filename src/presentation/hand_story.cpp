// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/hand_story.h"

#include <utility>

namespace zimbral {
namespace {

bool IsOffer(DialogId dialog) {
  return dialog == DialogId::Truco || dialog == DialogId::Seis || dialog == DialogId::Nove;
}

}  // namespace

void HandStory::Remember(const Event& event) {
  offer_.reset();
  switch (event.kind) {
    case EventKind::RoundsMarked: turn_may_pass_ = true; break;
    case EventKind::HandDealt:
      turn_may_pass_ = true;
      leaders_ = {};
      face_down_ = {};
      since_deal_.clear();
      break;
    case EventKind::CardTurnedUp:
      if (event.round >= 1 && event.round <= 3) face_down_[event.round - 1] = false;
      break;
    case EventKind::CardPlayed:
      if (event.round >= 1 && event.round <= 3 && event.side == Seat::North) {
        face_down_[event.round - 1] = event.face_down;
      }
      // The first card of a round names its leader: the other side's is
      // not there yet.
      if (event.round >= 1 && event.round <= 3 &&
          !shown_.state.RoundAt(event.round)
               .played[event.side == Seat::South ? Seat::North : Seat::South]) {
        leaders_[event.round - 1] = event.side;
      }
      break;
    case EventKind::DialogOpened:
      if (IsOffer(event.dialog)) offer_ = event.dialog;
      break;
    default: break;
  }
}

// The rules turn the computer's first card up at every card the player
// plays in a hand at 11; only the first turn shows a new face.
bool HandStory::ShowsNewFace(const Event& event) const {
  return event.kind != EventKind::CardTurnedUp ||
         (event.round >= 1 && event.round <= 3 && face_down_[event.round - 1]);
}

std::vector<Sentence> HandStory::Tell(const Event& event, const ShownTable& now) {
  shown_ = now;
  const bool news = ShowsNewFace(event);
  Remember(event);
  if (!news) return {};
  std::vector<Sentence> said = SpokenEvent(event, now, detail_);
  for (const Sentence& sentence : said) {
    since_deal_.push_back(sentence.text);
    last_ = sentence.text;
  }
  return said;
}

std::vector<Sentence> HandStory::Settled(const ShownTable& now) {
  shown_ = now;
  const bool passed = std::exchange(turn_may_pass_, false);
  const Round& round = now.state.CurrentRound();
  if (!passed || round.played[Seat::North] || round.played[Seat::South]) return {};
  return {{"Sua vez.", SentenceKind::Play}};
}

Sentence HandStory::Say(std::string text) {
  last_ = text;
  return {std::move(text), SentenceKind::Reading};
}

std::vector<Sentence> HandStory::Read(Reading reading) {
  switch (reading) {
    case Reading::Hand: return {Say(HandWithKeysReadout(shown_))};
    case Reading::Table: return {Say(TableReadout(shown_, leaders_))};
    case Reading::Score: return {Say(ScoreReadout(shown_))};
    case Reading::Stake: return {Say(offer_ ? OfferReadout(*offer_) : StakeReadout(shown_))};
    case Reading::Repeat:
      if (last_.empty()) return {};
      return {{last_, SentenceKind::Reading}};
    case Reading::History: {
      // Each sentence of the hand in turn, as plays: none replaces another.
      std::vector<Sentence> story;
      for (const std::string& text : since_deal_) story.push_back({text, SentenceKind::Play});
      return story;
    }
  }
  return {};
}

}  // namespace zimbral
