#include "ui/card_names.h"

#include "presentation/card_words.h"

namespace zimbral {

QString CardName(Card card) { return QString::fromStdString(CardWords(card)); }

QString ShownCardName(Card card, CardLooks looks) {
  return QString::fromStdString(ShownCardWords(card, looks));
}

}  // namespace zimbral
