# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one scenario file and compares its trace with the golden trace beside
# it (NAME.scn -> NAME.trace). Called by CTest with -DRUNNER=... -DSCENARIO=...
execute_process(
  COMMAND ${RUNNER} ${SCENARIO}
  OUTPUT_VARIABLE trace
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCENARIO} exited with ${status}:\n${errors}\ntrace so far:\n${trace}")
endif()
string(REGEX REPLACE "\\.scn$" ".trace" golden_file ${SCENARIO})
file(READ ${golden_file} golden)
if(NOT trace STREQUAL golden)
  message(FATAL_ERROR "${SCENARIO}: the trace differs from ${golden_file}\n"
                      "--- golden\n${golden}--- actual\n${trace}")
endif()
