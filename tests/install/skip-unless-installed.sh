# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the install checks: skip_unless_installed TOOL... ends the check
# as skipped (77, CTest's SKIP_RETURN_CODE) when a tool is not on the PATH.
skip_unless_installed() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}
