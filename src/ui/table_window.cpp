#include "ui/table_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "ui/back_design_menu.h"
#include "ui/card_widget.h"
#include "ui/game_fonts.h"
#include "ui/icons.h"
#include "ui/screen_placement.h"
#include "ui/table_keys.h"

namespace zimbral {
namespace {

const QColor kTableGreen(0, 128, 0);
constexpr int kFontPixels = 11;

// A fixed frame with the system menu, the minimise box and no maximise box.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

constexpr std::array<Marker, 3> kCompMarkerIds{Marker::PrimeiraMinha, Marker::SegundaMinha,
                                               Marker::TerceiraMinha};
constexpr std::array<Marker, 3> kUserMarkerIds{Marker::PrimeiraSua, Marker::SegundaSua,
                                               Marker::TerceiraSua};

void DisplayCards(const std::array<CardWidget*, 3>& widgets,
                  const std::array<CardView TableState::*, 3>& views, const TableState& state) {
  for (std::size_t k = 0; k < widgets.size(); ++k) widgets[k]->Display(state.*views[k]);
}

void DisplayMarkers(const std::array<QToolButton*, 3>& widgets,
                    const std::array<MarkerState TableState::*, 3>& markers,
                    const TableState& state) {
  for (std::size_t k = 0; k < widgets.size(); ++k) {
    widgets[k]->setVisible((state.*markers[k]).Visible);
  }
}

// The score labels size themselves to their text.
void DisplayScore(QLabel* label, const LabelState& score) {
  label->setText(QString::fromStdString(score.Caption));
  label->adjustSize();
}

void DisplayButton(QPushButton* button, const ButtonState& state) {
  button->setText(QString::fromStdString(state.Caption));
  button->setEnabled(state.Enabled);
}

}  // namespace

TableWindow::TableWindow(const PasswordChecker& reveal_password, QWidget* parent)
    : TableWindow(std::make_unique<SeededRandom>(), nullptr, reveal_password, parent) {}

TableWindow::TableWindow(const PasswordChecker& reveal_password, RandomSource& random,
                         QWidget* parent)
    : TableWindow(nullptr, &random, reveal_password, parent) {}

TableWindow::TableWindow(std::unique_ptr<RandomSource> own_random, RandomSource* random,
                         const PasswordChecker& reveal_password, QWidget* parent)
    : QWidget(parent, kFrame),
      own_random_(std::move(own_random)),
      controls_(BuildTable(this)),
      view_(this, [this](const TableState& state) { Display(state); }),
      game_(view_, random ? *random : *own_random_, reveal_password) {
  setObjectName(QStringLiteral("FormTruco"));
  setWindowTitle(QStringLiteral("Zimbral"));
  setWindowIcon(IconFor(QStringLiteral("app")));
  setFont(GameFont(FontFace::Sans, kFontPixels));
  setFixedSize(kWidth, kHeight);
  ConnectControls();
  controls_.button2->setFocus();
  Display(game_.State());
  CenterOnScreen(this);
}

TableWindow::~TableWindow() = default;

void TableWindow::ConnectControls() {
  for (int k = 1; k <= 3; ++k) {
    CardWidget* user_card = controls_.user_hand[k - 1];
    connect(user_card, &CardWidget::clicked, this, [this, k] { game_.sCartaClick(k); });
    CardWidget* comp_card = controls_.comp_hand[k - 1];
    connect(comp_card, &CardWidget::clicked, this, [this, k] { game_.mCartaClick(k); });
    comp_card->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(comp_card, &QWidget::customContextMenuRequested, this,
            [this, comp_card](QPoint pos) { OfferBackDesignMenu(comp_card, pos); });
  }
  // The first click of a double click on the vira opens the manilhas dialog,
  // which holds the rest of the double click off the table: one dialog.
  connect(controls_.virada, &CardWidget::clicked, this, [this] { game_.ViradaClick(); });
  connect(controls_.virada, &CardWidget::doubleClicked, this, [this] { game_.ViradaClick(); });
  for (std::size_t k = 0; k < 3; ++k) {
    connect(controls_.comp_markers[k], &QToolButton::clicked, this,
            [this, marker = kCompMarkerIds[k]] { game_.MarkerClick(marker); });
    connect(controls_.user_markers[k], &QToolButton::clicked, this,
            [this, marker = kUserMarkerIds[k]] { game_.MarkerClick(marker); });
  }
  connect(controls_.button2, &QPushButton::clicked, this, [this] { game_.Button2Click(); });
  connect(controls_.bt_truco, &QPushButton::clicked, this, [this] { game_.BtTrucoClick(); });
  connect(controls_.bt_correr, &QPushButton::clicked, this, [this] { game_.BtCorrerClick(); });
  // The table sees its keys before the button that has the focus does.
  for (QPushButton* button : {controls_.button2, controls_.bt_truco, controls_.bt_correr}) {
    button->installEventFilter(this);
  }
}

void TableWindow::Display(const TableState& state) {
  DisplayCards(controls_.comp_hand, kCompHandViews, state);
  DisplayCards(controls_.user_hand, kUserHandViews, state);
  controls_.virada->Display(state.Virada);
  DisplayCards(controls_.comp_slots, kCompSlots, state);
  DisplayCards(controls_.user_slots, kUserSlots, state);
  DisplayMarkers(controls_.comp_markers, kCompMarkers, state);
  DisplayMarkers(controls_.user_markers, kUserMarkers, state);
  DisplayScore(controls_.lbl_eu, state.LblEu);
  DisplayScore(controls_.lbl_voce, state.LblVoce);
  DisplayButton(controls_.bt_truco, state.BtTruco);
  DisplayButton(controls_.bt_correr, state.BtCorrer);
}

// The back-design menu opens by itself on a right click over the computer's
// hand while the game has it do so: from the deal until the computer starts
// its turn or puts a card on the table, so every design can be chosen
// whenever the menu is up. A left click there still tells the player not to
// be nosy.
void TableWindow::OfferBackDesignMenu(const QWidget* card, QPoint pos) {
  if (!game_.State().BackMenuAutoOpen) return;
  if (const std::optional<int> item = PickBackDesign(game_.State(), this, card->mapToGlobal(pos))) {
    game_.ChooseBackDesign(*item);
  }
}

bool TableWindow::HandleTableKey(const QKeyEvent& event) {
  const TableKeyPress press = TableKeyOf(event);
  if (press.key == Key::Other) return false;
  // A key held down repeats; each press is one command.
  if (!event.isAutoRepeat()) game_.KeyPress(press.key, press.modifiers);
  return true;
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleTableKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleTableKey(*event)) QWidget::keyPressEvent(event);
}

// The first showing starts the game; showing the window again after it was
// minimised goes on with the game where it was.
void TableWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  game_.FormShow();
}

void TableWindow::closeEvent(QCloseEvent* event) {
  game_.Close();
  event->accept();
}

void TableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kTableGreen);
}

}  // namespace zimbral
