#include "engine/ui/Graphic.h"

#include "engine/ui/ComponentKinds.h"

#include "engine/ui/UIMaterial.h"

#include "engine/ui/FieldEnums.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
  Color c = color_ * tint_;
  if (material_) c = c * material_->color;
  return c;
}

// Asked for every raycast, layout mark and drawing of a graphic: the plain class check comes first.
RectTransform* Graphic::rectTransform() const { return detail::AsRect(transform()); }

void Graphic::MarkLayoutDirty() const {
  if (RectTransform* rt = rectTransform()) rt->MarkLayoutDirty();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::SetRaycastTarget(bool value) {
  if (value == raycastTarget_) return;
  raycastTarget_ = value;
  if (value && gameObject() != nullptr) ForgetTargetNotes(gameObject());
}

bool Graphic::Raycast(Vector2 worldPoint) const {
  RectTransform* rt = rectTransform();
  return rt != nullptr && rt->ContainsWorldPoint(worldPoint);
}

bool Graphic::PainterRect(const UIDrawContext& context, Rect& out) const {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  Rect world = rt->worldRect();
  if (world.width <= 0.0f || world.height <= 0.0f) return false;
  out = context.ToPainter(world);
  return true;
}

bool Graphic::PainterQuad(const UIDrawContext& context, Vector2 corners[4]) const {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  Vector3 c[4];
  rt->GetWorldCorners(c);  // bottom left, top left, top right, bottom right
  bool axisAligned = std::fabs(c[0].x - c[1].x) < 1e-3f && std::fabs(c[1].y - c[2].y) < 1e-3f &&
                     c[2].x >= c[1].x && c[1].y >= c[0].y;
  // The painter wants top left, top right, bottom right, bottom left.
  corners[0] = context.ToPainter(Vector2(c[1].x, c[1].y));
  corners[1] = context.ToPainter(Vector2(c[2].x, c[2].y));
  corners[2] = context.ToPainter(Vector2(c[3].x, c[3].y));
  corners[3] = context.ToPainter(Vector2(c[0].x, c[0].y));
  return !axisAligned;
}

void Graphic::ReadFields(Graphic& g, const FieldReader& f) {
  g.SetColor(f.ColorValue("color", g.color()));
  g.SetRaycastTarget(f.Bool("raycastTarget", g.raycastTarget()));
  if (f.Has("material")) {
    std::string m = f.String("material");
    if (m == "gray") g.SetMaterial(UIMaterial::Gray());
    else if (!m.empty()) g.SetMaterial(UIMaterial::Load(m));  // a missing one is reported and draws plain
  }
}

}  // namespace engine
