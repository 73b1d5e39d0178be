// The enabled world renderers and cameras, kept by engine/world for the draw pass. Internal.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class WorldRenderer;
namespace detail {
std::vector<WorldRenderer*>& EnabledRenderers();
// A frame not drawn in which the cameras saw every layer counts every renderer enabled then as drawn.
// Rather than marking each of them, such a frame is a stamp: a renderer written before it (and still
// enabled) reads as drawn, one written after it reads its own value.
struct VisibleClock {
  uint64_t now = 0;        // counts those frames
  uint64_t allSeenAt = 0;  // the last of them
};
VisibleClock& Visibility();
}  // namespace detail
}  // namespace engine
