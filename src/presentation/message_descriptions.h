// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says besides a message's own text. The computer
// speaks in the first person ("Mim", "Eu"), which only the layout tells a
// sighted player; the spoken description says it is the computer.
#pragma once

#include <string>

#include "game/messages.h"

namespace zimbral {

// The description of `message`; empty where its text says it all.
std::string SpokenDescriptionOf(const Message& message);

}  // namespace zimbral
