// The table state record: every field of the game and every control whose
// looks carry game state. The windows only display it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/card.h"

namespace zimbral {

// The four manilha cards of the hand, one per suit, strongest first.
struct Manilhas {
  // Gives the four cards the manilha value, each in its own suit.
  void SetValue(int value);

  CardView Gato;  // Clubs, 70
  CardView Copa;  // Hearts, 60
  CardView Espa;  // Spades, 50
  CardView Mole;  // Diamonds, 40
};

struct ButtonState {
  std::string Caption;
  bool Enabled = true;
};

struct LabelState {
  std::string Caption;
};

struct MarkerState {
  bool Visible = false;
};

// Round result codes.
inline constexpr std::int32_t kRoundOpen = 5;
inline constexpr std::int32_t kRoundComputer = 1;
inline constexpr std::int32_t kRoundUser = 2;
inline constexpr std::int32_t kRoundTie = 0;

// Sides of an award.
inline constexpr int kSideComputer = 1;
inline constexpr int kSideUser = 2;

// The back-design menu: its items in order, with the design each stands for.
struct BackMenuItem {
  const char* caption;  // with the "&" that marks the shortcut letter
  TDecks deck;
};
inline constexpr std::array<BackMenuItem, 7> kBackMenu{{
    {"&Castelo", TDecks::Castle},
    {"&Padrão", TDecks::Standard1},
    {"&Robo", TDecks::Robot},
    {"P&raia", TDecks::Beach},
    {"P&eixes", TDecks::Fishes1},
    {"&Rosas", TDecks::Roses},
    {"&Hand", TDecks::Hand},
}};
inline constexpr int kNoMenuItem = -1;

struct TableState {
  TableState();

  // Hand and round.
  std::int32_t Round = 0;
  std::int32_t CompStrength1 = 0, CompStrength2 = 0, CompStrength3 = 0;
  std::int32_t UserStrength1 = 0, UserStrength2 = 0, UserStrength3 = 0;
  std::int32_t UserTableStrength = 0;
  std::int32_t CompTableStrength = 0;
  std::int32_t RoundResult1 = 0, RoundResult2 = 0, RoundResult3 = 0;
  bool CompPlayed = false;
  bool CompLedRound = false;
  bool CompLedHand = false;
  bool NewHandByComputer = false;
  bool HandClosed = false;
  bool RaisesOff = false;

  // Stake.
  std::int32_t TrucoState = 0;
  std::int32_t SeisState = 0;
  std::int32_t NoveState = 0;
  std::int32_t DozeState = 0;
  std::int32_t UserRan = 0;

  // Score and game.
  std::int32_t CompScore = 0;
  std::int32_t UserScore = 0;
  std::string TentosText;

  // The program has been asked to end: the step under way runs to its end
  // without showing anything more, then the program exits.
  bool QuitRequested = false;

  // Controls of the table window.
  CardView sCarta01, sCarta02, sCarta03;  // the user's hand
  CardView mCarta01, mCarta02, mCarta03;  // the computer's hand
  CardView Virada;
  CardView pMinha, sMinha, tMinha;  // the computer's table cards, rounds 1..3
  CardView pSua, sSua, tSua;        // the user's table cards, rounds 1..3
  MarkerState PrimeiraMinha, SegundaMinha, TerceiraMinha;
  MarkerState PrimeiraSua, SegundaSua, TerceiraSua;
  ButtonState BtTruco;
  ButtonState BtCorrer;
  LabelState LblEu;
  LabelState LblVoce;
  Manilhas Manilha;

  // The back-design menu: the checked item (index into kBackMenu) and
  // whether the menu opens by itself.
  int BackMenuChecked = kNoMenuItem;
  bool BackMenuAutoOpen = false;
};

// Numbered access to the controls and fields that come in threes: hand card
// k or round r, each 1..3. Works on a const or a mutable state alike.
inline constexpr std::array<CardView TableState::*, 3> kUserHandViews{
    &TableState::sCarta01, &TableState::sCarta02, &TableState::sCarta03};
inline constexpr std::array<CardView TableState::*, 3> kCompHandViews{
    &TableState::mCarta01, &TableState::mCarta02, &TableState::mCarta03};
inline constexpr std::array<CardView TableState::*, 3> kUserSlots{
    &TableState::pSua, &TableState::sSua, &TableState::tSua};
inline constexpr std::array<CardView TableState::*, 3> kCompSlots{
    &TableState::pMinha, &TableState::sMinha, &TableState::tMinha};
inline constexpr std::array<std::int32_t TableState::*, 3> kUserStrengths{
    &TableState::UserStrength1, &TableState::UserStrength2, &TableState::UserStrength3};
inline constexpr std::array<std::int32_t TableState::*, 3> kCompStrengths{
    &TableState::CompStrength1, &TableState::CompStrength2, &TableState::CompStrength3};
inline constexpr std::array<std::int32_t TableState::*, 3> kRoundResults{
    &TableState::RoundResult1, &TableState::RoundResult2, &TableState::RoundResult3};
inline constexpr std::array<MarkerState TableState::*, 3> kCompMarkers{
    &TableState::PrimeiraMinha, &TableState::SegundaMinha, &TableState::TerceiraMinha};
inline constexpr std::array<MarkerState TableState::*, 3> kUserMarkers{
    &TableState::PrimeiraSua, &TableState::SegundaSua, &TableState::TerceiraSua};

template <typename State, typename Member>
auto& Nth(State& state, const std::array<Member, 3>& members, int k) {
  return state.*members[static_cast<std::size_t>(k - 1)];
}

}  // namespace zimbral
