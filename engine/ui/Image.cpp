/*
 * Draws images and raw textures into the painter's space, where y runs down, and reads their
 * fields from prefabs. Image::Draw works out the final colour and rectangle, then first offers the
 * look to DrawBaked, which paints a cached picture once the look has stopped changing. If that
 * returns false, the same call goes on to paint directly, by type, so a frame is never left
 * without the image. RawImage::Draw has no cache and issues one texture draw for each repeat its
 * uv rectangle touches. Both skip drawing when the alpha is zero or the rectangle has no area.
 */
#include "engine/ui/Image.h"

#include "engine/sprite/SpriteAtlas.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Used for flat fills only: textures are grayed through TextureDraw::gray instead. Alpha is kept.
Color Desaturate(Color c) {
  float g = c.grayscale();
  return Color(g, g, g, c.a);
}

// Fits a rectangle of the sprite's aspect inside dest, centred.
Rect Fit(const Rect& dest, Vector2 spriteSize) {
  // A sprite without area has no aspect and would divide by zero, so it gets the whole rectangle.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return dest;
  float aspect = spriteSize.x / spriteSize.y;
  Rect r = dest;
  // A rectangle wider than the sprite's aspect keeps its height. A 50x50 sprite in 200x100 has
  // aspect 1 against 2, so the width becomes 100 and x moves right by 50.
  if (dest.width / dest.height > aspect) {
    r.width = dest.height * aspect;
    r.x += (dest.width - r.width) * 0.5f;
  } else {
    r.height = dest.width / aspect;
    r.y += (dest.height - r.height) * 0.5f;
  }
  return r;
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || !sprite_) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size().x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size().y);
}

void Image::SetSprite(SpritePtr sprite) {
  // Setting the same sprite again must not cost a layout run.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkLayoutDirty();  // the preferred size is the sprite's
}

float Image::GetPreferredSize(int axis) const {
  if (!sprite_) return 0.0f;
  return axis == 0 ? sprite_->size().x : sprite_->size().y;
}

