#include "ui/table_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "ui/back_design_menu.h"
#include "ui/card_widget.h"
#include "ui/icons.h"
#include "ui/screen_placement.h"
#include "ui/table_accessibility.h"
#include "ui/table_keys.h"

namespace zimbral {
namespace {

const QColor kTableGreen(0, 128, 0);

// A fixed frame with the system menu, the minimise box and no maximise box.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// The hand cards of a side, shown while held.
void DisplayHand(const std::array<CardWidget*, 3>& widgets, Side side, const TableState& state) {
  for (std::size_t k = 0; k < widgets.size(); ++k) {
    const HandCard& card = state.hands[side][k];
    widgets[k]->Display(card.card, state.looks.hands[side][k], card.held);
  }
}

// The cards a side put on the table, round by round, shown while there.
void DisplayPlayed(const std::array<CardWidget*, 3>& widgets, Side side, const TableState& state) {
  for (std::size_t r = 0; r < widgets.size(); ++r) {
    const Round& round = state.rounds[r];
    widgets[r]->Display(round.card[side], state.looks.played[side][r], round.played[side]);
  }
}

void DisplayMarkers(const std::array<QToolButton*, 3>& widgets, Side side,
                    const TableState& state) {
  for (std::size_t r = 0; r < widgets.size(); ++r) {
    widgets[r]->setVisible(state.rounds[r].marked[side]);
  }
}

// The score labels size themselves to their text.
void DisplayScore(QLabel* label, int score) {
  label->setText(QString::number(score));
  label->adjustSize();
}

// A button switched off while it has the focus would hand the focus on to the
// next one, which may be "Correr": one more Space would run from the hand.
// The focus goes to `safe_place` ("Sobre") instead, which costs nothing.
void EnableButton(QPushButton* button, bool enabled, QWidget* safe_place) {
  if (!enabled && button->window()->focusWidget() == button) safe_place->setFocus();
  button->setEnabled(enabled);
}

// The Truco button names the call the user may make next.
void DisplayCallButton(QPushButton* button, const StakeLadder& stake, QWidget* safe_place) {
  button->setText(QString::fromUtf8(CallWord(stake.offered)));
  EnableButton(button, stake.user_may_call, safe_place);
}

}  // namespace

TableWindow::TableWindow(const PasswordChecker& reveal_password, QWidget* parent)
    : TableWindow(std::make_unique<ClockDeals>(), nullptr, reveal_password, parent) {}

TableWindow::TableWindow(const PasswordChecker& reveal_password, DealSource& deals,
                         QWidget* parent)
    : TableWindow(nullptr, &deals, reveal_password, parent) {}

TableWindow::TableWindow(std::unique_ptr<DealSource> own_deals, DealSource* deals,
                         const PasswordChecker& reveal_password, QWidget* parent)
    : QWidget(parent, kFrame),
      own_deals_(std::move(own_deals)),
      controls_(BuildTable(this)),
      speech_(MakeSpeechAnnouncer(), [this]() -> const TableState& { return game_.State(); }),
      view_(this, [this](const TableState& state) { Display(state); }),
      game_(view_, deals ? *deals : *own_deals_, computer_, reveal_password) {
  setObjectName(QStringLiteral("FormTruco"));
  setWindowTitle(QStringLiteral("Zimbral"));
  setWindowIcon(IconFor(QStringLiteral("app")));
  setFixedSize(kWidth, kHeight);
  ConnectControls();
  ChainFocus();
  DescribeTable(this);
  controls_.button2->setFocus();
  Display(game_.State());
  CenterOnScreen(this);
}

TableWindow::~TableWindow() = default;

void TableWindow::ConnectControls() {
  for (int k = 1; k <= 3; ++k) {
    CardWidget* user_card = controls_.user_hand[k - 1];
    connect(user_card, &CardWidget::clicked, this, [this, k] { game_.PlayCard(k); });
    CardWidget* comp_card = controls_.comp_hand[k - 1];
    connect(comp_card, &CardWidget::clicked, this, [this, k] { game_.PeekComputerCard(k); });
    comp_card->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(comp_card, &QWidget::customContextMenuRequested, this,
            [this, comp_card](QPoint pos) { OfferBackDesignMenu(comp_card, pos); });
  }
  // The first click of a double click on the vira opens the manilhas dialog,
  // which holds the rest of the double click off the table: one dialog.
  connect(controls_.virada, &CardWidget::clicked, this, [this] { game_.AskManilhas(); });
  connect(controls_.virada, &CardWidget::doubleClicked, this, [this] { game_.AskManilhas(); });
  for (int r = 1; r <= 3; ++r) {
    connect(controls_.comp_markers[r - 1], &QToolButton::clicked, this,
            [this, r] { game_.ClickMarker(Side::Computer, r); });
    connect(controls_.user_markers[r - 1], &QToolButton::clicked, this,
            [this, r] { game_.ClickMarker(Side::User, r); });
  }
  connect(controls_.button2, &QPushButton::clicked, this, [this] { game_.AskAbout(); });
  connect(controls_.bt_truco, &QPushButton::clicked, this, [this] { game_.CallTruco(); });
  connect(controls_.bt_correr, &QPushButton::clicked, this, [this] { game_.Run(); });
  // The table sees its keys before the button that has the focus does.
  for (QPushButton* button : {controls_.button2, controls_.bt_truco, controls_.bt_correr}) {
    button->installEventFilter(this);
  }
}

void TableWindow::ChainFocus() {
  QWidget* previous = nullptr;
  for (QWidget* control : {static_cast<QWidget*>(controls_.user_hand[0]),
                           static_cast<QWidget*>(controls_.user_hand[1]),
                           static_cast<QWidget*>(controls_.user_hand[2]),
                           static_cast<QWidget*>(controls_.virada),
                           static_cast<QWidget*>(controls_.button2),
                           static_cast<QWidget*>(controls_.bt_truco),
                           static_cast<QWidget*>(controls_.bt_correr)}) {
    if (control->focusPolicy() == Qt::NoFocus) control->setFocusPolicy(Qt::StrongFocus);
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

void TableWindow::Display(const TableState& state) {
  DisplayHand(controls_.comp_hand, Side::Computer, state);
  DisplayHand(controls_.user_hand, Side::User, state);
  controls_.virada->Display(state.vira, state.looks.vira, true);
  DisplayPlayed(controls_.comp_slots, Side::Computer, state);
  DisplayPlayed(controls_.user_slots, Side::User, state);
  DisplayMarkers(controls_.comp_markers, Side::Computer, state);
  DisplayMarkers(controls_.user_markers, Side::User, state);
  DisplayScore(controls_.lbl_eu, state.score_shown[Side::Computer]);
  DisplayScore(controls_.lbl_voce, state.score_shown[Side::User]);
  NameScores(controls_);
  DisplayCallButton(controls_.bt_truco, state.stake, controls_.button2);
  EnableButton(controls_.bt_correr, state.user_may_run, controls_.button2);
  speech_.Shown(state);
}

// The back-design menu opens by itself on a right click over the computer's
// hand while the game has it do so: from the deal until the computer starts
// its turn or puts a card on the table, so every design can be chosen
// whenever the menu is up. A left click there still tells the player not to
// be nosy.
void TableWindow::OfferBackDesignMenu(const QWidget* card, QPoint pos) {
  if (!game_.State().looks.menu_opens_itself) return;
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
  game_.Start();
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
