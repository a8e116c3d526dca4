// The score dialog: its two forms, what each button and key does to
// TentosText, and Esc asking the program to end.
#include "ui/score_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "modal_driver.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {

const std::string kPlayAgain = "Jogar Novamente?";

struct FormCase {
  std::string text;
  bool asks;  // Sim and Não shown, Continuar hidden
};

class ScoreDialogForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(ScoreDialogForms, OffersTheButtonsThatFitTheText) {
  const FormCase& c = GetParam();
  ScoreDialog dialog;
  TableState state;
  state.TentosText = c.text;
  testing::WhenModalOpens([&c](QDialog* shown) {
    auto visible = [shown](const char* caption) {
      QPushButton* button = testing::ButtonCaptioned(shown, QString::fromUtf8(caption));
      return button && button->isVisible();
    };
    EXPECT_EQ(visible("&Sim"), c.asks);
    EXPECT_EQ(visible("&Não"), c.asks);
    EXPECT_EQ(visible("&Continuar"), !c.asks);
    EXPECT_EQ(shown->findChild<QLabel*>()->text(), QString::fromStdString(c.text));
    shown->reject();
  });
  dialog.Run(state);
  EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(kWebAddress));
}

INSTANTIATE_TEST_SUITE_P(Both, ScoreDialogForms,
                         ::testing::Values(FormCase{kPlayAgain, true},
                                           FormCase{"Jogar novamente?", false},
                                           FormCase{"Você Ganhou!", false}));

struct AnswerCase {
  const char* name;
  std::string text;
  testing::DialogAction action;
  std::string text_after;
  bool quit;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreDialogAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ScoreDialogAnswers, WriteOnlyWhatTheAnswerMeans) {
  const AnswerCase& c = GetParam();
  TableState state;
  state.TentosText = c.text;
  testing::Answers expected = testing::AnswersOf(state);
  expected.tentos = c.text_after;
  expected.quit = c.quit;

  ScoreDialog dialog;
  testing::WhenModalOpens(c.action);
  dialog.Run(state);
  EXPECT_EQ(testing::AnswersOf(state), expected);
}

using testing::ClickButton;
using testing::TypeKey;

INSTANTIATE_TEST_SUITE_P(
    EveryButtonAndKey, ScoreDialogAnswers,
    ::testing::Values(
        AnswerCase{"Sim", kPlayAgain, ClickButton("&Sim"), kPlayAgain, false},
        AnswerCase{"Nao", kPlayAgain, ClickButton("&Não"), "", false},
        AnswerCase{"EnterOnSim", kPlayAgain, TypeKey(Qt::Key_Return), kPlayAgain, false},
        AnswerCase{"LetterN", kPlayAgain, TypeKey(Qt::Key_N), "", false},
        AnswerCase{"AltN", kPlayAgain, TypeKey(Qt::Key_N, Qt::AltModifier), "", false},
        AnswerCase{"LetterS", kPlayAgain, TypeKey(Qt::Key_S), kPlayAgain, false},
        AnswerCase{"EscOnQuestion", kPlayAgain, TypeKey(Qt::Key_Escape), kPlayAgain, true},
        AnswerCase{"Continuar", "Fim", ClickButton("&Continuar"), "Fim", false},
        AnswerCase{"EnterOnContinuar", "Fim", TypeKey(Qt::Key_Return), "Fim", false},
        AnswerCase{"HiddenNaoIgnored", "Fim",
                   [](QDialog* dialog) {
                     TypeKey(Qt::Key_N)(dialog);
                     TypeKey(Qt::Key_N, Qt::AltModifier)(dialog);
                     QTest::qWait(testing::kCloseWaitMs / 4);
                     EXPECT_TRUE(dialog->isVisible());
                     TypeKey(Qt::Key_Return)(dialog);
                   },
                   "Fim", false},
        AnswerCase{"EscOnOther", "Fim", TypeKey(Qt::Key_Escape), "Fim", true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Made once, the dialog asks again after an answer: the focus goes back to
// the first button shown, and "&Sim" takes Enter once more.
TEST(ScoreDialog, ReusedDialogStartsOverEachRun) {
  ScoreDialog dialog;
  TableState state;
  state.TentosText = "Fim";
  testing::WhenModalOpens(TypeKey(Qt::Key_Return));
  dialog.Run(state);
  state.TentosText = kPlayAgain;
  testing::WhenModalOpens(TypeKey(Qt::Key_N));
  dialog.Run(state);
  EXPECT_EQ(state.TentosText, "");
  state.TentosText = kPlayAgain;
  testing::WhenModalOpens([](QDialog* shown) {
    EXPECT_EQ(QApplication::focusWidget(), testing::ButtonCaptioned(shown, "&Sim"));
    TypeKey(Qt::Key_Return)(shown);
  });
  dialog.Run(state);
  EXPECT_EQ(state.TentosText, kPlayAgain);
  EXPECT_FALSE(state.QuitRequested);
}

}  // namespace
}  // namespace zimbral
