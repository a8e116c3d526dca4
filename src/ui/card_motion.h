// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cards in flight over the table: a light layer over the whole window
// that draws the travelling card pictures, moved by one of Qt's animations
// per motion. While a card travels, the view it goes to draws nothing; it
// shows its card the moment the card arrives. Between motions the layer is
// hidden and nothing runs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/card_flights.h"

#include <QVariantAnimation>

namespace zimbral {

class CardMotion : public QWidget {
  Q_OBJECT

 public:
  explicit CardMotion(QWidget* table);

  // Flies `flights` and calls `landed` once every card has arrived, or at
  // Finish(). False, and nothing happens, when there is nothing to fly.
  bool Fly(std::vector<CardFlight> flights, std::function<void()> landed);
  bool Moving() const { return !flights_.empty(); }
  // Every card in flight arrives now.
  void Finish();

  // The motion under way, for tools that step it frame by frame.
  QVariantAnimation* Animation() const { return animation_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the card of `flight` is drawn at `ms` into the motion.
  static QRect PlaceAt(const CardFlight& flight, int ms);
  void Advance(int ms);
  void Land();

  std::vector<CardFlight> flights_;
  std::vector<QRect> drawn_;  // where each flight was last drawn
  std::function<void()> landed_;
  QPointer<QVariantAnimation> animation_;
  int now_ms_ = 0;
};

}  // namespace zimbral
