// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the table takes to appear and how much memory it holds, side by
// side with a bare window of the same size on the same Qt and platform
// plugin: the yardstick. A second window, the bare one showing a single word,
// tells what drawing any text at all costs (the font configuration read and
// the font database filled), which the bare window never pays.
//
// startup_bench [RUNS] starts itself 3 x RUNS times, taking the bare window,
// the word and the table window in turn. Each child stamps the moment its
// first frame has been painted, measured from the instant the parent spawned
// it, with the CPU time it has spent by then (steadier than the clock on a
// busy machine), and the parent reads the child's peak resident memory when
// it ends. Prints each figure's median, its range and the ratio of each
// median to the bare window's. Asserts nothing: the figures are for reading.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/password_hash.h"
#include "ui/icons.h"
#include "ui/table_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

double Milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

// Stamps the end of the first frame: the first paint event of the window,
// then the turn of the event loop that finishes painting and flushing it.
class FirstFrameStamp : public QObject {
 public:
  explicit FirstFrameStamp(std::int64_t spawned_ns) : spawned_ns_(spawned_ns) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !stamped_) {
      stamped_ = true;
      QTimer::singleShot(0, this, [this] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.3f %.3f\n", (NowNanoseconds() - spawned_ns_) / 1e6,
                    Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::int64_t spawned_ns_;
  bool stamped_ = false;
};

// The child: one window, shown, until its first frame is on the screen:
// "table", "word" (the bare window with one word) or "bare".
int Probe(std::string_view kind, std::int64_t spawned_ns, int argc, char** argv) {
  QApplication app(argc, argv);
  FirstFrameStamp stamp(spawned_ns);
  if (kind == "table") {
    QApplication::setWindowIcon(zimbral::IconFor(QStringLiteral("app")));
    const auto password = zimbral::PasswordHash::Parse(zimbral::kDefaultRevealPasswordHash);
    zimbral::TableWindow table(*password);
    table.installEventFilter(&stamp);
    table.show();
    return QApplication::exec();
  }
  QWidget bare;
  if (kind == "word") new QLabel(QStringLiteral("Zimbral"), &bare);
  bare.setWindowTitle(QStringLiteral("Zimbral"));
  bare.setFixedSize(zimbral::TableWindow::kWidth, zimbral::TableWindow::kHeight);
  bare.installEventFilter(&stamp);
  bare.show();
  return QApplication::exec();
}

struct Sample {
  double first_frame_ms = 0;
  double cpu_ms = 0;  // the CPU time the child had spent by then
  double peak_rss_mb = 0;
};

// Starts one child of `kind` and waits for its figures.
bool Measure(const char* self, const char* kind, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string spawned = std::to_string(NowNanoseconds());
  char* args[] = {const_cast<char*>(self), const_cast<char*>("--probe"), const_cast<char*>(kind),
                  const_cast<char*>(spawned.c_str()), nullptr};
  pid_t child = 0;
  const int spawn_error = posix_spawn(&child, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawn_error != 0) {
    close(out[0]);
    return false;
  }
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  if (std::sscanf(text, "%lf %lf", &sample.first_frame_ms, &sample.cpu_ms) != 2) return false;
  sample.peak_rss_mb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  return true;
}

struct Summary {
  double median;
  double low;
  double high;
};

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

constexpr std::array<const char*, 3> kKinds = {"bare", "word", "table"};

// One figure of every kind, each run's in the order of kKinds.
using Figures = std::array<std::vector<double>, kKinds.size()>;

void Report(const char* figure, const char* unit, const Figures& figures) {
  const double bare = Summarise(figures[0]).median;
  std::printf("%s\n", figure);
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const Summary s = Summarise(figures[k]);
    std::printf("  %-6s %7.1f %s (%.1f-%.1f)   ratio %.2f\n", kKinds[k], s.median, unit, s.low,
                s.high, s.median / bare);
  }
}

int Compare(const char* self, int runs) {
  Figures first_frame_ms, cpu_ms, peak_mb;
  for (int run = 0; run < runs; ++run) {
    // Rotate which goes first, so none always finds the caches warm.
    for (std::size_t turn = 0; turn < kKinds.size(); ++turn) {
      const std::size_t k = (run + turn) % kKinds.size();
      Sample sample;
      if (!Measure(self, kKinds[k], sample)) {
        std::fprintf(stderr, "startup_bench: the %s window did not paint\n", kKinds[k]);
        return 1;
      }
      first_frame_ms[k].push_back(sample.first_frame_ms);
      cpu_ms[k].push_back(sample.cpu_ms);
      peak_mb[k].push_back(sample.peak_rss_mb);
    }
  }
  std::printf("%d runs of each, platform %s\n", runs,
              std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "(default)");
  Report("first frame", "ms", first_frame_ms);
  Report("CPU to first frame", "ms", cpu_ms);
  Report("peak resident", "MB", peak_mb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--probe") {
    return Probe(argv[2], std::atoll(argv[3]), 1, argv);
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  return Compare("/proc/self/exe", runs);
}
