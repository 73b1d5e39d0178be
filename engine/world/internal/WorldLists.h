// The enabled world renderers and cameras, kept by engine/world for the draw pass. Internal.
#pragma once
#include <vector>

namespace engine {
class Camera;
class WorldRenderer;
namespace detail {
std::vector<WorldRenderer*>& EnabledRenderers();
}  // namespace detail
}  // namespace engine
