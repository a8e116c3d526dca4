// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score dialog: its two forms, the answer of each button and key, and
// Esc asking the program to end.
#include "ui/score_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "modal_driver.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {


// Opens real score dialogs, works them with clicks and key presses while they are modal, and
// checks what is on show and which ActionKind comes back. Open chooses the form from the text, and
// AskWith wraps it in testing::AnswerOf so that a test gets the answer as a plain return value.
// The parameterised tests build a fresh dialog for each case, while the winner and reuse tests run
// one dialog several times to see that nothing is left over from the run before.
const std::string kPlayAgain = "Jogar Novamente?";

// The play-again question for its text, any other text told.
void Open(ScoreDialog& dialog, const QString& text, Answered answered) {
  // The match is exact, case included, and the early return means `answered` is moved from only
  // once.
  if (text.toStdString() == kPlayAgain) return dialog.AskPlayAgain(std::move(answered));
  dialog.Tell(text, std::move(answered));
}

ActionKind AskWith(ScoreDialog& dialog, const QString& text, testing::DialogAction action) {
  // The lambda receives the callback that AnswerOf listens on and hands it to the dialog; without
  // that hand-over no answer would come back.
  return testing::AnswerOf([&](Answered answered) { Open(dialog, text, std::move(answered)); },
                           std::move(action));
}


struct FormCase {
  std::string text;
  bool asks;  // Sim and Não shown, Continuar hidden
};

class ScoreDialogForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(ScoreDialogForms, OffersTheButtonsThatFitTheText) {
  const FormCase& c = GetParam();
  ScoreDialog dialog;
  // Set up before Open, so the checks are already waiting when the dialog appears.
  testing::WhenModalOpens([&c](QDialog* shown) {
    auto visible = [shown](const char* caption) {
      QPushButton* button = testing::ButtonCaptioned(shown, QString::fromUtf8(caption));
      // A button that is not found counts as not visible, the same as a hidden one.
      return button && button->isVisible();
    };
    EXPECT_EQ(visible("&Sim"), c.asks);
    EXPECT_EQ(visible("&Não"), c.asks);
    EXPECT_EQ(visible("&Continuar"), !c.asks);
    // No object name is given, so this takes the first label found, which has to be the text and
    // not LblVencedor.
    EXPECT_EQ(shown->findChild<QLabel*>()->text(), QString::fromStdString(c.text));
    // Closes the dialog so that the callback runs; which answer it brings does not matter here.
    shown->reject();
  });
  bool closed = false;
  Open(dialog, QString::fromStdString(c.text), [&closed](ActionKind) { closed = true; });
  // Keeps the event loop turning until the callback sets `closed`, and fails after kAnswerWaitMs.
  EXPECT_TRUE(QTest::qWaitFor([&closed] { return closed; }, testing::kAnswerWaitMs));
  EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(kWebAddress));
}

// The second text differs from kPlayAgain only in its small "n", so Open sends it to Tell and
// "&Continuar" is expected.
INSTANTIATE_TEST_SUITE_P(Both, ScoreDialogForms,
                         ::testing::Values(FormCase{kPlayAgain, true},
                                           FormCase{"Jogar novamente?", false},
                                           FormCase{"Você Ganhou!", false}));

// The end of a game says who won it, beneath the question; any other text
// says nobody.
TEST(ScoreDialogWinner, IsSaidBeneathTheQuestion) {
  const std::pair<ScoreDialog::Winner, const char*> cases[] = {
      {ScoreDialog::Winner::Player, "Você venceu o jogo!"},
      {ScoreDialog::Winner::Computer, "O computador venceu o jogo."},
      {ScoreDialog::Winner::Unsaid, ""},
  };
  // Shared by all the runs below: Unsaid comes after Computer, so its empty line also shows that
  // the earlier winner was cleared.
  ScoreDialog dialog;
  for (const auto& [winner, line] : cases) {
    QString said;
    testing::AnswerOf([&](Answered answered) { dialog.AskPlayAgain(std::move(answered), winner); },
                      [&said](QDialog* shown) {
                        said = shown->findChild<QLabel*>(QStringLiteral("LblVencedor"))->text();
                        shown->reject();
                      });
    EXPECT_EQ(said, QString::fromUtf8(line));
  }
  testing::AnswerOf(
      [&](Answered answered) { dialog.Tell(QStringLiteral("Ok"), std::move(answered)); },
      [](QDialog* shown) {
        // A null QString equals an empty one, so the label has to exist but hold no text.
        EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("LblVencedor"))->text(), QString());
        shown->reject();
      });
}

