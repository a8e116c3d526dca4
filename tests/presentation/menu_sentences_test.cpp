// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of the table's menu is confirmed in one sentence, with the
// menu's note where it has one.
#include "presentation/menu_sentences.h"

#include <gtest/gtest.h>

namespace zimbral {
namespace {

TEST(MenuSentencesTest, ConfirmEachChoiceInOneSentence) {
  EXPECT_EQ(OpponentChosenSentence(Opponent::Dificil),
            "Adversário: Difícil. A escolha vale a partir da próxima mão.");
  EXPECT_EQ(MotionSpeedChosenSentence(MotionSpeed::Off), "Velocidade das cartas: Sem animação.");
}

}  // namespace
}  // namespace zimbral
