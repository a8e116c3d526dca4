// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A card's picture drawn from its SVG art: transparent outside the card, 71
// by 96 logical pixels at a device pixel ratio. The card renderer draws with
// it, and the build draws the prebuilt pictures with it, so both give the
// same pixels.
#pragma once

#include <QImage>
#include <QString>

namespace zimbral {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// A transparent image of the card size at `dpr`.
QImage BlankCardImage(qreal dpr);

// The SVG at `path` (a file or a resource) drawn into a card image at `dpr`;
// a null image when it does not load.
QImage DrawCardArt(const QString& path, qreal dpr);

// The prebuilt pictures, drawn at build time at the ratios of common screens
// so that a card shows without reading and drawing its SVG. A picture is
// its premultiplied ARGB pixels as they lie in memory, row after row, with
// nothing else: its size follows from its ratio, and the build writes them on
// the machine they are for. The resource compresses them; unpacking one costs
// a small fraction of decoding a PNG.
inline constexpr int kPrebuiltRatios[] = {1, 2};

// The file of the picture of `name` at `ratio`: "C4.argb" at 1, "C4@2x.argb"
// at 2, as Qt names pictures for high-density screens.
QString PrebuiltPictureFile(const QString& name, int ratio);

// Writes a card image drawn at one of the prebuilt ratios to `path`.
bool SavePrebuiltPicture(const QImage& picture, const QString& path);

// The picture at `path` drawn at `ratio`; a null image if there is none or it
// does not hold exactly one card image's pixels at that ratio.
QImage LoadPrebuiltPicture(const QString& path, int ratio);

}  // namespace zimbral
