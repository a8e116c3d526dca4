// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/speech_detail_setting.h"

#include "app/choice_setting.h"

namespace zimbral {

// Reads and writes through the same two helpers as the opponent setting, under a key of its own,
// so both choices fit in one file.
SpeechDetail StoredSpeechDetail(const QString& path) {
  return StoredChoice(path, kSpeechDetailKey, kSpeechDetails, "a detail of the speech");
}

bool StoreSpeechDetail(const QString& path, SpeechDetail detail) {
  return StoreChoice(path, kSpeechDetailKey, kSpeechDetails, detail);
}

}  // namespace zimbral