// The key must hold everything the picture depends on, or two looks would share one picture.
// Position is left out, so a moving image keeps its picture while its rounded size holds. Rounding
// works on edges: width 10.2 gives 10 pixels at x 0.2 but 11 at x 0.4.
bool Image::DrawBaked(Painter& p, const Rect& dest, Color color) {
  Rect pixels = PixelRect(dest);
  int32_t w = static_cast<int32_t>(pixels.width), h = static_cast<int32_t>(pixels.height);
  Color32 c(color);
  bool sliced = type_ == Type::Sliced;
  bool gray = isGray();
  key_.Start('I');
  // The key holds only the sprite's address. The sprite is also handed to the bakery to keep, so
  // that address cannot pass to another sprite while the entry lives.
  key_.Add(static_cast<const void*>(sprite_.get()));
  key_.Add(sliced);
  key_.Add(fillCenter_);
  key_.Add(gray);
  key_.Add(w);
  key_.Add(h);
  key_.Add(c);
  const std::string& key = key_.bytes();
  // Any change of key restarts the count, so an image whose colour or size is animating is painted
  // directly and does not fill the cache.
  if (!settled_.Observe(key)) return false;
  SpritePtr sprite = sprite_;
  bool fillCenter = fillCenter_;
  // The callback captures by reference, which holds because Get runs it, if at all, before
  // returning.
  Texture baked = ImageBakery::Get(
      key, w, h,
      [&](Painter& target) {
        Rect box(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
        if (!sprite || sprite->texture().empty()) {
          target.FillRect(box, color);
          return;
        }
        TextureDraw draw;
        draw.source = sprite->textureRect();
        draw.tint = color;
        draw.gray = gray;
        if (sliced) target.DrawNineSlice(sprite->texture(), box, sprite->border(), draw, fillCenter, 1.0f / sprite->pixelsPerUnit());
        else target.DrawTexture(sprite->texture(), box, draw);
      },
      sprite, p.pixelScale());
  // Empty when the picture exceeds a quarter of the cache budget, when this pass has spent its
  // baking budget, or when baking failed. The caller then paints directly.
  if (baked.empty()) return false;
  // No tint or gray here: both are already in the baked pixels.
  p.DrawTexture(baked, pixels);
  return true;
}

void Image::Draw(UIDrawContext& context) {
  Color color = drawColor();
  if (color.a <= 0.0f) return;
  Rect dest;
  if (!PainterRect(context, dest)) return;
  Painter& p = context.painter;
  Vector2 quad[4];
  // Only unrotated looks are cached: simple ones that stretch, sliced ones with a border, and flat
  // colours that are not filled. Filled and tiled sprites are always painted directly.
  bool cacheable = !PainterQuad(context, quad) &&
                   ((type_ == Type::Simple && !preserveAspect_) || (type_ == Type::Sliced && sprite_ && sprite_->hasBorder()) ||
                    (type_ != Type::Filled && !sprite_));
  if (!sprite_ || sprite_->texture().empty()) {
    if (isGray()) color = Desaturate(color);
    if (cacheable && DrawBaked(p, dest, color)) return;
    // A partial fill needs the fill's shape, so a white texture is tinted with the colour. A full
    // one is just a rectangle.
    if (type_ == Type::Filled && fill_.amount < 1.0f) {
      p.DrawTextureFilled(Texture::White(), dest, fill_, TextureDraw{Rect(), color});
    } else {
      p.FillRect(dest, color);
    }
    return;
  }
  if (cacheable && DrawBaked(p, dest, color)) return;
  TextureDraw draw;
  const Rect& tr = sprite_->textureRect();
  draw.source = tr;
  draw.tint = color;
  draw.gray = isGray();
  switch (type_) {
    case Type::Sliced:
      if (sprite_->hasBorder()) {
        p.DrawNineSlice(sprite_->texture(), dest, sprite_->border(), draw, fillCenter_, 1.0f / sprite_->pixelsPerUnit());
        return;
      }
      // Without a border there is nothing to slice, so the sprite is drawn whole below.
      break;
    case Type::Filled:
      p.DrawTextureFilled(sprite_->texture(), preserveAspect_ ? Fit(dest, sprite_->size()) : dest, fill_, draw);
      return;
    case Type::Tiled: {
      // Repeats the sprite at its native size from the top left, cut at the edges.
      float w = sprite_->size().x, h = sprite_->size().y;
      // A zero step would never end the loops below, and a tiny one would issue a huge number of
      // draws. Such sprites are drawn once, stretched.
      if (w < 1.0f || h < 1.0f) break;
      p.PushClip(dest);
      // Across a width of 100, a 40 wide sprite is drawn at 0, 40 and 80. The last copy reaches
      // 120 and the clip cuts it at 100.
      for (float y = dest.y; y < dest.y + dest.height; y += h) {
        for (float x = dest.x; x < dest.x + dest.width; x += w) p.DrawTexture(sprite_->texture(), Rect(x, y, w, h), draw);
      }
      p.PopClip();
      return;
    }
    case Type::Simple:
      break;
  }
  Vector2 corners[4];
  if (PainterQuad(context, corners)) {
    p.DrawTextureQuad(sprite_->texture(), corners, draw);
    return;
  }
  p.DrawTexture(sprite_->texture(), preserveAspect_ ? Fit(dest, sprite_->size()) : dest, draw);
}

void RawImage::Draw(UIDrawContext& context) {
  Color color = drawColor();
  if (color.a <= 0.0f) return;
  Rect dest;
  if (!PainterRect(context, dest)) return;
  if (texture_.empty()) {
    context.painter.FillRect(dest, isGray() ? Desaturate(color) : color);
    return;
  }
  TextureDraw draw;
  draw.tint = color;
  draw.gray = isGray();
  float tw = static_cast<float>(texture_.width()), th = static_cast<float>(texture_.height());
  float u0 = uvRect_.x, u1 = uvRect_.x + uvRect_.width;
  float v0 = uvRect_.y, v1 = uvRect_.y + uvRect_.height;
  // The texture repeats outside 0..1 (a tiled background asks for several copies this way): one
  // copy per texture cell the uv rectangle touches. uv counts from the bottom; texture pixels and
  // the painter from the top.
  double cells = (std::floor(u1 - 1e-4f) - std::floor(u0) + 1.0) * (std::floor(v1 - 1e-4f) - std::floor(v0) + 1.0);
  // An empty uv size would divide by zero below, and a negative one would draw nothing. These, and
  // rectangles touching more than 4096 cells, take a single draw.
  if (uvRect_.width <= 0.0f || uvRect_.height <= 0.0f || cells > 4096.0) {
    draw.source = Rect(u0 * tw, (1.0f - v1) * th, uvRect_.width * tw, uvRect_.height * th);
    context.painter.DrawTexture(texture_, dest, draw);
    return;
  }
  for (float kv = std::floor(v0); kv < v1; kv += 1.0f) {
    // a to b is the part of this cell inside the uv rectangle, still counted from the bottom.
    float a = std::max(v0, kv), b = std::min(v1, kv + 1.0f);
    if (b - a <= 1e-6f) continue;
    // Measured down from v1, the top edge. With v from 0 to 2 on a height of 100, cell 0 lands at
    // y 50 and cell 1 at y 0, each 50 high.
    float y = dest.y + (v1 - b) / uvRect_.height * dest.height;
    float h = (b - a) / uvRect_.height * dest.height;
    for (float ku = std::floor(u0); ku < u1; ku += 1.0f) {
      float c = std::max(u0, ku), d = std::min(u1, ku + 1.0f);
      if (d - c <= 1e-6f) continue;
      float x = dest.x + (c - u0) / uvRect_.width * dest.width;
      float w = (d - c) / uvRect_.width * dest.width;
      // Subtracting the cell number brings the part back into the texture. For u from 0.5 to 1.5
      // on a 64 wide texture, cell 0 reads pixels 32 to 64 and cell 1 reads 0 to 32.
      draw.source = Rect((c - ku) * tw, (1.0f - (b - kv)) * th, (d - c) * tw, (b - a) * th);
      context.painter.DrawTexture(texture_, Rect(x, y, w, h), draw);
    }
  }
}

// Each read passes the current value as its fallback, and going through the setters keeps their
// rules, such as the fill amount's clamp to 0..1.
void Image::ReadFields(Image& i, const FieldReader& f) {
  Graphic::ReadFields(i, f);
  i.SetSprite(SpriteAtlases::ReadSpriteField(f, i.sprite()));
  static const std::pair<std::string_view, Image::Type> kTypes[] = {
      {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled}, {"Filled", Image::Type::Filled}};
  i.SetType(EnumField(f, "imageType", kTypes, i.type()));
  static const std::pair<std::string_view, FillMethod> kFills[] = {
      {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial90", FillMethod::Radial90},
      {"Radial180", FillMethod::Radial180},   {"Radial360", FillMethod::Radial360}};
  i.SetFillMethod(EnumField(f, "fillMethod", kFills, i.fillMethod()));
  i.SetFillAmount(f.Float("fillAmount", i.fillAmount()));
  i.SetFillOrigin(f.Int("fillOrigin", i.fillOrigin()));
  i.SetFillClockwise(f.Bool("fillClockwise", i.fillClockwise()));
  i.SetFillCenter(f.Bool("fillCenter", i.fillCenter()));
  i.SetPreserveAspect(f.Bool("preserveAspect", i.preserveAspect()));
}

void RawImage::ReadFields(RawImage& r, const FieldReader& f) {
  Graphic::ReadFields(r, f);
  if (f.Has("texture")) r.SetTexture(Texture::Load(f.String("texture")));
  if (f.Has("uvRect")) {
    // The four numbers are x, y, width and height, not two corners.
    Vector4 uv = f.Vec4("uvRect", Vector4(0, 0, 1, 1));
    r.SetUvRect(Rect(uv.x, uv.y, uv.z, uv.w));
  }
}

}  // namespace engine
