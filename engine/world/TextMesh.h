// A text standing in the world (a floating label, a damage number drawn by the world instead of the
// UI): its characters upright facing the viewer, placed by its anchor on the object's point, its
// height characterSize x fontSize / 10 world units a line.
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

enum class TextAnchor;

class TextMesh : public WorldRenderer {
 public:
  TextMesh();

  std::string text;
  int32_t fontSize = 10;
  float characterSize = 0.1f;  // world units per font size step (fontSize 10 at 0.1: 1 unit a line)
  Color color = Color::white();
  TextAnchor anchor;
  bool outline = true;  // a dark edge so it reads over any floor

  void Draw(WorldView& view) override;
};

}  // namespace engine