struct AnswerCase {
  // Becomes the last part of the test's name, where GoogleTest takes only ASCII letters, digits
  // and underscores: hence "Nao" for "&Não". It must also be unique.
  const char* name;
  std::string text;
  testing::DialogAction action;
  ActionKind answer;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreDialogAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ScoreDialogAnswers, GiveTheirAnswer) {
  const AnswerCase& c = GetParam();
  ScoreDialog dialog;
  EXPECT_EQ(AskWith(dialog, QString::fromStdString(c.text), c.action), c.answer);
}

using testing::ClickButton;
using testing::TypeKey;

INSTANTIATE_TEST_SUITE_P(
    EveryButtonAndKey, ScoreDialogAnswers,
    ::testing::Values(
        AnswerCase{"Sim", kPlayAgain, ClickButton("&Sim"), ActionKind::Accept},
        AnswerCase{"Nao", kPlayAgain, ClickButton("&Não"), ActionKind::Refuse},
        AnswerCase{"EnterOnSim", kPlayAgain, TypeKey(Qt::Key_Return), ActionKind::Accept},
        AnswerCase{"LetterN", kPlayAgain, TypeKey(Qt::Key_N), ActionKind::Refuse},
        AnswerCase{"AltN", kPlayAgain, TypeKey(Qt::Key_N, Qt::AltModifier), ActionKind::Refuse},
        AnswerCase{"LetterS", kPlayAgain, TypeKey(Qt::Key_S), ActionKind::Accept},
        AnswerCase{"EscOnQuestion", kPlayAgain, TypeKey(Qt::Key_Escape), ActionKind::Quit},
        AnswerCase{"Continuar", "Fim", ClickButton("&Continuar"), ActionKind::Accept},
        AnswerCase{"EnterOnContinuar", "Fim", TypeKey(Qt::Key_Return), ActionKind::Accept},
        AnswerCase{"HiddenNaoIgnored", "Fim",
                   [](QDialog* dialog) {
                     TypeKey(Qt::Key_N)(dialog);
                     TypeKey(Qt::Key_N, Qt::AltModifier)(dialog);
                     // Gives a wrongly accepted N time to close the dialog before the visibility
                     // check.
                     QTest::qWait(testing::kCloseWaitMs / 4);
                     EXPECT_TRUE(dialog->isVisible());
                     // Ends the run with Accept; had either N been taken, the answer would have
                     // been Refuse.
                     TypeKey(Qt::Key_Return)(dialog);
                   },
                   ActionKind::Accept},
        AnswerCase{"EscOnOther", "Fim", TypeKey(Qt::Key_Escape), ActionKind::Quit}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Made once, the dialog asks again after an answer: the focus goes back to
// the first button shown, and "&Sim" takes Enter once more.
TEST(ScoreDialog, ReusedDialogStartsOverEachRun) {
  ScoreDialog dialog;
  const QString play_again = QString::fromStdString(kPlayAgain);
  // The first run uses the other form, so the next one has to swap "&Continuar" for "&Sim" and
  // "&Não".
  EXPECT_EQ(AskWith(dialog, QStringLiteral("Fim"), TypeKey(Qt::Key_Return)), ActionKind::Accept);
  EXPECT_EQ(AskWith(dialog, play_again, TypeKey(Qt::Key_N)), ActionKind::Refuse);
  const auto sim_has_the_focus = [](QDialog* shown) {
    // Checked before Enter is typed, so a misplaced focus is reported by itself and not just as a
    // wrong answer.
    EXPECT_EQ(QApplication::focusWidget(), testing::ButtonCaptioned(shown, "&Sim"));
    TypeKey(Qt::Key_Return)(shown);
  };
  EXPECT_EQ(AskWith(dialog, play_again, sim_has_the_focus), ActionKind::Accept);
}

}  // namespace
}  // namespace zimbral
