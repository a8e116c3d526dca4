// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_names.h"

#include "presentation/card_words.h"

namespace zimbral {

QString CardName(Card card) { return QString::fromStdString(CardWords(card)); }

QString ShownCardName(Card card, CardLooks looks) {
  return QString::fromStdString(ShownCardWords(card, looks));
}

}  // namespace zimbral
