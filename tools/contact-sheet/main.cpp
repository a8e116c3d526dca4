// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-contact-sheet OUT.png RATIO: draws all 64 card images (the faces
// by suit, then the backs) in a grid on the table green, each with its name
// under it, at the given device pixel ratio, and writes the sheet as PNG.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

#include "ui/card_renderer.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: zimbral-contact-sheet OUT.png RATIO\n");
    return 2;
  }
  bool ok = false;
  const qreal dpr = QString::fromLocal8Bit(argv[2]).toDouble(&ok);
  if (!ok || dpr <= 0 || dpr > 16) {
    std::fprintf(stderr, "RATIO must be a number above 0, such as 1 or 2\n");
    return 2;
  }

  constexpr int kColumns = 13;
  constexpr int kGap = 10;
  constexpr int kLabel = 16;
  const int cell_w = zimbral::CardRenderer::kWidth + kGap;
  const int cell_h = zimbral::CardRenderer::kHeight + kLabel + kGap;
  const QStringList names = zimbral::CardRenderer::ImageNames();
  const int rows = (names.size() + kColumns - 1) / kColumns;
  const int width = kGap + kColumns * cell_w;
  const int height = kGap + rows * cell_h;

  QImage sheet(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(dpr);
  sheet.fill(QColor(0, 128, 0));
  auto& renderer = zimbral::CardRenderer::Shared();
  int failures = 0;
  {
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < names.size(); ++i) {
      const int x = kGap + (i % kColumns) * cell_w;
      const int y = kGap + (i / kColumns) * cell_h;
      painter.drawPixmap(x, y, renderer.Pixmap(names[i], dpr));
      if (renderer.Failed(names[i])) ++failures;
      const QRect label(x - kGap / 2, y + zimbral::CardRenderer::kHeight + 1, cell_w, kLabel - 2);
      painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, names[i]);
    }
  }
  if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (failures > 0) {
    std::fprintf(stderr, "%d image(s) did not render\n", failures);
    return 1;
  }
  return 0;
}
