// One frame of the game, as the drivers (headless and window) run it, and the application-wide calls
// (pause, focus, quit). The driver polls input before Step and draws after it.
#pragma once
#include <functional>

namespace engine {

// Where in the frame an engine system (physics, animation, tweens, the UI event system) runs its own
// work. Game code uses behaviours instead.
enum class FramePhase {
  FixedStep,      // after each fixed step's FixedUpdate calls (physics simulates and reports contacts)
  PreUpdate,      // after the fixed steps, before Update (input events)
  PostUpdate,     // after Update and the routines, before LateUpdate (tweens, animation)
  PostLateUpdate  // after LateUpdate, before the end-of-frame routines (UI layout)
};

class FrameLoop {
 public:
  // A system's hook in a phase; hooks of one phase run by ascending order, then in the order added.
  // An exception escaping a hook is logged and the frame goes on. Returns an id for RemoveHook.
  static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
  static void RemoveHook(int id);

  // Runs one frame: start of new behaviours, fixed steps (FixedUpdate, as many as scaled time needs),
  // Update, routines, LateUpdate, end-of-frame routines, then the deferred destroys.
  static void Step(float unscaledDelta);

  static void RequestQuit();
  static bool QuitRequested();
  // OnApplicationQuit to every behaviour, once per run.
  static void RunQuit();
  // A new run starts with no quit asked for and none sent (a host that runs the game twice in one process).
  static void BeginRun();
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  // Tests: destroys every scene object, clears timers and the quit state, puts the clocks back at 0.
  static void ResetForTest();
};

}  // namespace engine
