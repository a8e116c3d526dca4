// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

#include "presentation/key_map.h"
#include "ui/card_names.h"
#include "ui/card_widget.h"
#include "presentation/rules_text.h"

namespace zimbral {
namespace {

constexpr int kCardsPerRow = 5;

// Headings and paragraphs are labels, which assistive technology reads as
// the text they show.
void AddHeading(const QString& text, QVBoxLayout* column) {
  auto* heading = new QLabel(text);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  heading->setFont(font);
  column->addWidget(heading);
}

void AddParagraph(const QString& text, QVBoxLayout* column) {
  auto* paragraph = new QLabel(text);
  paragraph->setWordWrap(true);
  paragraph->setTextFormat(Qt::PlainText);
  column->addWidget(paragraph);
}

// The cards of a section in rows, each a card view that says its card.
void AddCards(const RulesSection& section, QVBoxLayout* column) {
  if (section.cards.empty()) return;
  auto* row = new QWidget;
  row->setAccessibleName(QString::fromUtf8(section.cards_caption));
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 4, 0, 4);
  for (std::size_t i = 0; i < section.cards.size(); ++i) {
    auto* card = new CardWidget(row);
    card->Display(section.cards[i], CardLooks{}, true);
    grid->addWidget(card, int(i) / kCardsPerRow, int(i) % kCardsPerRow);
  }
  grid->setColumnStretch(kCardsPerRow, 1);
  column->addWidget(row);
}

QString KeyLine(const TableKey& key) {
  return QStringLiteral("%1: %2").arg(QLatin1String(key.written), QString::fromUtf8(key.does));
}

}  // namespace

HowToPlay::HowToPlay(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ComoJogar"));
  setWindowTitle(QStringLiteral("Como jogar"));
  setAccessibleDescription(QStringLiteral("As regras do jogo e as teclas da mesa"));

  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  for (const RulesSection& section : RulesSections()) {
    AddHeading(QString::fromUtf8(section.title), column);
    AddParagraph(QString::fromUtf8(section.text), column);
    AddCards(section, column);
  }
  AddHeading(QStringLiteral("As teclas"), column);
  QStringList keys;
  for (const TableKey& key : kTableKeys) keys << KeyLine(key);
  AddParagraph(keys.join(QLatin1Char('\n')), column);
  AddParagraph(QString::fromUtf8(kMouseHelp), column);
  column->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("Regras"));
  scroll->setAccessibleName(QStringLiteral("Regras"));
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fechar"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  resize(520, 560);
}

QString HowToPlay::Text() const {
  QStringList texts;
  for (const QLabel* label : findChildren<QLabel*>()) texts << label->text();
  return texts.join(QLatin1Char('\n'));
}

}  // namespace zimbral
