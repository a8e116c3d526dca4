#include <libspeechd.h>

#include <QAccessible>
#include <cstdlib>

#include "ui/announcer.h"

namespace zimbral {
namespace {

// One connection to speech-dispatcher, opened when first needed. The game
// never starts the service itself: a screen reader that speaks has it
// running already.
class SpeechAnnouncer final : public Announcer {
 public:
  ~SpeechAnnouncer() override { Close(); }

  void Announce(const QString& text) override {
    if (!QAccessible::isActive() || !Connected()) return;
    // A message waits for what the screen reader is saying, and the screen
    // reader's own interruptions do not cut it short.
    if (spd_say(connection_, SPD_MESSAGE, text.toUtf8().constData()) < 0) Close();
  }

 private:
  bool Connected() {
    if (connection_) return true;
    char* error = nullptr;
    connection_ = spd_open2("zimbral", "table", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    free(error);
    if (connection_) spd_set_language(connection_, "pt-BR");
    return connection_ != nullptr;
  }

  void Close() {
    if (connection_) spd_close(connection_);
    connection_ = nullptr;
  }

  SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<Announcer> MakeSpeechAnnouncer() { return std::make_unique<SpeechAnnouncer>(); }

}  // namespace zimbral
