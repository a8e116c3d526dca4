// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_motion.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPaintEvent>
#include <QVariantAnimation>
#include <algorithm>

#include "ui/accessible_views.h"
#include "ui/card_renderer.h"
#include "ui/card_widget.h"

namespace zimbral {

// Runs one motion at a time: Fly() takes over the flights, blanks the views they land on and
// starts an animation whose value is the elapsed time in milliseconds. Each value goes to
// Advance(), which moves the cards and gives a view its card back on arrival. The animation's end,
// or Finish(), leads to Land(), which clears the motion, hides the layer and calls the callback. A
// motion is under way while flights_ is not empty, and drawn_ runs parallel to it, index by index.
CardMotion::CardMotion(QWidget* table) : QWidget(table) {
  setObjectName(QStringLiteral("CardMotion"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The cards' views say where each card is going; the layer only draws.
  HideFromAssistiveTechnology(this);
  setGeometry(table->rect());
  hide();
}

bool CardMotion::Fly(std::vector<CardFlight> flights, std::function<void()> landed) {
  if (flights.empty()) return false;
  // A motion still under way lands first, its callback included, before its flights are replaced.
  Finish();
  flights_ = std::move(flights);
  drawn_.assign(flights_.size(), QRect());
  landed_ = std::move(landed);
  int end_ms = 0;
  for (const CardFlight& flight : flights_) {
    if (flight.lands_on) flight.lands_on->SetAway(true);
    end_ms = std::max(end_ms, flight.EndMs());
  }
  setGeometry(parentWidget()->rect());
  raise();
  show();
  Advance(0);
  auto* animation = new QVariantAnimation(this);
  animation->setStartValue(0);
  // With end value and duration equal and the default linear curve, the value is the time in ms.
  animation->setEndValue(end_ms);
  animation->setDuration(end_ms);
  connect(animation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& ms) { Advance(ms.toInt()); });
  connect(animation, &QAbstractAnimation::finished, this, &CardMotion::Land);
  animation_ = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
  return true;
}

void CardMotion::Finish() {
  if (!Moving()) return;
  if (animation_) {
    // Stopped short of its end, the animation says nothing more.
    animation_->disconnect(this);
    animation_->stop();
  }
  Land();
}

QRect CardMotion::PlaceAt(const CardFlight& flight, int ms) {
  static const QEasingCurve kGlide(QEasingCurve::OutCubic);
  // Before its start a card waits at `from`, as t is clamped to 0. With start 100 and duration
  // 200, ms 200 gives t = 0.5, which OutCubic turns into 0.875 of the way.
  const double t =
      flight.duration_ms > 0
          ? std::clamp(double(ms - flight.start_ms) / flight.duration_ms, 0.0, 1.0)
          : 1.0;
  const QPointF at = flight.from + (flight.to - flight.from) * kGlide.valueForProgress(t);
  return QRect(at.toPoint(), QSize(CardWidget::kWidth, CardWidget::kHeight));
}

// Each card that has arrived shows in its view; the layer repaints only
// where cards were and are.
void CardMotion::Advance(int ms) {
  now_ms_ = ms;
  QRegion dirty;
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    CardFlight& flight = flights_[i];
    const bool arrived = ms >= flight.EndMs();
    // An arrived card gets a null place: it differs from the last one, so that spot is repainted,
    // and paintEvent() skips the card.
    const QRect place = arrived ? QRect() : PlaceAt(flight, ms);
    if (arrived && flight.lands_on) {
      flight.lands_on->SetAway(false);
      // Forgotten here so that neither a later tick nor Land() touches the view again.
      flight.lands_on = nullptr;
    }
    if (place != drawn_[i]) {
      dirty += drawn_[i];
      dirty += place;
      drawn_[i] = place;
    }
  }
  if (!dirty.isEmpty()) update(dirty);
}

void CardMotion::Land() {
  if (!Moving()) return;
  for (const CardFlight& flight : flights_) {
    if (flight.lands_on) flight.lands_on->SetAway(false);
  }
  // Emptied before the callback runs, so that a Fly() from inside it finds no motion to finish.
  flights_.clear();
  drawn_.clear();
  animation_ = nullptr;
  hide();
  // The playback may start the next motion from here.
  std::exchange(landed_, nullptr)();
}

void CardMotion::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal dpr = devicePixelRatioF();
  CardRenderer& renderer = CardRenderer::Shared();
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    if (drawn_[i].isNull() || !event->region().intersects(drawn_[i])) continue;
    painter.drawPixmap(drawn_[i].topLeft(), renderer.Pixmap(flights_[i].image, dpr));
  }
}

}  // namespace zimbral
