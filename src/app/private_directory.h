// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A directory only the current user can reach, for the names by which the
// running copy is found: nobody else may take them over or answer on them.
#pragma once

#include <QString>

namespace zimbral {

// Makes `path` a directory owned by the current user with mode 0700,
// creating it or tightening its mode. False when it cannot be made so: a
// symbolic link, a file, or a directory owned by someone else.
bool MakePrivateDirectory(const QString& path);

// The user's runtime directory when it is the user's own with mode 0700,
// files can be made in it and it is short enough for the running copy's
// socket; else a private directory of the user's own in the temporary
// folder, or, when someone else took that name first, it cannot be written
// or is too deep, in the user's cache folder (under the home the user's
// account names when HOME is not set). Empty when none can be had.
QString UserRuntimeDirectory();

}  // namespace zimbral
