/*
 * Turns the command line into an AppOptions, or into one message saying what is wrong with it. The
 * argc/argv overload drops the program name and hands over to the vector overload, which looks for
 * a help request first and then reads the flags left to right into a local copy. That copy reaches
 * the caller only once the whole line has passed, so a failed parse leaves the caller's options as
 * they were.
 */
#include "engine/platform/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

// from_chars stops at the first character that does not fit, so the end check is what refuses
// "12x" or "1.5". A leading space or plus sign, a minus for an unsigned T and a number too large
// for T are refused too.
template <typename T>
bool ParseNumber(std::string_view text, T* out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size();
}

// What a device screen can be, a side in pixels: below it no window is usable, above it the frame alone
// would take gigabytes.
constexpr int32_t kMinScreenSide = 240, kMaxScreenSide = 8192;

// For "1080x1920" the x is at 4, giving 1080 and 1920. A second x, as in "800x600x2", leaves
// "600x2" for the height, which ParseNumber refuses. Both sides are checked before either is
// written, so a refused size changes nothing.
bool ParseSize(std::string_view text, int32_t* w, int32_t* h) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int32_t width = 0, height = 0;
  if (!ParseNumber(text.substr(0, x), &width) || !ParseNumber(text.substr(x + 1), &height)) return false;
  for (int32_t side : {width, height})
    if (side < kMinScreenSide || side > kMaxScreenSide) return false;
  *w = width;
  *h = height;
  return true;
}

}  // namespace

const char* AppOptions::Usage() {
  return "usage: dorvelin [--headless] [--frames N] [--seed S] [--data-dir D] [--content C] [--screenshot FILE] "
         "[--size WxH] [--backend URL] [--software-render] [--debug-log] [--help]\n"
         "  --headless         run without a window (also when no display answers)\n"
         "  --frames N         quit after N frames; without it the game runs until it quits, Ctrl+C or SIGTERM\n"
         "  --seed S           the random seed (default: from the clock)\n"
         "  --data-dir D       the player's data folder (default under XDG_DATA_HOME)\n"
         "  --content C        the content folder\n"
         "  --screenshot FILE  save the last frame as a PNG, into a folder that exists\n"
         "  --size WxH         the device screen size the game sees and the pixel size it is drawn at (the window's\n"
         "                     and the screenshot's), 240 to 8192 a side (default 1080x1920, drawn at 720x1280)\n"
         "  --backend URL      the game's backend, http:// or https:// (./run starts one on this machine)\n"
         "  --software-render  draw a window's frames in memory as headless runs do, not on its accelerated renderer\n"
         "  --debug-log        write the developer traces to the log too\n"
         "  --help, -h         print this and exit";
}

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions* options, std::string* error) {
  // Asking for help is answered whatever else the line holds, even a mistake.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      *options = AppOptions();
      options->help = true;
      return true;
    }
  }
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool inlineValue = false;
    // Only an argument that starts with two dashes is split, and at its first equals sign:
    // "--frames=10" becomes "--frames" and "10", while "--content=a=b" keeps "a=b" as its value.
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    // A switch with an inline value, such as "--headless=1", matches none of these three and ends
    // as an unknown argument below.
    if (flag == "--headless" && !inlineValue) {
      o.headless = true;
      continue;
    }
    if (flag == "--debug-log" && !inlineValue) {
      o.debugLog = true;
      continue;
    }
    if (flag == "--software-render" && !inlineValue) {
      o.softwareRender = true;
      continue;
    }
    bool takesValue = flag == "--frames" || flag == "--seed" || flag == "--data-dir" || flag == "--content" ||
                      flag == "--screenshot" || flag == "--size" || flag == "--backend";
    if (!takesValue) {
      *error = "unknown argument \"" + args[i] + "\"";
      return false;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        *error = flag + " needs a value";
        return false;
      }
      value = args[++i];
    }
    bool ok = true;
    if (flag == "--frames") {
      // Zero frames is allowed; the negative default, which means no limit, cannot be typed in.
      ok = ParseNumber(value, &o.frames) && o.frames >= 0;
    } else if (flag == "--seed") {
      uint64_t seed = 0;
      ok = ParseNumber(value, &seed);
      o.seed = seed;
    } else if (flag == "--size") {
      ok = ParseSize(value, &o.screenWidth, &o.screenHeight);
      o.sizeGiven = ok;
    } else if (flag == "--backend") {
      // 7 and 8 are the lengths of the prefixes, so a scheme with nothing after it is refused.
      ok = (value.rfind("http://", 0) == 0 && value.size() > 7) || (value.rfind("https://", 0) == 0 && value.size() > 8);
      o.backendUrl = value;
    } else {
      ok = !value.empty();
      if (flag == "--data-dir") o.dataDir = value;
      if (flag == "--content") o.contentDir = value;
      if (flag == "--screenshot") o.screenshot = value;
    }
    if (!ok) {
      *error = "bad value \"" + value + "\" for " + flag;
      return false;
    }
  }
  *options = o;
  return true;
}

bool AppOptions::Parse(int argc, char** argv, AppOptions* options, std::string* error) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, options, error);
}

}  // namespace engine
