// A raw image that repeats its texture at the texture's native pixel size however large its rectangle
// is (backgrounds of patterned panels). Placed in view templates.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace Qor::UI {

class TiledImage : public engine::RawImage {
 public:
  // Sets the texture rectangle from the rectangle's size: (0, 0, width / texture width, height /
  // texture height), times the canvas scale.
  void OnRectTransformDimensionsChange();
  void Draw(engine::UIDrawContext& context) override;
  // Its colour, raycast flag and texture (by path).
  static void ReadFields(TiledImage& r, const engine::FieldReader& f);

 private:
  engine::Vector2 lastSize_{-1.0f, -1.0f};
};

}  // namespace Qor::UI
