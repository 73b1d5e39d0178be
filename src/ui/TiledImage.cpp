/*
 * Repeats the texture by widening the UV rectangle past 1, recomputed when the drawn size changes.
 */
#include "src/ui/TiledImage.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Qor::UI {

void TiledImage::OnRectTransformDimensionsChange() {
  engine::RectTransform* rt = rectTransform();
  // Without a loaded texture size the division below has no meaning, so the UV rectangle is left
  // alone.
  if (rt == nullptr || texture().width() <= 0 || texture().height() <= 0) return;
  const float scale = canvas() != nullptr ? canvas()->scaleFactor() : 1.0f;
  const engine::Rect r = rt->rect();
  // A 512 x 256 rectangle with a 128 x 128 texture at scale 1 gives 4 x 2 repeats; at scale 2 it
  // gives 8 x 4.
  SetUvRect(engine::Rect(0.0f, 0.0f, r.width / texture().width() * scale, r.height / texture().height() * scale));
}

void TiledImage::Draw(engine::UIDrawContext& context) {
  // The toolkit has no size-change call: the size is compared when drawn.
  if (engine::RectTransform* rt = rectTransform()) {
    const engine::Vector2 size(rt->rect().width, rt->rect().height);
    if (size.x != lastSize_.x || size.y != lastSize_.y) {
      lastSize_ = size;
      OnRectTransformDimensionsChange();
    }
  }
  engine::RawImage::Draw(context);
}

void TiledImage::ReadFields(TiledImage& r, const engine::FieldReader& f) {
  // The current values serve as defaults, so absent keys change nothing.
  r.SetColor(f.ColorValue("color", r.color()));
  r.SetRaycastTarget(f.Bool("raycastTarget", r.raycastTarget()));
  if (f.Has("texture")) r.SetTexture(engine::Texture::Load(f.String("texture")));
}

}  // namespace Qor::UI
