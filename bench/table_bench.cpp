// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the table answers and draws, each beside its yardstick: a card
// click against a bare window's repaint (budget 16 ms, one frame at 60 Hz),
// the 64 card images from a cold cache (budget 100 ms), and the CPU time and
// events of a table left alone against a bare window left alone (both 0).
// Offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>

#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "ui/art/card_art.h"
#include "ui/card_renderer.h"
#include "ui/card_widget.h"
#include "ui/table_window.h"

namespace zimbral {
namespace {

// A deal whose first click opens no dialog: the player's manilha of clubs takes
// round 1 and the player leads round 2.
const std::vector<std::string> kQuietDeal{"C12", "D4", "H5", "S4", "D5", "H6", "S7"};

std::unique_ptr<TableWindow> ShownTable(RiggedDeals& deals) {
  deals.Rig(kQuietDeal);
  static const DefaultPasswordInTheClear password;
  auto table = std::make_unique<TableWindow>(password, deals);
  table->show();
  if (!QTest::qWaitForWindowExposed(table.get())) std::abort();
  table->repaint();
  return table;
}

std::unique_ptr<QWidget> ShownBareWindow() {
  auto bare = std::make_unique<QWidget>();
  bare->setFixedSize(TableWindow::kWidth, TableWindow::kHeight);
  bare->show();
  if (!QTest::qWaitForWindowExposed(bare.get())) std::abort();
  bare->repaint();
  return bare;
}

// A click on the player's first card through to the whole table painted again:
// the computer answers, round 1 is decided and the cards move.
void BM_CardClickToRepaintedTable(benchmark::State& bench) {
  for (auto _ : bench) {
    bench.PauseTiming();
    RiggedDeals deals;
    const std::unique_ptr<TableWindow> table = ShownTable(deals);
    auto* card = table->findChild<CardWidget*>(QStringLiteral("sCarta01"));
    bench.ResumeTiming();
    QTest::mouseClick(card, Qt::LeftButton);
    table->repaint();
    bench.PauseTiming();
    if (table->State().RoundAt(1).result != RoundResult::South)
      bench.SkipWithError("the click did not take round 1");
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_CardClickToRepaintedTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a bare window of the table's size painted again.
void BM_BareWindowRepaint(benchmark::State& bench) {
  const std::unique_ptr<QWidget> bare = ShownBareWindow();
  for (auto _ : bench) bare->repaint();
}
BENCHMARK(BM_BareWindowRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// All 64 images at 1x and at 2x from a fresh renderer, which holds nothing
// yet: at these ratios it unpacks the pictures the build drew.
void BM_AllCardImagesColdCache(benchmark::State& bench) {
  const QStringList names = CardRenderer::ImageNames();
  for (auto _ : bench) {
    CardRenderer renderer;
    for (qreal dpr : {1.0, 2.0}) {
      for (const QString& name : names) benchmark::DoNotOptimize(renderer.Pixmap(name, dpr));
    }
  }
  bench.SetItemsProcessed(bench.iterations() * names.size() * 2);
}
BENCHMARK(BM_AllCardImagesColdCache)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 64 images at 1x and 2x drawn from their SVG art, as the build
// draws them and as the renderer does at any other ratio.
void BM_AllCardArtDrawn(benchmark::State& bench) {
  const QStringList names = CardRenderer::ImageNames();
  for (auto _ : bench) {
    for (qreal dpr : {1.0, 2.0}) {
      for (const QString& name : names) {
        benchmark::DoNotOptimize(DrawCardArt(CardRenderer::ResourcePath(name), dpr));
      }
    }
  }
  bench.SetItemsProcessed(bench.iterations() * names.size() * 2);
}
BENCHMARK(BM_AllCardArtDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counts every event the application delivers.
class EventCounter : public QObject {
 public:
  long long events = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    ++events;
    return QObject::eventFilter(watched, event);
  }
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// One second of the event loop with a window open and nothing happening:
// the CPU time it took and the events delivered, less the one timer that
// ends the second.
void IdleSeconds(benchmark::State& bench) {
  EventCounter counter;
  qApp->installEventFilter(&counter);
  double cpu = 0;
  for (auto _ : bench) {
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    cpu += ProcessCpuSeconds() - before;
  }
  qApp->removeEventFilter(&counter);
  const double seconds = static_cast<double>(bench.iterations());
  bench.counters["cpu_ms_per_s"] = cpu * 1000 / seconds;
  bench.counters["events_per_s"] = (counter.events - bench.iterations()) / seconds;
}

void BM_IdleTable(benchmark::State& bench) {
  RiggedDeals deals;
  const std::unique_ptr<TableWindow> table = ShownTable(deals);
  QTest::qWait(200);  // let the start settle
  IdleSeconds(bench);
}
BENCHMARK(BM_IdleTable)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleBareWindow(benchmark::State& bench) {
  const std::unique_ptr<QWidget> bare = ShownBareWindow();
  QTest::qWait(200);
  IdleSeconds(bench);
}
BENCHMARK(BM_IdleBareWindow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zimbral
