// The app host: what a phone's engine does around the game. It reads the command line, sets up the
// folders, the log, the seed and the screen size, opens the window (none when headless), runs frames
// until the frame count, the game, the window or a signal ends the run, then takes the quit path.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/AppOptions.h"

namespace engine {

class AppHost {
 public:
  // One frame of the game for a given unscaled delta in seconds; FrameLoop::Step by default.
  using StepFunction = std::function<void(float unscaledDelta)>;

  // Parses argv and runs. The log goes to "log.txt" in the data folder (the run before is kept as
  // "log-previous.txt"); the quit path is OnApplicationQuit, then OnQuit, then preferences saved. Returns the
  // process exit code: 0 after a clean quit; 2 for a bad command line, a screenshot folder that does not
  // exist, a data folder that cannot be created or written, a missing content folder, or a start hook that
  // called FailStart; 1 when the screenshot could not be written.
  static int Main(int argc, char** argv);
  static int Run(const AppOptions& options, StepFunction step = nullptr);

  // Start-up hooks, called once after the platform is ready and before the first frame (the game's
  // launcher attaches here).
  static Event<>& OnStart();
  // A start hook that finds the game cannot run (its content or its save folder unusable) calls this with
  // the line that says why and what to do: no frame runs, nothing is saved, and Run returns 2.
  static void FailStart(const std::string& line);
  // Called on the quit path after OnApplicationQuit reached the behaviours, before preferences are saved.
  static Event<>& OnQuit();

  // The options of the current run.
  static const AppOptions& options();
  static bool headless();
  // Frames run so far in this run.
  static int64_t frameCount();

  // Where the content root is when no --content is given (the app sets its build's content folder).
  static void SetDefaultContentDir(const std::string& dir);
};

}  // namespace engine
