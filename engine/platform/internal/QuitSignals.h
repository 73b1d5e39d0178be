// The signals that end a run the way the player's quit does: SIGINT (Ctrl+C), SIGTERM (a shutdown or a
// kill) and SIGHUP (the terminal was closed). A signal only asks; the main thread takes the quit path, so
// pending save data is written. Installed by the app host for the length of a run.
#pragma once
#include <csignal>

namespace engine {

class QuitSignals {
 public:
  QuitSignals();   // installs the handlers and forgets any signal of an earlier run
  ~QuitSignals();  // puts the handlers of before back
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal received since the last call, 0 when none.
  static int Take();
  // "SIGTERM", "SIGINT" or "SIGHUP".
  static const char* Name(int signal);

 private:
  struct sigaction oldInt_ = {};
  struct sigaction oldTerm_ = {};
  struct sigaction oldHup_ = {};
};

}  // namespace engine
