// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "presentation/menu_sentences.h"
#include "presentation/table_menu_words.h"
#include "presentation/table_readout.h"
#include "ui/back_design_menu.h"
#include "ui/card_widget.h"
#include "ui/dialog_caption.h"
#include "ui/how_to_play.h"
#include "ui/icons.h"
#include "ui/plain_message_dialog.h"
#include "ui/quiet_return.h"
#include "ui/screen_placement.h"
#include "ui/table_accessibility.h"
#include "ui/table_keys.h"
#include "ui/table_menu.h"
#include "ui/text_input_dialog.h"

namespace zimbral {
namespace {

const QColor kTableGreen(0, 128, 0);

// A fixed frame with the system menu, the minimise box and no maximise box.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// The hand cards of a side, shown while held; before the first deal the
// cloth is empty.
void DisplayHand(const std::array<CardWidget*, 3>& widgets, Seat side, const TableState& state,
                 const TableLooks& looks) {
  for (std::size_t k = 0; k < widgets.size(); ++k) {
    const HandCard& card = state.hands[side][k];
    widgets[k]->Display(card.card, looks.hands[side][k], state.started && card.held);
  }
}

// The cards a side put on the table, round by round, shown while there.
void DisplayPlayed(const std::array<CardWidget*, 3>& widgets, Seat side, const TableState& state,
                   const TableLooks& looks) {
  for (std::size_t r = 0; r < widgets.size(); ++r) {
    const Round& round = state.rounds[r];
    widgets[r]->Display(round.card[side], looks.played[side][r], round.played[side]);
  }
}

void DisplayMarkers(const std::array<QToolButton*, 3>& widgets, Seat side,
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

// The Truco button names the call the player may make next.
void DisplayCallButton(QPushButton* button, const StakeLadder& stake, QWidget* safe_place) {
  button->setText(QString::fromUtf8(CallWord(stake.offered)));
  EnableButton(button, stake.south_may_call, safe_place);
}

}  // namespace

TableWindow::TableWindow(const PasswordChecker& reveal_password, QWidget* parent)
    : TableWindow(std::make_unique<ClockDeals>(), nullptr, reveal_password, parent) {}

TableWindow::TableWindow(const PasswordChecker& reveal_password, DealSource& deals, QWidget* parent)
    : TableWindow(nullptr, &deals, reveal_password, parent) {}

TableWindow::TableWindow(std::unique_ptr<DealSource> own_deals, DealSource* deals,
                         const PasswordChecker& reveal_password, QWidget* parent)
    : QWidget(parent, kFrame),
      own_deals_(std::move(own_deals)),
      reveal_check_(reveal_password),
      opponent_(deals ? *deals : *own_deals_),
      controls_(BuildTable(this)),
      speech_(MakeSpeechAnnouncer()),
      motion_(this, controls_),
      driver_(opponent_, opponent_),
      playback_(
          this, driver_,
          [this](const TableState& state, const TableLooks& looks) { Display(state, looks); },
          [this](const Event& event, std::function<void()> landed) {
            return motion_.Move(event, std::move(landed));
          },
          [this](const Event& event, const TableState& state, const TableLooks& looks) {
            speech_.Happened(event, {state, looks});
            // The last event of the step, the player at the table.
            if (!playback_.Busy() && driver_.AtPlayerTurn()) {
              speech_.Settled({driver_.State(), driver_.Looks()});
            }
          }) {
  setObjectName(QStringLiteral("FormTruco"));
  setWindowTitle(QStringLiteral("Zimbral"));
  setWindowIcon(IconFor(QStringLiteral("app")));
  setFixedSize(kWidth, kHeight);
  if (TitleBarLeftToPlugin(*this)) DrawOwnCaption(*this);
  ConnectControls();
  ChainFocus();
  DescribeTable(this);
  new QuietReturn(this);
  controls_.button2->setFocus();
  Display(driver_.State(), driver_.Looks());
  CenterOnScreen(this);
}

TableWindow::~TableWindow() = default;

void TableWindow::ConnectControls() {
  const auto acting = [this](Action action) { return [this, action] { Act(action); }; };
  const auto showing = [this](ShowCommand command) { return [this, command] { Show(command); }; };
  for (int k = 1; k <= 3; ++k) {
    CardWidget* player_card = controls_.player_hand[k - 1];
    connect(player_card, &CardWidget::clicked, this, acting(Action::Card(k)));
    CardWidget* comp_card = controls_.comp_hand[k - 1];
    connect(comp_card, &CardWidget::clicked, this, showing(ShowCommand::Peek(k)));
    comp_card->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(comp_card, &QWidget::customContextMenuRequested, this, [this, comp_card](QPoint pos) {
      motion_.LandAll();
      OfferBackDesignMenu(comp_card, pos);
    });
  }
  // The first click of a double click on the vira opens the manilhas dialog,
  // which holds the rest of the double click off the table: one dialog.
  const ShowCommand manilhas = ShowCommand::Of(ShowKind::Manilhas);
  connect(controls_.virada, &CardWidget::clicked, this, showing(manilhas));
  connect(controls_.virada, &CardWidget::doubleClicked, this, showing(manilhas));
  for (int r = 1; r <= 3; ++r) {
    connect(controls_.comp_markers[r - 1], &QToolButton::clicked, this,
            showing(ShowCommand::Marker(Seat::North, r)));
    connect(controls_.player_markers[r - 1], &QToolButton::clicked, this,
            showing(ShowCommand::Marker(Seat::South, r)));
  }
  connect(controls_.button2, &QPushButton::clicked, this,
          showing(ShowCommand::Of(ShowKind::About)));
  // A call or a run leaves the keyboard on "Sobre", so that no Space can
  // repeat it in the next hand.
  for (const auto& [button, action] : {std::pair{controls_.bt_truco, ActionKind::CallTruco},
                                       std::pair{controls_.bt_correr, ActionKind::Run}}) {
    connect(button, &QPushButton::clicked, this, [this, action] {
      controls_.button2->setFocus();
      Act(Action::Of(action));
    });
  }
  // The table sees its keys before the button that has the focus does.
  for (QPushButton* button : {controls_.button2, controls_.bt_truco, controls_.bt_correr}) {
    button->installEventFilter(this);
  }
}

// Every input is an action the rules must hold open. Cards on their way land
// at once and what follows them flies quickly; the playback ignores the
// action while a dialog waits or a message is still to come.
void TableWindow::Act(Action action) {
  motion_.Hurry();
  if (!revealing_) playback_.Act(action);
}

void TableWindow::Show(const ShowCommand& command) {
  motion_.Hurry();
  if (!revealing_) playback_.Show(command);
}

void TableWindow::ChainFocus() {
  QWidget* previous = nullptr;
  for (QWidget* control :
       {static_cast<QWidget*>(controls_.player_hand[0]),
        static_cast<QWidget*>(controls_.player_hand[1]),
        static_cast<QWidget*>(controls_.player_hand[2]), static_cast<QWidget*>(controls_.virada),
        static_cast<QWidget*>(controls_.button2), static_cast<QWidget*>(controls_.bt_truco),
        static_cast<QWidget*>(controls_.bt_correr)}) {
    if (control->focusPolicy() == Qt::NoFocus) control->setFocusPolicy(Qt::TabFocus);
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

void TableWindow::Display(const TableState& state, const TableLooks& looks) {
  motion_.Showing(state, looks);
  ShowOpponent();
  DisplayHand(controls_.comp_hand, Seat::North, state, looks);
  DisplayHand(controls_.player_hand, Seat::South, state, looks);
  controls_.virada->Display(state.vira, looks.vira, state.started);
  DisplayPlayed(controls_.comp_slots, Seat::North, state, looks);
  DisplayPlayed(controls_.player_slots, Seat::South, state, looks);
  DisplayMarkers(controls_.comp_markers, Seat::North, state);
  DisplayMarkers(controls_.player_markers, Seat::South, state);
  DisplayScore(controls_.lbl_eu, state.score_shown[Seat::North]);
  DisplayScore(controls_.lbl_voce, state.score_shown[Seat::South]);
  NameScores(controls_);
  DisplayCallButton(controls_.bt_truco, state.stake, controls_.button2);
  EnableButton(controls_.bt_correr, state.south_may_run, controls_.button2);
  speech_.Shown({state, looks});
}

// The back-design menu opens by itself on a right click over the computer's
// hand while the game has it do so: from the deal until the computer starts
// its turn or puts a card on the table, so every design can be chosen
// whenever the menu is up. A left click there still tells the player not to
// be nosy.
void TableWindow::OfferBackDesignMenu(const QWidget* card, QPoint pos) {
  if (!Idle() || !driver_.AtPlayerTurn() || !Looks().menu_opens_itself) return;
  OfferBackDesigns(Looks(), this, card->mapToGlobal(pos), [this](int item) {
    if (!Idle() || !driver_.AtPlayerTurn()) return;
    if (ChooseBackDesign(driver_.MutableLooks(), State(), item)) Display(State(), Looks());
  });
}

void TableWindow::RevealComputerHand() {
  if (!Idle() || !driver_.AtPlayerTurn()) return;
  if (!RevealNeedsPassword(Looks())) return TurnComputerHand();
  revealing_ = true;
  TextInputDialog::Ask(this, QStringLiteral("Senha"), QStringLiteral("Informe a Senha"),
                       QLineEdit::Password, [this](std::optional<QString> typed) {
                         if (!typed) return RefuseReveal();
                         // Until the answer comes, the table answers but
                         // takes no command.
                         reveal_check_.Check(std::move(*typed), [this](bool accepted) {
                           if (!accepted) return RefuseReveal();
                           revealing_ = false;
                           TurnComputerHand();
                         });
                       });
}

void TableWindow::RefuseReveal() {
  MessageText room;
  PlainMessageDialog::Show(this, QCoreApplication::applicationName(),
                           QString::fromUtf8(TextOf({MessageId::WrongPassword}, room)),
                           [this] { revealing_ = false; });
}

void TableWindow::TurnComputerHand() {
  TurnComputerHandOver(driver_.MutableLooks(), State());
  Display(State(), Looks());
  speech_.Say(ComputerHandReadout({State(), Looks()}));
}

bool TableWindow::HandleTableKey(const QKeyEvent& event) {
  const TableKeyPress press = TableKeyOf(event);
  if (press.key == Key::Other) return false;
  motion_.Hurry();
  // A key held down repeats; each press is one command. Keys reach the
  // table only while the player is at it.
  if (event.isAutoRepeat() || !driver_.AtPlayerTurn()) return true;
  const TableCommand command = MapKey(press.key, press.modifiers, State());
  if (const std::optional<Action> action = RuleActionOf(command)) {
    Act(*action);
    return true;
  }
  if (const std::optional<ShowCommand> shown = ShowCommandOf(command)) {
    Show(*shown);
    return true;
  }
  // The table's own commands wait until it is at rest.
  motion_.LandAll();
  if (!Idle()) return true;
  if (command == TableCommand::RevealHand) {
    RevealComputerHand();
  } else if (command == TableCommand::ShowHelp) {
    ShowHowToPlay();
  } else if (command == TableCommand::OpenMenu) {
    OpenTableMenu(mapToGlobal(rect().center()));
  }
  return true;
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleTableKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A click on the cloth, or a card, lands the cards on their way.
void TableWindow::mousePressEvent(QMouseEvent* event) {
  motion_.Hurry();
  QWidget::mousePressEvent(event);
}

void TableWindow::contextMenuEvent(QContextMenuEvent* event) {
  motion_.LandAll();
  OpenTableMenu(event->globalPos());
}

void TableWindow::OpenTableMenu(QPoint global_pos) {
  auto* menu = new TableMenu(this);
  menu->AddCommand(QString::fromUtf8(kHowToPlayCaption), QKeySequence(Qt::Key_F1),
                   [this] { ShowHowToPlay(); });
  FillOpponentMenu(*menu->addMenu(QString()));
  menu->AddChoices(kMotionSpeedsCaption, kMotionSpeeds, motion_.Speed(), [this](MotionSpeed speed) {
    motion_.SetSpeed(speed);
    speech_.Say(MotionSpeedChosenSentence(speed));
    emit motionSpeedChosen(speed);
  });
  menu->AddChoices(kSpeechDetailsCaption, kSpeechDetails, speech_detail_,
                   [this](SpeechDetail detail) {
                     SetSpeechDetail(detail);
                     speech_.Say(SpeechDetailChosenSentence(detail));
                     emit speechDetailChosen(detail);
                   });
  menu->OpenAt(global_pos);
}

void TableWindow::SetSpeechDetail(SpeechDetail detail) {
  speech_detail_ = detail;
  speech_.SetDetail(detail);
}

void TableWindow::ShowHowToPlay() {
  if (!how_to_play_) how_to_play_ = new HowToPlay(this);
  how_to_play_->show();
  how_to_play_->raise();
  how_to_play_->activateWindow();
}

void TableWindow::ChooseOpponent(Opponent opponent) {
  opponent_.Choose(opponent);
  ShowOpponent();
  emit opponentChosen(opponent);
}

void TableWindow::FillOpponentMenu(QMenu& menu) {
  menu.clear();
  qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  // The title keeps its shortcut letter: "a" opens the choice from the
  // table's menu.
  const QString title = QString::fromUtf8(kOpponentsCaption);
  menu.setTitle(title);
  menu.setAccessibleName(QString(title).remove(QLatin1Char('&')));
  auto* group = new QActionGroup(&menu);
  for (const OpponentChoice& offered : kOpponents) {
    QAction* choice = menu.addAction(QString::fromUtf8(offered.caption));
    choice->setCheckable(true);
    choice->setChecked(offered.value == ChosenOpponent());
    choice->setActionGroup(group);
    connect(choice, &QAction::triggered, this, [this, opponent = offered.value] {
      ChooseOpponent(opponent);
      speech_.Say(OpponentChosenSentence(opponent));
    });
  }
  menu.addSeparator();
  menu.addAction(QString::fromUtf8(kOpponentChoiceNote))->setEnabled(false);
}

void TableWindow::ShowOpponent() {
  const auto name = [](Opponent opponent) {
    return QString::fromUtf8(ChoiceOf(kOpponents, opponent).name);
  };
  QString title = QStringLiteral("Zimbral");
  if (SeatedOpponent() != Opponent::Normal) title += QStringLiteral(" — ") + name(SeatedOpponent());
  if (ChosenOpponent() != SeatedOpponent()) {
    title += QStringLiteral(" (na próxima mão: %1)").arg(name(ChosenOpponent()));
  }
  setWindowTitle(title);
  setAccessibleDescription(QStringLiteral("Adversário: %1").arg(name(SeatedOpponent())));
}

// Left and Right move the focus among the hand cards still held and the
// vira, in the order they lie on the table, without going round.
bool TableWindow::MoveAmongCards(const QKeyEvent& event) {
  if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) return false;
  const int step = event.key() == Qt::Key_Right ? 1 : event.key() == Qt::Key_Left ? -1 : 0;
  if (step == 0) return false;
  const std::array<QWidget*, 4> row{controls_.player_hand[0], controls_.player_hand[1],
                                    controls_.player_hand[2], controls_.virada};
  const auto at = std::find(row.begin(), row.end(), focusWidget());
  if (at == row.end()) return false;
  const int size = static_cast<int>(row.size());
  for (int next = static_cast<int>(at - row.begin()) + step; next >= 0 && next < size;
       next += step) {
    if (row[static_cast<std::size_t>(next)]->isVisible()) {
      row[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  return true;
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  if (MoveAmongCards(*event)) return;
  if (!HandleTableKey(*event)) QWidget::keyPressEvent(event);
}

// The first showing starts the game; showing the window again after it was
// minimised goes on with the game where it was.
void TableWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  Act(Action::Of(ActionKind::Start));
}

// A click on the table while the game waits on a dialog makes the table
// active under some window managers, the dialog staying on top without the
// keyboard; the keyboard goes back to the dialog.
void TableWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (QWidget* waited_on = QApplication::activeModalWidget();
      waited_on && waited_on != this && waited_on->isVisible()) {
    waited_on->raise();
    waited_on->activateWindow();
  }
}

// Closing the window ends the program; while a dialog waits, at once.
void TableWindow::closeEvent(QCloseEvent* event) {
  if (Idle() && driver_.Rules().IsLegal(Action::Of(ActionKind::Close))) {
    Act(Action::Of(ActionKind::Close));
  } else {
    playback_.EndProgram();
  }
  event->accept();
}

void TableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kTableGreen);
}

}  // namespace zimbral
