// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-card-pictures OUTDIR SVG...: each card's SVG art drawn as the
// card view shows it, at every prebuilt ratio, written as OUTDIR/NAME.argb and
// OUTDIR/NAME@2x.argb. The build embeds them, so the common screens show a
// card without drawing its SVG at start-up.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "ui/art/card_art.h"

int main(int argc, char** argv) {
  // The art is only drawn into images, never shown: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: zimbral-card-pictures OUTDIR SVG...\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  for (int arg = 2; arg < argc; ++arg) {
    const QString svg = QString::fromLocal8Bit(argv[arg]);
    const QString name = QFileInfo(svg).completeBaseName();
    for (int ratio : zimbral::kPrebuiltRatios) {
      const QImage picture = zimbral::DrawCardArt(svg, ratio);
      if (picture.isNull()) {
        std::fprintf(stderr, "%s did not render\n", argv[arg]);
        return 1;
      }
      const QString file = out.filePath(zimbral::PrebuiltPictureFile(name, ratio));
      if (!zimbral::SavePrebuiltPicture(picture, file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
