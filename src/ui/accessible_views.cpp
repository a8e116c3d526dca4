// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/blinking_label.h"
#include "ui/card_widget.h"
#include "ui/raised_label.h"
#include "ui/table_window.h"

namespace zimbral {
namespace {

constexpr char kDecorative[] = "zimbralDecorative";
constexpr char kHeading[] = "zimbralHeading";

// A decoration reads as invisible, so screen readers pass over it.
class AccessibleDecoration : public QAccessibleWidget {
 public:
  explicit AccessibleDecoration(QWidget* decoration) : QAccessibleWidget(decoration) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

// A card view takes the name the card view gives itself; one the player can
// click is a button that assistive technology can press as well.
class AccessibleCard : public QAccessibleWidget {
 public:
  explicit AccessibleCard(CardWidget* card) : QAccessibleWidget(card) {}

  QAccessible::Role role() const override {
    return Clickable() ? QAccessible::Button : QAccessible::Graphic;
  }

  QStringList actionNames() const override {
    return Clickable() ? QStringList{pressAction()} : QStringList{};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Clickable()) emit Card()->clicked();
  }

 private:
  CardWidget* Card() const { return static_cast<CardWidget*>(widget()); }
  bool Clickable() const { return Card()->takesClicks(); }
};

// A drawn text, read as the text it draws unless it has a name of its own.
template <typename Label>
class AccessibleCaption : public QAccessibleWidget {
 public:
  explicit AccessibleCaption(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      text = static_cast<const Label*>(widget())->text().simplified();
    }
    return text;
  }
};

// A field whose text is hidden on screen: a password field that tells
// assistive technology neither its characters nor how many there are. It
// has no text to read, so no typing in it is ever announced.
class AccessibleSecretField : public QAccessibleWidget {
 public:
  explicit AccessibleSecretField(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.passwordEdit = true;
    state.editable = true;
    return state;
  }
};

bool HidesItsText(const QLineEdit* field) { return field->echoMode() != QLineEdit::Normal; }

QAccessibleInterface* MakeAccessible(const QString& class_name, QObject* object) {
  if (object->isWidgetType() && object->property(kDecorative).toBool()) {
    return new AccessibleDecoration(static_cast<QWidget*>(object));
  }
  if (object->isWidgetType() && object->property(kHeading).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Heading);
  }
  if (auto* field = qobject_cast<QLineEdit*>(object); field && HidesItsText(field)) {
    return new AccessibleSecretField(field);
  }
  if (class_name == QLatin1String(CardWidget::staticMetaObject.className())) {
    return new AccessibleCard(static_cast<CardWidget*>(object));
  }
  if (class_name == QLatin1String(RaisedLabel::staticMetaObject.className())) {
    return new AccessibleCaption<RaisedLabel>(static_cast<RaisedLabel*>(object));
  }
  if (class_name == QLatin1String(BlinkingLabel::staticMetaObject.className())) {
    return new AccessibleCaption<BlinkingLabel>(static_cast<BlinkingLabel*>(object));
  }
  // The table is the program's main window, not a pane inside one.
  if (class_name == QLatin1String(TableWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<TableWindow*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleViews() { QAccessible::installFactory(&MakeAccessible); }

void PresentAsHeading(QWidget* title) {
  title->setProperty(kHeading, true);
  PresentAnew(title);
}

void PresentAnew(QWidget* widget) {
  if (QAccessibleInterface* was = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(was));
  }
}

void HideFromAssistiveTechnology(QWidget* decoration) {
  decoration->setProperty(kDecorative, true);
}

}  // namespace zimbral
