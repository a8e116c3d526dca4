// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much the table says by ear: "completo", every event in full and the
// manilhas at each deal, or "breve", sentences as short as a player says
// them, without the echo of the player's own card. The table's menu offers
// both; the settings file keeps the choice by its word.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zimbral {

enum class SpeechDetail { Full, Brief };

struct SpeechDetailChoice {
  SpeechDetail detail;
  const char* caption;  // the menu's words, with the "&" of the shortcut letter
  const char* stored;   // the settings file's word
};
inline constexpr std::array<SpeechDetailChoice, 2> kSpeechDetails{{
    {SpeechDetail::Full, "&Completa", "completo"},
    {SpeechDetail::Brief, "&Breve", "breve"},
}};
inline constexpr char kSpeechDetailsCaption[] = "&Fala";

// The detail stored as `word`; nothing for a word no detail is stored as.
std::optional<SpeechDetail> SpeechDetailStoredAs(std::string_view word);
const char* StoredWordOf(SpeechDetail detail);

}  // namespace zimbral
