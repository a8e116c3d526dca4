#include "game/table_state.h"

namespace zimbral {

void Manilhas::SetValue(int value) {
  Gato.SetCard(value, static_cast<int>(TCardSuit::Clubs));
  Copa.SetCard(value, static_cast<int>(TCardSuit::Hearts));
  Mole.SetCard(value, static_cast<int>(TCardSuit::Diamonds));
  Espa.SetCard(value, static_cast<int>(TCardSuit::Spades));
}

TableState::TableState() {
  // The table as laid out: every card view of the table uses the castle back,
  // the computer's hand is turned down, table cards and markers wait hidden.
  for (auto member :
       {&TableState::sCarta01, &TableState::sCarta02, &TableState::sCarta03, &TableState::mCarta01,
        &TableState::mCarta02, &TableState::mCarta03, &TableState::Virada, &TableState::pMinha,
        &TableState::sMinha, &TableState::tMinha, &TableState::pSua, &TableState::sSua,
        &TableState::tSua}) {
    (this->*member).SetDeckType(TDecks::Castle);
  }
  for (auto member : kCompHandViews) (this->*member).SetShowDeck(true);
  for (auto member : kUserSlots) (this->*member).SetVisible(false);
  for (auto member : kCompSlots) (this->*member).SetVisible(false);
  BtTruco.Caption = "Truco";
  BtCorrer.Caption = "Correr";
  LblEu.Caption = "0";
  LblVoce.Caption = "0";
}

}  // namespace zimbral
