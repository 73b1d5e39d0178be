#include "engine/platform/internal/QuitSignals.h"

#include <atomic>

namespace engine {
namespace {

// Set by the handler, read by the frame loop.
std::atomic<int> g_signal{0};

extern "C" void OnQuitSignal(int signal) { g_signal.store(signal); }

}  // namespace

QuitSignals::QuitSignals() {
  g_signal.store(0);
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
  sigaction(SIGHUP, &action, &oldHup_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
  sigaction(SIGHUP, &oldHup_, nullptr);
}

int QuitSignals::Take() { return g_signal.exchange(0); }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "SIGINT";
  }
}

}  // namespace engine
