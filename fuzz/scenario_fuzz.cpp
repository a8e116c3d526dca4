// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a scenario file: the runner either plays it or calls it
// malformed, and never crashes, hangs or leaks on the way.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream trace;
  std::ostringstream errors;
  const zimbral::ScenarioStatus status = zimbral::RunScenario(file, trace, errors);
  if (status != zimbral::kScenarioPassed && errors.str().empty()) __builtin_trap();
  return 0;
}
