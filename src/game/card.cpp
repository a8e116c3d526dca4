#include "game/card.h"

#include <array>
#include <chrono>

#include "game/random_source.h"

namespace zimbral {
namespace {

struct DeckNames {
  const char* image;
  const char* member;
};

constexpr std::array<DeckNames, kDeckCount> kDeckNames{{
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

// The suit a drawn number 0..3 stands for.
constexpr std::array<TCardSuit, 4> kDrawnSuit{TCardSuit::Hearts, TCardSuit::Clubs,
                                              TCardSuit::Spades, TCardSuit::Diamonds};

}  // namespace

const char* DeckImageName(TDecks deck) { return kDeckNames[static_cast<int>(deck)].image; }
const char* DeckMemberName(TDecks deck) { return kDeckNames[static_cast<int>(deck)].member; }

char SuitLetter(TCardSuit suit) {
  switch (suit) {
    case TCardSuit::Spades: return 'S';
    case TCardSuit::Diamonds: return 'D';
    case TCardSuit::Clubs: return 'C';
    case TCardSuit::Hearts: return 'H';
  }
  return '?';
}

std::string FaceImageName(TCardValue value, TCardSuit suit) {
  return SuitLetter(suit) + std::to_string(value);
}

void CardView::SetValue(int value) {
  if (value < 1) value = 1;
  if (value > 13) value = 13;
  value_ = static_cast<TCardValue>(value);
}

void CardView::SetCard(int value, int suit) {
  if (value >= 1 && value <= 13) value_ = static_cast<TCardValue>(value);
  if (suit >= 0 && suit <= 3) suit_ = static_cast<TCardSuit>(suit);
}

void CardView::DrawRandom(RandomSource& random) {
  suit_ = kDrawnSuit[random.Below(4)];
  value_ = static_cast<TCardValue>(random.Below(13) + 1);
}

std::string CardView::ImageName() const {
  return show_deck_ ? DeckImageName(deck_type_) : FaceName();
}

std::uint32_t ClockSeed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto since_midnight = now.time_since_epoch() % hours(24);
  const auto ms = duration_cast<milliseconds>(since_midnight).count();
  return static_cast<std::uint32_t>(ms);
}

}  // namespace zimbral
