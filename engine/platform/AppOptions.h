// The command line of the game: headless or windowed, how many frames, the random seed, where the
// content and the data folder are, a screenshot of the last frame, and the device screen size the
// game's metrics see. Parsed once by the app host at start-up.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
  // --help (or -h): print the usage and exit without starting.
  bool help = false;
  bool headless = false;
  // --debug-log: the developer traces (debug lines) go to the log as well.
  bool debugLog = false;
  // --software-render: a window's frames are drawn in memory, as headless ones are, even where its
  // renderer is accelerated.
  bool softwareRender = false;
  // Frames to run, then quit; -1 runs until the game or the player quits.
  int64_t frames = -1;
  // The shared random generator's seed; none: taken from the clock.
  std::optional<uint64_t> seed;
  std::string dataDir;     // empty: the default data folder
  std::string contentDir;  // empty: the default content root
  std::string screenshot;  // empty: none
  // --backend URL: the game's backend ("http://127.0.0.1:PORT", as ./run starts it); empty: the address
  // of the online settings.
  std::string backendUrl;
  int32_t screenWidth = 1080;
  int32_t screenHeight = 1920;
  // --size was given: the frames, the window and the screenshot have that pixel size (without it the
  // headless frames stay at the design size).
  bool sizeGiven = false;

  // Parses the arguments after the program name. false with a message naming the bad argument for an
  // unknown flag, a missing value, or a value out of range. --help anywhere wins over every other argument.
  static bool Parse(const std::vector<std::string>& args, AppOptions* options, std::string* error);
  static bool Parse(int argc, char** argv, AppOptions* options, std::string* error);
  static const char* Usage();
};

}  // namespace engine
