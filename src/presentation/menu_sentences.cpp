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
  return Said(kOpponentsCaption) + ": " + ChoiceOf(kOpponents, opponent).name + ". " +
         kOpponentChoiceNote + ".";
}

std::string MotionSpeedChosenSentence(MotionSpeed speed) {
  return Said(kMotionSpeedsCaption) + ": " + Said(ChoiceOf(kMotionSpeeds, speed).caption) + ".";
}

std::string SpeechDetailChosenSentence(SpeechDetail detail) {
  return Said(kSpeechDetailsCaption) + ": " + Said(ChoiceOf(kSpeechDetails, detail).caption) + ".";
}

}  // namespace zimbral
