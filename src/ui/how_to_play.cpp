// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/how_to_play.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "presentation/key_map.h"
#include "presentation/reading_keys.h"
#include "presentation/rules_text.h"
#include "ui/accessible_views.h"
#include "ui/card_widget.h"

namespace zimbral {
namespace {

constexpr int kCardsPerRow = 5;
constexpr char kKeysTitle[] = "As teclas";

// A section's title is a heading the keyboard stops at: Tab goes from one
// to the next, and a screen reader reads the title with the section's text
// (its description) and can jump between headings. The focus shows as a
// frame.
QLabel* AddHeading(const QString& title, const QString& text, QVBoxLayout* column) {
  auto* heading = new QLabel(title);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  heading->setFont(font);
  heading->setFocusPolicy(Qt::TabFocus);
  heading->setStyleSheet(
      QStringLiteral("QLabel { border: 2px solid transparent; }"
                     "QLabel:focus { border: 2px solid palette(highlight); }"));
  heading->setAccessibleName(title);
  heading->setAccessibleDescription(text);
  PresentAsHeading(heading);
  column->addWidget(heading);
  return heading;
}

// A paragraph is read by ear as its heading's description: the screen
// reader passes over it, and does not read the whole page out as the loose
// text of the dialog when it opens.
void AddParagraph(const QString& text, QVBoxLayout* column) {
  auto* paragraph = new QLabel;
  HideFromAssistiveTechnology(paragraph);
  PresentAnew(paragraph);
  paragraph->setText(text);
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

// One row a key, from the table's own lists: the keys of the table, then
// the reading keys.
QTableWidget* KeysTable() {
  auto* table = new QTableWidget(int(kTableKeys.size() + kReadingKeys.size()), 2);
  table->setObjectName(QStringLiteral("Teclas"));
  table->setAccessibleName(QString::fromUtf8(kKeysTitle));
  table->setHorizontalHeaderLabels({QStringLiteral("Tecla"), QStringLiteral("O que faz")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setWordWrap(true);
  table->setTabKeyNavigation(false);
  int row = 0;
  const auto add = [&](const char* written, const char* does) {
    table->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(written)));
    table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(does)));
    ++row;
  };
  for (const TableKey& key : kTableKeys) add(key.written, key.does);
  for (const ReadingKey& key : kReadingKeys) add(key.written, key.does);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setCurrentCell(0, 0);
  // The whole table shows, its rows as tall as their wrapped text: the page
  // scrolls, not the table.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return table;
}

}  // namespace

HowToPlay::HowToPlay(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ComoJogar"));
  setWindowTitle(QStringLiteral("Como jogar"));

  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  for (const RulesSection& section : RulesSections()) {
    const QString text = QString::fromUtf8(section.text);
    QLabel* heading = AddHeading(QString::fromUtf8(section.title), text, column);
    if (!first_heading_) first_heading_ = heading;
    AddParagraph(text, column);
    AddCards(section, column);
  }
  AddHeading(QString::fromUtf8(kKeysTitle), QString::fromUtf8(kMouseHelp), column);
  AddParagraph(QString::fromUtf8(kMouseHelp), column);
  QTableWidget* keys = KeysTable();
  column->addWidget(keys);
  column->addStretch(1);

  scroll_ = new QScrollArea;
  QScrollArea* scroll = scroll_;
  scroll->setObjectName(QStringLiteral("Regras"));
  scroll->setAccessibleName(QStringLiteral("Regras"));
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The page follows the row the arrow keys move to in the table of keys.
  connect(keys, &QTableWidget::currentCellChanged, scroll, [scroll, keys](int row) {
    const QRect cell = keys->visualRect(keys->model()->index(row, 0));
    const QPoint centre = keys->viewport()->mapTo(scroll->widget(), cell.center());
    scroll->ensureVisible(centre.x(), centre.y(), 0, cell.height());
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fechar"));
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  resize(560, 600);
}

void HowToPlay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  first_heading_->setFocus(Qt::OtherFocusReason);
  scroll_->ensureWidgetVisible(first_heading_);
}

QString HowToPlay::Text() const {
  QStringList texts;
  for (const QLabel* label : findChildren<QLabel*>()) texts << label->text();
  const auto* keys = findChild<QTableWidget*>(QStringLiteral("Teclas"));
  for (int row = 0; row < keys->rowCount(); ++row) {
    texts << keys->item(row, 0)->text() + QStringLiteral(": ") + keys->item(row, 1)->text();
  }
  return texts.join(QLatin1Char('\n'));
}

}  // namespace zimbral
