// Small helpers for reading drawn pixels back in the drawing tests.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTarget.h"

namespace rendertest {

// The tolerance holds for each channel on its own, alpha included: at the default 3, red 252 still
// matches 255 and 251 does not.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// Pixels inside the rectangle that differ from the background colour.
inline int CountInk(const engine::RenderTarget& target, const engine::Rect& area, engine::Color32 background) {
  int count = 0;
  // The edges are cut to whole pixels and the far one is left out, so Rect(0, 0, 400, 50) reads
  // rows 0 to 49.
  for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
    for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
      // With 8 of slack on a white background, a pixel counts as ink once a channel is at 246 or
      // lower.
      if (!Near(target.GetPixel(x, y), background, 8)) ++count;
    }
  }
  return count;
}

// Counts pixels close to a colour (within tolerance per channel, alpha ignored).
inline int CountColor(const engine::RenderTarget& target, const engine::Rect& area, engine::Color32 color, int tolerance) {
  int count = 0;
  for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
    for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
      engine::Color32 p = target.GetPixel(x, y);
      if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance &&
          std::abs(p.b - color.b) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}

// Owns its directory: the destructor removes it with everything inside, so a path from str() or
// operator/ is good only while the object lives.
class TempDir {
 public:
  TempDir() {
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the objects within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("dorvelin-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string str() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace rendertest
