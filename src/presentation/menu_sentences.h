// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player hears when a choice of the table's menu is made: one
// sentence that confirms it, with what the menu's note says about it.
#pragma once

#include <string>

#include "presentation/motion_speeds.h"
#include "presentation/opponents.h"
#include "presentation/speech_details.h"

namespace zimbral {

// "Adversário: Difícil. A escolha vale a partir da próxima mão."
std::string OpponentChosenSentence(Opponent opponent);

// "Velocidade das cartas: Rápida."
std::string MotionSpeedChosenSentence(MotionSpeed speed);

// "Fala: Breve."
std::string SpeechDetailChosenSentence(SpeechDetail detail);

}  // namespace zimbral
