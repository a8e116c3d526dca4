// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-icon-png SIZE OUT.png: the program icon, drawn from its SVG at SIZE
// by SIZE pixels, written as PNG. The build makes the fixed-size icons that
// desktops without SVG icon support look up this way.
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

#include "ui/icons.h"

int main(int argc, char** argv) {
  // The icon is only drawn into an image, never shown: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: zimbral-icon-png SIZE OUT.png\n");
    return 2;
  }
  bool ok = false;
  const int side = QString::fromLocal8Bit(argv[1]).toInt(&ok);
  if (!ok || side < 1 || side > 1024) {
    std::fprintf(stderr, "SIZE must be a whole number of pixels from 1 to 1024\n");
    return 2;
  }
  const QImage icon = zimbral::IconPixmap(QStringLiteral("app"), QSize(side, side)).toImage();
  if (icon.isNull()) {
    std::fprintf(stderr, "the program icon did not render\n");
    return 1;
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
