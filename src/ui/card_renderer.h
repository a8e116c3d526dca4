// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the card images: the picture of a face or back as a pixmap of the
// card size at a device pixel ratio, once per (name, ratio). At the ratios
// the build drew beforehand (1 and 2) it loads that picture; at any other it
// draws the SVG art. Knows no widget; the card view and the tools take their
// pixmaps from it.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "ui/art/card_art.h"

namespace zimbral {

class CardRenderer {
 public:
  static constexpr int kWidth = kCardWidth;
  static constexpr int kHeight = kCardHeight;

  // The one instance the program shares (user-interface thread only).
  static CardRenderer& Shared();

  CardRenderer() = default;
  CardRenderer(const CardRenderer&) = delete;
  CardRenderer& operator=(const CardRenderer&) = delete;

  // The image `name` ("C4", "CASTLE") as a pixmap of 71 by 96 logical
  // pixels at `dpr` (142 by 192 device pixels at 2). A name whose art does
  // not render gives the placeholder, and is not tried again.
  QPixmap Pixmap(const QString& name, qreal dpr);

  // Whether `name` renders from its art (renders it if not yet done).
  bool Renders(const QString& name);
  // Whether `name` was tried and failed.
  bool Failed(const QString& name) const { return failed_.contains(name); }

  // What a failed name shows: a grey card with a cross.
  static QPixmap Placeholder(qreal dpr);
  // The names of all 64 images: the 52 faces by suit (S1 to S13, D, C, H),
  // then the 12 backs.
  static QStringList ImageNames();
  // The resource path of an image: ":/cards/NAME.svg".
  static QString ResourcePath(const QString& name);

 private:
  struct Key {
    QString name;
    qreal dpr;
    bool operator==(const Key& other) const { return name == other.name && dpr == other.dpr; }
  };
  friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.name, key.dpr); }

  QHash<Key, QPixmap> cache_;
  QSet<QString> failed_;
};

}  // namespace zimbral
