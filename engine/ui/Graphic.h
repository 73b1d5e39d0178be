// The base of everything the UI draws (images, texts, raw images, masks' own pictures): a colour, a
// material, whether it takes pointer raycasts, and a Draw call the canvas makes in hierarchy order.
// A component on a UI object; its RectTransform gives the rectangle it fills.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class FieldReader;

class Canvas;
class Painter;
class RectTransform;

// What a graphic draws into: the painter (design pixels, y down) and the mapping from the UI's world
// space (design pixels, y up).
struct UIDrawContext {
  Painter& painter;
  float height;  // the painter's height: world y = 0 is the painter's bottom row
  int32_t drawn = 0;

  Vector2 ToPainter(Vector2 world) const { return {world.x, height - world.y}; }
  // A world rectangle (y up) as the painter's rectangle (y down).
  Rect ToPainter(const Rect& world) const { return Rect(world.x, height - world.y - world.height, world.width, world.height); }
};

// A component that can veto a raycast that hit its object or a child (a mask with a hole, a
// highlight frame). Mixed into components; the event system asks every such component from the hit
// graphic up to its canvas.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  // worldPoint: the pointer in design pixels, y up.
  virtual bool IsRaycastLocationValid(Vector2 worldPoint) const = 0;
};

class Graphic : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Graphic& g, const FieldReader& f);
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);
  const UIMaterialPtr& material() const { return material_; }
  // nullptr restores the default (plain) material.
  void SetMaterial(UIMaterialPtr material) { material_ = std::move(material); }
  bool isGray() const { return material_ && material_->gray; }
  // The colour a selectable's transition multiplies in (white when none).
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Colour with tint and material colour applied: what is drawn.
  Color drawColor() const;

  RectTransform* rectTransform() const;
  // The nearest canvas up the hierarchy (nullptr outside one).
  Canvas* canvas() const;

  // Draws itself; called by the canvas only while the graphic is active and enabled.
  virtual void Draw(UIDrawContext& context) = 0;
  // Whether a pointer at the world point hits this graphic (its rectangle by default).
  virtual bool Raycast(Vector2 worldPoint) const;

 protected:
  // What a graphic tells the layout (texts' and images' sizes) appears and goes with it.
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }
  // Asks for the layout around this graphic to run again (what it reports to the layout changed).
  void MarkLayoutDirty() const;
  // The painter's rectangle of the graphic (bounds when rotated); false when it has no area.
  bool PainterRect(const UIDrawContext& context, Rect& out) const;
  // True when the element is rotated or skewed and needs a quad (corners in painter space).
  bool PainterQuad(const UIDrawContext& context, Vector2 corners[4]) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  UIMaterialPtr material_;
};

}  // namespace engine
