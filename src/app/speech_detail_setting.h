// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much the table says by ear, remembered in the settings file beside
// the reveal password: "completo" when the file says nothing, and also, with
// one line on the error output, when it says something no detail is stored
// as.
#pragma once

#include <QString>

#include "presentation/speech_details.h"

namespace zimbral {

inline constexpr char kSpeechDetailKey[] = "Speech";

// The detail stored in the settings file at `path`.
SpeechDetail StoredSpeechDetail(const QString& path);
// Stores `detail` in the settings file at `path`, keeping what else it
// holds; false when the file could not be written.
bool StoreSpeechDetail(const QString& path, SpeechDetail detail);

}  // namespace zimbral
