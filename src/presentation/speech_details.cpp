// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/speech_details.h"

namespace zimbral {

std::optional<SpeechDetail> SpeechDetailStoredAs(std::string_view word) {
  for (const SpeechDetailChoice& choice : kSpeechDetails) {
    if (word == choice.stored) return choice.detail;
  }
  return std::nullopt;
}

// A value that no entry holds gets the first entry's word, "completo", so the result is never null
// and can be written to the settings as it is.
const char* StoredWordOf(SpeechDetail detail) {
  for (const SpeechDetailChoice& choice : kSpeechDetails) {
    if (choice.detail == detail) return choice.stored;
  }
  return kSpeechDetails[0].stored;
}

}  // namespace zimbral
