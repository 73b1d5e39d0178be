#include "engine/sprite/SpriteAtlas.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/sprite/HtmlColor.h"
#include "engine/sprite/internal/AtlasPictures.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool ReadVec2(const Json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = Vector2(j[0].get<float>(), j[1].get<float>());
  return true;
}

bool ReadColor(const Json& j, Color& out) {
  return j.is_string() && ParseHtmlColor(j.get<std::string>(), out);
}

bool ReadShapeKind(const std::string& text, SpriteShape::Kind& out) {
  if (text == "rect") out = SpriteShape::Kind::Rect;
  else if (text == "roundrect") out = SpriteShape::Kind::RoundedRect;
  else if (text == "circle") out = SpriteShape::Kind::Circle;
  else if (text == "ring") out = SpriteShape::Kind::Ring;
  else return false;
  return true;
}

// What every entry may give: its nine-slice border (design pixels) and its pivot.
bool ReadPlacement(const Json& entry, SliceBorder& border, Vector2& pivot, std::string& error) {
  if (!entry.is_object()) {
    error = "not an object";
    return false;
  }
  if (entry.contains("border")) {
    const Json& b = entry["border"];
    if (!b.is_array() || b.size() != 4) {
      error = "border is not [left, top, right, bottom]";
      return false;
    }
    border = SliceBorder{b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  if (entry.contains("pivot") && !ReadVec2(entry["pivot"], pivot)) {
    error = "pivot is not [x, y]";
    return false;
  }
  return true;
}

// The shape shown for a picture entry whose file is missing or broken and that describes no shape of
// its own: a grey tile with the sprite's initial, plainly not art.
SpriteShape PlainShape(const std::string& name, Vector2 size) {
  SpriteShape shape;
  shape.kind = SpriteShape::Kind::RoundedRect;
  shape.size = size;
  shape.radius = std::min(size.x, size.y) * 0.2f;
  shape.color = Color(0.62f, 0.62f, 0.62f);
  shape.outlineColor = Color(0.3f, 0.3f, 0.3f);
  shape.outlineWidth = 2.0f;
  shape.glyph = name.empty() ? std::string("?") : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  return shape;
}

// A shape entry's description; an error text when it cannot be used.
bool ReadShape(const Json& entry, SpriteShape& shape, std::string& error) {
  if (!entry["shape"].is_string() || !ReadShapeKind(entry["shape"].get<std::string>(), shape.kind)) {
    error = "unknown shape";
    return false;
  }
  if (entry.contains("size") && !ReadVec2(entry["size"], shape.size)) {
    error = "size is not [width, height]";
    return false;
  }
  if (entry.contains("color") && !ReadColor(entry["color"], shape.color)) {
    error = "color is not #RRGGBB(AA)";
    return false;
  }
  if (entry.contains("outlineColor") && !ReadColor(entry["outlineColor"], shape.outlineColor)) {
    error = "outlineColor is not #RRGGBB(AA)";
    return false;
  }
  if (entry.contains("glyphColor") && !ReadColor(entry["glyphColor"], shape.glyphColor)) {
    error = "glyphColor is not #RRGGBB(AA)";
    return false;
  }
  shape.radius = entry.value("radius", shape.radius);
  shape.outlineWidth = entry.value("outlineWidth", shape.outlineWidth);
  shape.glyph = entry.value("glyph", std::string());
  shape.glyphSize = entry.value("glyphSize", 0);
  return true;
}

// What a picture entry shows when its file cannot be used: its own shape, else a plain tile of its size.
SpriteShape FallbackShape(const std::string& name, const Json& entry, Vector2 size) {
  SpriteShape shape;
  std::string error;
  try {
    if (entry.contains("shape") && ReadShape(entry, shape, error)) return shape;
  } catch (const Json::exception&) {
  }
  return PlainShape(name, size);
}

// A picture entry waiting for the atlas's pictures to be placed.
struct PendingPicture {
  std::string name;
  Vector2 size;
  SliceBorder border;
  Vector2 pivot;
  SpriteShape fallback;
};

int32_t& PictureScaleRef() {
  static int32_t scale = 1;
  return scale;
}

bool& PicturesAtLoadRef() {
  static bool atLoad = false;
  return atLoad;
}

// One sprite entry; an error text when it cannot be used.
SpritePtr ReadSprite(const std::string& atlas, const std::string& name, const Json& entry, const Texture& atlasImage,
                     std::string& error) {
  SliceBorder border;
  Vector2 pivot(0.5f, 0.5f);
  if (!ReadPlacement(entry, border, pivot, error)) return nullptr;
  if (entry.contains("shape")) {
    SpriteShape shape;
    if (!ReadShape(entry, shape, error)) return nullptr;
    auto sprite = std::make_shared<Sprite>(name, RasterizeShape(shape), Rect(), border, pivot);
    sprite->SetAtlas(atlas);
    return sprite;
  }
  Texture texture = atlasImage;
  if (entry.contains("image")) {
    if (!entry["image"].is_string()) {
      error = "image is not a resource path";
      return nullptr;
    }
    texture = Texture::Load(entry["image"].get<std::string>());
  }
  if (texture.empty()) {
    error = "no image to cut from";
    return nullptr;
  }
  Rect rect;
  if (entry.contains("rect")) {
    const Json& r = entry["rect"];
    if (!r.is_array() || r.size() != 4) {
      error = "rect is not [x, y, width, height]";
      return nullptr;
    }
    rect = Rect(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
  }
  auto sprite = std::make_shared<Sprite>(name, texture, rect, border, pivot);
  sprite->SetAtlas(atlas);
  return sprite;
}

struct Cache {
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::unordered_map<std::string, SpritePtr> images;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourcePath) {
  auto text = Resources::LoadText(resourcePath);  // checks the path, reports a missing file
  if (!text) return nullptr;
  std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
  return Parse(name, *text);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, std::string_view json) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
    Log::Error("SpriteAtlas " + name + ": not an atlas description (needs an object \"sprites\")");
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = name;
  Texture image;
  if (root.contains("image") && root["image"].is_string()) image = Texture::Load(root["image"].get<std::string>());
  const int32_t scale = SpriteAtlases::PictureScale();
  std::vector<PendingPicture> pending;
  std::vector<atlas_pictures::Request> requests;
  auto readOne = [&](const std::string& spriteName, const Json& entry) {
    std::string error;
    SpritePtr sprite;
    try {
      if (entry.is_object() && entry.contains("svg")) {
        PendingPicture picture{spriteName, {}, {}, {0.5f, 0.5f}, {}};
        if (!entry["svg"].is_string()) {
          error = "svg is not a resource path";
        } else if (!entry.contains("size") || !ReadVec2(entry["size"], picture.size) || picture.size.x < 1.0f ||
                   picture.size.y < 1.0f) {
          error = "a picture needs its size [width, height]";
        } else if (ReadPlacement(entry, picture.border, picture.pivot, error)) {
          picture.fallback = FallbackShape(spriteName, entry, picture.size);
          requests.push_back({spriteName, entry["svg"].get<std::string>(),
                              static_cast<int32_t>(picture.size.x * scale + 0.5f),
                              static_cast<int32_t>(picture.size.y * scale + 0.5f), picture.fallback});
          pending.push_back(std::move(picture));
          return;
        }
      } else {
        sprite = ReadSprite(name, spriteName, entry, image, error);
      }
    } catch (const Json::exception& e) {
      error = e.what();
    }
    if (!sprite) {
      Log::Error("SpriteAtlas " + name + ": sprite \"" + spriteName + "\" skipped: " + error);
      return;
    }
    atlas->sprites_[Lower(spriteName)] = std::move(sprite);
  };
  for (const auto& [spriteName, entry] : root["sprites"].items()) readOne(spriteName, entry);

  if (!pending.empty()) {
    atlas_pictures::Result placed =
        atlas_pictures::Load(name, name + "@" + std::to_string(scale) + "x", requests);
    atlas->pictures_ = placed.texture;
    atlas->counts_ = placed.counts;
    atlas->picturesFromCache_ = placed.fromCache;
    for (size_t i = 0; i < pending.size(); ++i) {
      const PendingPicture& picture = pending[i];
      SpritePtr sprite;
      if (placed.ok[i]) {
        SliceBorder border{picture.border.left * scale, picture.border.top * scale, picture.border.right * scale,
                           picture.border.bottom * scale};
        auto made = std::make_shared<Sprite>(picture.name, placed.texture, placed.rects[i], border, picture.pivot,
                                             static_cast<float>(scale));
        made->SetAtlas(name);
        sprite = std::move(made);
      } else {
        // The file was reported already; the entry's own shape (or a plain tile) keeps the screen readable.
        ++atlas->pictureFallbacks_;
        auto shown = std::make_shared<Sprite>(picture.name, RasterizeShape(picture.fallback), Rect(), picture.border,
                                              picture.pivot);
        shown->SetAtlas(name);
        sprite = std::move(shown);
      }
      atlas->sprites_[Lower(picture.name)] = std::move(sprite);
    }
    // A window, drawing every frame, makes the pixels now, where loading already waits, so that the first
    // frame showing them does not; a headless run makes them only if a frame it draws shows them.
    if (PicturesAtLoadRef()) atlas->pictures_.Prepare();
  }
  return atlas;
}

void SpriteAtlas::PreparePictures() const { pictures_.Prepare(); }

int32_t SpriteAtlas::picturesDrawn() const { return counts_ ? counts_->drawn.load() : 0; }

int32_t SpriteAtlas::pictureFallbacks() const {
  return pictureFallbacks_ + (counts_ ? counts_->fallbacks.load() : 0);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  auto it = sprites_.find(Lower(spriteName));
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [key, sprite] : sprites_) names.push_back(sprite->name());
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<SpriteAtlas> SpriteAtlases::Get(std::string_view atlasName) {
  std::string key = Lower(atlasName);
  auto& atlases = TheCache().atlases;
  auto it = atlases.find(key);
  if (it != atlases.end() && it->second) return it->second;
  auto atlas = SpriteAtlas::Load("Atlas/" + key);
  if (atlas) atlases[key] = atlas;
  return atlas;
}

SpritePtr SpriteAtlases::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  auto atlas = Get(atlasName);
  if (!atlas) return nullptr;
  SpritePtr sprite = atlas->GetSprite(spriteName);
  if (!sprite) Log::Error("SpriteAtlas " + atlas->name() + ": no sprite \"" + std::string(spriteName) + "\"");
  return sprite;
}

SpritePtr SpriteAtlases::LoadImage(const std::string& resourcePath) {
  auto& images = TheCache().images;
  auto it = images.find(resourcePath);
  if (it != images.end()) return it->second;
  Texture texture = Texture::Load(resourcePath);
  if (texture.empty()) return nullptr;
  std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
  auto sprite = std::make_shared<Sprite>(name, texture);
  images[resourcePath] = sprite;
  return sprite;
}

void SpriteAtlases::SetPictureScale(float framePixelsPerDesignPixel) {
  PictureScaleRef() = framePixelsPerDesignPixel > 1.0f ? 2 : 1;
}

int32_t SpriteAtlases::PictureScale() { return PictureScaleRef(); }

void SpriteAtlases::SetPicturesAtLoad(bool atLoad) { PicturesAtLoadRef() = atLoad; }

void SpriteAtlases::Drop(std::string_view atlasName) { TheCache().atlases.erase(Lower(atlasName)); }

void SpriteAtlases::Clear() {
  TheCache().atlases.clear();
  TheCache().images.clear();
}

SpritePtr SpriteAtlases::ReadSpriteField(const FieldReader& f, const SpritePtr& fallback) {
  if (f.Has("image")) return LoadImage(f.String("image"));
  if (!f.Has("sprite")) return fallback;
  return GetSprite(f.String("atlas", "uicommon"), f.String("sprite"));
}

}  // namespace engine
