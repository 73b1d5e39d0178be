/*
 * Keeps the application's settings in one process-wide struct that the static accessors read and
 * write without locking. A setter stores its value and does nothing more, so a change takes effect
 * when the value is next read. Quit goes to FrameLoop's flag instead.
 */
#include "engine/scene/Application.h"

#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {
struct AppState {
  int32_t targetFrameRate = 60;
  bool runInBackground = false;
  bool neverSleep = false;
  bool playing = true;
  bool focused = true;
};
AppState& State() {
  static AppState state;
  return state;
}
}  // namespace

int32_t Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t fps) { State().targetFrameRate = fps; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool run) { State().runInBackground = run; }
bool Application::neverSleep() { return State().neverSleep; }
void Application::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }
bool Application::isPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }
bool Application::isFocused() { return State().focused; }
void Application::Quit() { FrameLoop::RequestQuit(); }

namespace detail {
// Has no public setter in Application; FrameLoop::SendApplicationFocus declares and calls it.
void SetApplicationFocused(bool focused) { State().focused = focused; }
}  // namespace detail

}  // namespace engine
