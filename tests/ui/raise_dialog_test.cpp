// The raise dialogs: each answer writes exactly its one stake field, the raise
// has the focus on opening, the underlined letters answer, Esc only asks the
// program to end.
#include "ui/raise_dialog.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <cstdint>
#include <ostream>

#include "modal_driver.h"
#include "ui/blinking_label.h"

namespace zimbral {
namespace {

using testing::Answers;
using testing::AnswersOf;
using testing::WhenModalOpens;

using StakeField = std::int32_t TableState::*;

// The stake as the computer's turn leaves it before an offer: the fields the
// dialog may write are cleared, the others hold the hand's stake so far.
TableState StateBeforeOffer() {
  TableState state;
  state.TrucoState = 0;
  state.SeisState = 0;
  state.NoveState = 0;
  state.DozeState = 0;
  state.UserRan = 0;
  state.TentosText = "3 x 5";
  return state;
}

Answers Expected(StakeField field, std::int32_t value) {
  TableState state = StateBeforeOffer();
  state.*field = value;
  return AnswersOf(state);
}

Answers AnswerOffer(RaiseOffer offer, testing::DialogAction action) {
  TableState state = StateBeforeOffer();
  WhenModalOpens(std::move(action));
  RaiseDialog::Show(nullptr, offer, state);
  return AnswersOf(state);
}

struct ButtonCase {
  RaiseOffer offer;
  const char* caption;
  StakeField field;
  std::int32_t value;
};

const char* OfferName(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco:
      return "Truco";
    case RaiseOffer::Seis:
      return "Seis";
    case RaiseOffer::Nove:
      return "Nove";
  }
  return "?";
}

void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << OfferName(c.offer) << " " << c.caption;
}

class RaiseDialogButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RaiseDialogButtons, WriteExactlyTheirField) {
  const ButtonCase& c = GetParam();
  EXPECT_EQ(AnswerOffer(c.offer, testing::ClickButton(QString::fromUtf8(c.caption))),
            Expected(c.field, c.value));
}

INSTANTIATE_TEST_SUITE_P(
    AllOffers, RaiseDialogButtons,
    ::testing::Values(ButtonCase{RaiseOffer::Truco, "&Venha", &TableState::TrucoState, 1},
                      ButtonCase{RaiseOffer::Truco, "&Seis", &TableState::SeisState, 6},
                      ButtonCase{RaiseOffer::Truco, "&Correr", &TableState::UserRan, 1},
                      ButtonCase{RaiseOffer::Seis, "&Venha", &TableState::SeisState, 1},
                      ButtonCase{RaiseOffer::Seis, "&Nove", &TableState::NoveState, 9},
                      ButtonCase{RaiseOffer::Seis, "&Correr", &TableState::UserRan, 1},
                      ButtonCase{RaiseOffer::Nove, "&Venha", &TableState::NoveState, 1},
                      ButtonCase{RaiseOffer::Nove, "&Doze", &TableState::DozeState, 12},
                      ButtonCase{RaiseOffer::Nove, "&Correr", &TableState::UserRan, 1}));

struct KeyCase {
  RaiseOffer offer;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  StakeField field;
  std::int32_t value;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << OfferName(c.offer) << " " << QKeySequence(c.key | c.modifiers).toString().toStdString();
}

class RaiseDialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RaiseDialogKeys, AnswerLikeTheirButton) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(AnswerOffer(c.offer, testing::TypeKey(c.key, c.modifiers)), Expected(c.field, c.value));
}

// Enter and Space right after opening answer with the raise, which has the
// focus; the underlined letters work with Alt and, on a focused button, alone.
INSTANTIATE_TEST_SUITE_P(
    AllOffers, RaiseDialogKeys,
    ::testing::Values(
        KeyCase{RaiseOffer::Truco, Qt::Key_Return, {}, &TableState::SeisState, 6},
        KeyCase{RaiseOffer::Seis, Qt::Key_Return, {}, &TableState::NoveState, 9},
        KeyCase{RaiseOffer::Nove, Qt::Key_Enter, Qt::KeypadModifier, &TableState::DozeState, 12},
        KeyCase{RaiseOffer::Seis, Qt::Key_Space, {}, &TableState::NoveState, 9},
        KeyCase{RaiseOffer::Truco, Qt::Key_S, Qt::AltModifier, &TableState::SeisState, 6},
        KeyCase{RaiseOffer::Seis, Qt::Key_N, Qt::AltModifier, &TableState::NoveState, 9},
        KeyCase{RaiseOffer::Nove, Qt::Key_D, Qt::AltModifier, &TableState::DozeState, 12},
        KeyCase{RaiseOffer::Truco, Qt::Key_V, Qt::AltModifier, &TableState::TrucoState, 1},
        KeyCase{RaiseOffer::Nove, Qt::Key_C, Qt::AltModifier, &TableState::UserRan, 1},
        KeyCase{RaiseOffer::Truco, Qt::Key_V, {}, &TableState::TrucoState, 1},
        KeyCase{RaiseOffer::Seis, Qt::Key_V, {}, &TableState::SeisState, 1},
        KeyCase{RaiseOffer::Nove, Qt::Key_V, {}, &TableState::NoveState, 1},
        KeyCase{RaiseOffer::Truco, Qt::Key_C, {}, &TableState::UserRan, 1},
        KeyCase{RaiseOffer::Seis, Qt::Key_C, {}, &TableState::UserRan, 1},
        KeyCase{RaiseOffer::Nove, Qt::Key_D, {}, &TableState::DozeState, 12}));

class RaiseDialogOffers : public ::testing::TestWithParam<RaiseOffer> {};

TEST_P(RaiseDialogOffers, EscAsksToEndAndAnswersNothing) {
  Answers expected = AnswersOf(StateBeforeOffer());
  expected.quit = true;
  EXPECT_EQ(AnswerOffer(GetParam(), testing::TypeKey(Qt::Key_Escape)), expected);
}

TEST_P(RaiseDialogOffers, ClosedWithoutAButtonAnswersNothing) {
  EXPECT_EQ(AnswerOffer(GetParam(), [](QDialog* dialog) { dialog->close(); }),
            AnswersOf(StateBeforeOffer()));
}

TEST_P(RaiseDialogOffers, HasNoTitleBarButtonsAndBlinksItsTitle) {
  RaiseDialog dialog(GetParam());
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.size(), QSize(RaiseDialog::kWidth, RaiseDialog::kHeight));
  auto* title = dialog.findChild<BlinkingLabel*>();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->isBlinking());
}

INSTANTIATE_TEST_SUITE_P(All, RaiseDialogOffers,
                         ::testing::Values(RaiseOffer::Truco, RaiseOffer::Seis, RaiseOffer::Nove));

TEST(RaiseDialog, CaptionsAndTitlesNameTheOffer) {
  struct Case {
    RaiseOffer offer;
    const char* caption;
    const char* title;
  };
  for (const Case& c :
       {Case{RaiseOffer::Truco, "Truco", "T R U C O "}, Case{RaiseOffer::Seis, "Seis", "S E I S"},
        Case{RaiseOffer::Nove, "Nove", "N O V E"}}) {
    RaiseDialog dialog(c.offer);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog.findChild<BlinkingLabel*>()->text(), QString::fromUtf8(c.title));
  }
}

}  // namespace
}  // namespace zimbral
