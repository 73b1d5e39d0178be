// One frame of the game, as the drivers (headless and window) run it, and the application-wide calls
// (pause, focus, quit). The driver polls input before Step and draws after it.
#pragma once

namespace engine {

class FrameLoop {
 public:
  // Runs one frame: start of new behaviours, fixed steps (FixedUpdate, as many as scaled time needs),
  // Update, routines, LateUpdate, end-of-frame routines, then the deferred destroys.
  static void Step(float unscaledDelta);

  static void RequestQuit();
  static bool QuitRequested();
  // OnApplicationQuit to every behaviour, once per run.
  static void RunQuit();
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  // Tests: destroys every scene object, clears timers and the quit state, puts the clocks back at 0.
  static void ResetForTest();
};

}  // namespace engine
