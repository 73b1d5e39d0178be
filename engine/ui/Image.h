// A picture on the UI: a sprite (or a plain colour when it has none) drawn simple, nine-sliced,
// tiled or filled (horizontal, vertical and radial fills for bars and countdown dials), tinted by its
// colour and grayed by the gray material. The most common component of every screen.
#pragma once
#include "engine/math/Mathf.h"
#include "engine/render/PaintTypes.h"
#include "engine/render/Texture.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LookKey.h"
#include "engine/ui/Layout.h"

namespace engine {

class FieldReader;
class Painter;

class Image : public Graphic, public ILayoutElement {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Image& i, const FieldReader& f);
  enum class Type { Simple, Sliced, Tiled, Filled };
  using FillMethod = engine::FillMethod;
  // Origins of the fills as the toolkit numbers them (see engine::FillMethod).
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod method) { fill_.method = method; }
  float fillAmount() const { return fill_.amount; }
  void SetFillAmount(float amount) { fill_.amount = Mathf::Clamp01(amount); }
  int32_t fillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int32_t origin) { fill_.origin = origin; }
  bool fillClockwise() const { return fill_.clockwise; }
  void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  // Sizes the rectangle to the sprite's native size.
  void SetNativeSize();

  float GetPreferredSize(int axis) const override;
  void Draw(UIDrawContext& context) override;

 private:
  // Draws a look that has stayed the same for a few frames from its cached picture; false when it
  // cannot (not stable yet, too big, a kind that is not cached).
  bool DrawBaked(Painter& p, const Rect& dest, Color color);

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  ImageFill fill_;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  SettledLook settled_;
  LookKey key_;
};

// A whole texture (or a part of it by uvRect) on the UI: render textures, tiled backgrounds.
class RawImage : public Graphic {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(RawImage& r, const FieldReader& f);
  const Texture& texture() const { return texture_; }
  void SetTexture(Texture texture) { texture_ = std::move(texture); }
  // In 0..1 of the texture, bottom-left origin; beyond 1 (or below 0) the texture repeats.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }
  void Draw(UIDrawContext& context) override;

 private:
  Texture texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
