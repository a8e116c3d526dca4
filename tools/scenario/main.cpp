// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-scenario FILE: plays a scenario file through the game and prints
// its trace. Exit status 0 when every expectation held, 1 when one failed or
// a dialog found no answer, 2 when the file is malformed.
#include <fstream>
#include <iostream>

#include "scenario.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zimbral-scenario FILE\n";
    return zimbral::kScenarioMalformed;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << argv[1] << ": cannot be read\n";
    return zimbral::kScenarioMalformed;
  }
  return zimbral::RunScenario(file, std::cout, std::cerr);
}
