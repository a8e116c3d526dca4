// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table menu's choice of how much the table says by ear: "Completa" or
// "Breve", the one in force checked.
#pragma once

#include <functional>

#include "presentation/speech_details.h"

namespace zimbral {

class TableMenu;

void AddSpeechDetailChoices(TableMenu& menu, SpeechDetail current,
                            std::function<void(SpeechDetail)> chosen);

}  // namespace zimbral
