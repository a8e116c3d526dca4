// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/menu_sentences.h"

#include <algorithm>

#include "presentation/table_menu_words.h"

namespace zimbral {
namespace {

// A menu caption as it is said: without the "&" of its shortcut letter.
std::string Said(std::string caption) {
  std::erase(caption, '&');
  return caption;
}

}  // namespace

std::string OpponentChosenSentence(Opponent opponent) {
  return Said(kOpponentsCaption) + ": " + ChoiceOf(opponent).name + ". " + kOpponentChoiceNote +
         ".";
}

std::string MotionSpeedChosenSentence(MotionSpeed speed) {
  for (const MotionSpeedChoice& choice : kMotionSpeeds) {
    if (choice.speed == speed)
      return Said(kMotionSpeedsCaption) + ": " + Said(choice.caption) + ".";
  }
  return {};
}

std::string SpeechDetailChosenSentence(SpeechDetail detail) {
  for (const SpeechDetailChoice& choice : kSpeechDetails) {
    if (choice.detail == detail)
      return Said(kSpeechDetailsCaption) + ": " + Said(choice.caption) + ".";
  }
  return {};
}

}  // namespace zimbral
