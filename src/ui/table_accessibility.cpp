// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_accessibility.h"

#include <QLabel>
#include <QWidget>

#include "ui/card_widget.h"

namespace zimbral {
namespace {

// Gives the table's controls their accessible texts from one fixed list, matched by object name.
// DescribeTable runs through the list once the controls exist; NameScores then builds each score's
// name from the description set there and the label's present text. So DescribeTable has to come
// first, and the description is the only link between the two.
struct Spoken {
  const char* control;      // object name
  const char* name;         // nullptr: the control's own name; "%1" the shown card
  const char* description;  // nullptr: none
};

// The first column must match the object names BuildTable sets. "%1" belongs in card rows only:
// Describe gives other controls their name as it stands.
constexpr Spoken kTable[] = {
    {"mCarta01", "%1", "Carta 1 do computador"},
    {"mCarta02", "%1", "Carta 2 do computador"},
    {"mCarta03", "%1", "Carta 3 do computador"},
    {"sCarta01", "%1 (F2)", "Sua carta 1: F2 joga esta carta"},
    {"sCarta02", "%1 (F3)", "Sua carta 2: F3 joga esta carta"},
    {"sCarta03", "%1 (F4)", "Sua carta 3: F4 joga esta carta"},
    {"Virada", "Vira: %1", "F5 mostra as manilhas"},
    {"pMinha", "%1", "Carta do computador na primeira"},
    {"sMinha", "%1", "Carta do computador na segunda"},
    {"tMinha", "%1", "Carta do computador na terceira"},
    {"pSua", "%1", "Sua carta na primeira"},
    {"sSua", "%1", "Sua carta na segunda"},
    {"tSua", "%1", "Sua carta na terceira"},
    {"PrimeiraMinha", "O computador ganhou a primeira", "Marca de rodada"},
    {"SegundaMinha", "O computador ganhou a segunda", "Marca de rodada"},
    {"TerceiraMinha", "O computador ganhou a terceira", "Marca de rodada"},
    {"PrimeiraSua", "Você ganhou a primeira", "Marca de rodada"},
    {"SegundaSua", "Você ganhou a segunda", "Marca de rodada"},
    {"TerceiraSua", "Você ganhou a terceira", "Marca de rodada"},
    {"Label1", nullptr, "Tecla da sua carta 1"},
    {"Label2", nullptr, "Tecla da sua carta 2"},
    {"Label3", nullptr, "Tecla da sua carta 3"},
    {"Label4", nullptr, "Tecla das manilhas"},
    {"Label5", nullptr, "Tecla do botão Sobre"},
    {"Label6", nullptr, "Tecla do botão Truco"},
    {"Label7", nullptr, "Tecla do botão Correr"},
    {"Button2", nullptr, "Sobre o jogo (F6)"},
    {"BtTruco", nullptr, "Pede truco ou aumenta a aposta (F7)"},
    {"BtCorrer", nullptr, "Corre desta mão (F8)"},
    {"LblEu", nullptr, "Pontos do computador"},
    {"LblVoce", nullptr, "Seus pontos"},
    {"EvLabel3D4", nullptr, "As cartas do computador"},
    {"EvLabel3D5", nullptr, "As suas cartas"},
};

void Describe(QWidget* control, const Spoken& spoken) {
  if (spoken.name) {
    const QString name = QString::fromUtf8(spoken.name);
    // A card view gets a format rather than a finished name, since the card it shows changes
    // during play.
    if (auto* card = qobject_cast<CardWidget*>(control)) {
      card->setAccessibleNameFormat(name);
    } else {
      control->setAccessibleName(name);
    }
  }
  if (spoken.description) control->setAccessibleDescription(QString::fromUtf8(spoken.description));
}

// Each new name is announced, so a score is named anew only when it changed.
void NameScore(QLabel* label) {
  // With the description "Seus pontos" and the text "3" this gives "Seus pontos: 3"; without a
  // description the name would begin with the colon.
  const QString name = label->accessibleDescription() + QStringLiteral(": ") + label->text();
  if (name != label->accessibleName()) label->setAccessibleName(name);
}

}  // namespace

void DescribeTable(QWidget* window) {
  for (const Spoken& spoken : kTable) {
    auto* control = window->findChild<QWidget*>(QLatin1String(spoken.control));
    // A row that finds no control is skipped silently, so renaming a control in the layout alone
    // loses its texts without an error.
    if (control) Describe(control, spoken);
  }
}

// Both labels are used unchecked, so `table` must come filled from BuildTable.
void NameScores(const TableControls& table) {
  NameScore(table.lbl_eu);
  NameScore(table.lbl_voce);
}

}  // namespace zimbral
