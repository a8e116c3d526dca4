// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// For the tools that save pictures of the windows: where to write them and
// how to save one.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace zimbral {

// The output folder, the tool's one argument; nothing, after printing the
// usage, when it was not given.
inline std::optional<QDir> PictureFolder(int argc, char** argv, const char* usage) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return std::nullopt;
  }
  return QDir(QString::fromLocal8Bit(argv[1]));
}

// Saves a picture of `widget` as `name` in `folder`; says so when it cannot.
inline bool SavePicture(QWidget& widget, const QDir& folder, const char* name) {
  const bool saved = widget.grab().save(folder.filePath(QString::fromLatin1(name)));
  if (!saved) std::fprintf(stderr, "could not write %s\n", name);
  return saved;
}

}  // namespace zimbral
