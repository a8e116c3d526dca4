// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much the table says by ear: "completo", every event in full and the
// manilhas at each deal, or "breve", sentences as short as a player says
// them, without the echo of the player's own card. The table's menu offers
// both; the settings file keeps the choice by its word.
#pragma once

#include <array>

#include "presentation/menu_choice.h"

namespace zimbral {

enum class SpeechDetail { Full, Brief };

inline constexpr std::array<MenuChoice<SpeechDetail>, 2> kSpeechDetails{{
    {SpeechDetail::Full, "&Completa", "completo"},
    {SpeechDetail::Brief, "&Breve", "breve"},
}};
inline constexpr char kSpeechDetailsCaption[] = "&Fala";

}  // namespace zimbral
