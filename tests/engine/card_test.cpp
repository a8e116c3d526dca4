#include <gtest/gtest.h>

#include "game/card.h"
#include "game/strength.h"
#include "game/table_state.h"

namespace zimbral {
namespace {

TEST(CardView, ClampsValue) {
  CardView view;
  view.SetValue(0);
  EXPECT_EQ(view.Value(), 1);
  view.SetValue(14);
  EXPECT_EQ(view.Value(), 13);
}

}  // namespace
}  // namespace zimbral
