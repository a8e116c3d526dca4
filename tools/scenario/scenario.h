// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a scenario file against the real engine through a scripted view and
// writes the trace of what the player would have seen.
#pragma once

#include <istream>
#include <ostream>

namespace zimbral {

enum ScenarioStatus { kScenarioPassed = 0, kScenarioFailed = 1, kScenarioMalformed = 2 };

// Trace lines go to `trace`; failed expectations and faults of the file, each
// naming its line, go to `errors`.
ScenarioStatus RunScenario(std::istream& file, std::ostream& trace, std::ostream& errors);

}  // namespace zimbral
