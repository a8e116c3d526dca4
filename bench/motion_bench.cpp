// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cards in motion, frame by frame: a whole hand with the cards moving at
// the normal speed (the deal, every card played, the cards leaving and the
// next deal), each frame stepped at 60 Hz and timed from the animation's step
// to the window painted again. Reports the median, the 95th percentile and
// the longest frame (budget 16 ms, one frame at 60 Hz). Offscreen unless
// QT_QPA_PLATFORM says otherwise; QT_SCALE_FACTOR=2 runs it at scale 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "ui/card_widget.h"
#include "ui/table_window.h"

namespace zimbral {
namespace {

constexpr int kFrameMs = 16;

// Two hands in which the computer holds little: no call, no dialog but the
// points message.
const std::vector<std::string> kFirstDeal{"C12", "D4", "H5", "S4", "D5", "H6", "S7"};
const std::vector<std::string> kSecondDeal{"C1", "D2", "H3", "S4", "D5", "H6", "S7"};

// Counts the paints of the layer of flying cards: each frame must paint.
struct PaintCount : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Steps every motion frame by frame, timing each, and closes every message
// on the way, until the table waits for the player.
void Drive(TableWindow& table, std::vector<double>& frame_ms) {
  QElapsedTimer clock;
  while (!table.Idle()) {
    if (table.Motion().Moving()) {
      QVariantAnimation* animation = table.Motion().Cards().Animation();
      const int next = std::min(animation->currentTime() + kFrameMs, animation->duration());
      clock.start();
      animation->setCurrentTime(next);
      QCoreApplication::sendPostedEvents(&table, QEvent::UpdateRequest);
      frame_ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    } else if (QWidget* message = QApplication::activeModalWidget()) {
      QTest::keyClick(message, Qt::Key_Return);
    } else {
      QCoreApplication::processEvents();
    }
  }
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::size_t(p * double(values.size() - 1))];
}

void BM_HandInMotionFrames(benchmark::State& bench) {
  static const DefaultPasswordInTheClear password;
  std::vector<double> frame_ms;
  qreal ratio = 1;
  double paints = 0;
  for (auto _ : bench) {
    RiggedDeals deals;
    deals.Rig(kFirstDeal);
    deals.Rig(kSecondDeal);
    TableWindow table(password, deals);
    table.SetMotionSpeed(MotionSpeed::Normal);
    PaintCount painted;
    table.Motion().Cards().installEventFilter(&painted);
    table.show();
    if (!QTest::qWaitForWindowExposed(&table)) std::abort();
    ratio = table.devicePixelRatioF();
    Drive(table, frame_ms);
    QTest::keyClick(&table, Qt::Key_F12);  // the computer calls nothing
    Drive(table, frame_ms);
    for (const char* card : {"sCarta01", "sCarta02", "sCarta03"}) {
      auto* view = table.findChild<CardWidget*>(QLatin1String(card));
      if (view->isVisible()) QTest::mouseClick(view, Qt::LeftButton);
      Drive(table, frame_ms);
    }
    if (table.State().hands[Seat::South][0].card.rank != 1) bench.SkipWithError("no second deal");
    paints += painted.paints;
  }
  bench.counters["frames"] = double(frame_ms.size());
  bench.counters["p50_ms"] = Percentile(frame_ms, 0.5);
  bench.counters["p95_ms"] = Percentile(frame_ms, 0.95);
  bench.counters["max_ms"] = Percentile(frame_ms, 1.0);
  bench.counters["paints"] = paints;
  bench.counters["scale"] = ratio;
}
BENCHMARK(BM_HandInMotionFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zimbral
