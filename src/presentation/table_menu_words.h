// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the table's menu (a right click on the cloth, the menu key or
// Shift+F10), each with the "&" of its shortcut letter; the choices in its
// parts are the opponents' and the speeds' own.
#pragma once

namespace zimbral {

inline constexpr char kHowToPlayCaption[] = "&Como jogar";
inline constexpr char kOpponentsCaption[] = "&Adversário";
// Below the opponents, greyed: when a choice takes effect.
inline constexpr char kOpponentChoiceNote[] = "A escolha vale a partir da próxima mão";
inline constexpr char kMotionSpeedsCaption[] = "&Velocidade das cartas";

}  // namespace zimbral
