// Facts and wishes of the running application: the frame-rate cap and screen-sleep flag the window
// driver reads, running in the background, quitting. Main thread only.
#pragma once
#include <cstdint>

namespace engine {

class Application {
 public:
  // Frames per second the window driver caps at; default 60; <= 0 means uncapped.
  static int32_t targetFrameRate();
  static void SetTargetFrameRate(int32_t fps);
  static bool runInBackground();
  static void SetRunInBackground(bool run);
  // Keep the screen awake (the window driver turns off the screen saver).
  static bool neverSleep();
  static void SetNeverSleep(bool neverSleep);
  // True while the game runs (the tools set it false).
  static bool isPlaying();
  static void SetIsPlaying(bool playing);
  static bool isFocused();
  // Same as FrameLoop::RequestQuit: the driver ends the run after this frame.
  static void Quit();
};

}  // namespace engine
