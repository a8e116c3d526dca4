#include "game/looks.h"

namespace zimbral {
namespace {

struct BackNames {
  const char* image;
  const char* name;
};

constexpr std::array<BackNames, kBackDesignCount> kBackNames{{
    {"STD1", "Standard1"},
    {"STD2", "Standard2"},
    {"FISHES1", "Fishes1"},
    {"FISHES2", "Fishes2"},
    {"BEACH", "Beach"},
    {"LEAVES1", "Leaves1"},
    {"LEAVES2", "Leaves2"},
    {"ROBOT", "Robot"},
    {"ROSES", "Roses"},
    {"SHELL", "Shell"},
    {"CASTLE", "Castle"},
    {"HAND", "Hand"},
}};

}  // namespace

const char* BackImageName(BackDesign back) { return kBackNames[static_cast<int>(back)].image; }
const char* BackDesignName(BackDesign back) { return kBackNames[static_cast<int>(back)].name; }

std::string ImageName(Card card, CardLooks looks) {
  return looks.face_down ? BackImageName(looks.back) : FaceName(card);
}

// The table as laid out: every card of the table uses the castle back and
// the computer's hand is turned down; the manilhas dialog's cards keep the
// standard back.
TableLooks::TableLooks() {
  for (CardLooks& card : hands[Side::Computer]) card.face_down = true;
  for (CardLooks& card : manilhas) card.back = BackDesign::Standard1;
}

}  // namespace zimbral
