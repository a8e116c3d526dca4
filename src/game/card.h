// Cards as the table holds them: a value, a suit, and how a card view shows
// them (face or back, which back, visible or not).
#pragma once

#include <cstdint>
#include <string>

namespace zimbral {

class RandomSource;

// 1 Ace, 2..7, 8..10 (never dealt), 11 Jack, 12 Queen, 13 King.
using TCardValue = std::uint8_t;

enum class TCardSuit : std::uint8_t { Spades = 0, Diamonds = 1, Clubs = 2, Hearts = 3 };

// The twelve back designs, in the order the card images list them.
enum class TDecks : std::uint8_t {
  Standard1,
  Standard2,
  Fishes1,
  Fishes2,
  Beach,
  Leaves1,
  Leaves2,
  Robot,
  Roses,
  Shell,
  Castle,
  Hand,
};

inline constexpr int kDeckCount = 12;

// Image name of a back design: "STD1", "CASTLE", ...
const char* DeckImageName(TDecks deck);
// Member name of a back design: "Standard1", "Castle", ...
const char* DeckMemberName(TDecks deck);
char SuitLetter(TCardSuit suit);
// Image name of a face: suit letter then value, "C4", "H12".
std::string FaceImageName(TCardValue value, TCardSuit suit);

// One card view: the card it holds and how it shows it. Setting a property
// through a setter applies the view's own rules (clamping, ranges).
class CardView {
 public:
  TCardValue Value() const { return value_; }
  TCardSuit Suit() const { return suit_; }
  bool ShowDeck() const { return show_deck_; }
  TDecks DeckType() const { return deck_type_; }
  bool Visible() const { return visible_; }

  // Values are clamped into 1..13: 0 becomes 1, anything above 13 becomes 13.
  void SetValue(int value);
  void SetSuit(TCardSuit suit) { suit_ = suit; }
  void SetShowDeck(bool show_deck) { show_deck_ = show_deck; }
  void SetDeckType(TDecks deck) { deck_type_ = deck; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Sets the value only when it lies in 1..13 and the suit only when it lies
  // in 0..3; an argument out of range leaves that property as it is.
  void SetCard(int value, int suit);

  // Gives the view a random card: the suit first (0 Hearts, 1 Clubs,
  // 2 Spades, 3 Diamonds), then a value 1..13, both from `random`.
  void DrawRandom(RandomSource& random);

  // The image the view shows now: the back while ShowDeck, else the face.
  std::string ImageName() const;
  std::string FaceName() const { return FaceImageName(value_, suit_); }

  // Same card: equal value and suit. Looks and visibility do not count.
  bool SameCard(const CardView& other) const {
    return value_ == other.value_ && suit_ == other.suit_;
  }

 private:
  TCardValue value_ = 1;
  TCardSuit suit_ = TCardSuit::Hearts;
  bool show_deck_ = false;
  TDecks deck_type_ = TDecks::Standard1;
  bool visible_ = true;
};

}  // namespace zimbral
