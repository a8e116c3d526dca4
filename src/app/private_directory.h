// A directory only the current user can reach, for the names by which the
// running copy is found: nobody else may take them over or answer on them.
#pragma once

#include <QString>

namespace zimbral {

// Makes `path` a directory owned by the current user with mode 0700,
// creating it or tightening its mode. False when it cannot be made so: a
// symbolic link, a file, or a directory owned by someone else.
bool MakePrivateDirectory(const QString& path);

// The user's runtime directory, or else a private directory of the user's
// own under the temporary folder. Empty when neither can be had.
QString UserRuntimeDirectory();

}  // namespace zimbral
