#include "engine/platform/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

template <typename T>
bool ParseNumber(std::string_view text, T* out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int32_t* w, int32_t* h) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && *w > 0 && *h > 0 &&
         *w <= 16384 && *h <= 16384;
}

}  // namespace

const char* AppOptions::Usage() {
  return "usage: dorvelin [--headless] [--frames N] [--seed S] [--data-dir D] [--content C] [--screenshot FILE] "
         "[--size WxH]";
}

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions* options, std::string* error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool inlineValue = false;
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    if (flag == "--headless" && !inlineValue) {
      o.headless = true;
      continue;
    }
    bool takesValue = flag == "--frames" || flag == "--seed" || flag == "--data-dir" || flag == "--content" ||
                      flag == "--screenshot" || flag == "--size";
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
      ok = ParseNumber(value, &o.frames) && o.frames >= 0;
    } else if (flag == "--seed") {
      uint64_t seed = 0;
      ok = ParseNumber(value, &seed);
      o.seed = seed;
    } else if (flag == "--size") {
      ok = ParseSize(value, &o.screenWidth, &o.screenHeight);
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
