#include "engine/sprite/SpriteAtlas.h"

#include <algorithm>
#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/sprite/HtmlColor.h"
#include "engine/sprite/internal/AtlasPictures.h"

namespace engine {
namespace {

// Names fold case as std::tolower does in the "C" locale the game runs in: A-Z only, every other byte
// (UTF-8 included) kept as it is.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (IsUpper(c)) c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

// The entry of a map keyed by lower-cased names under name in any case. Most names asked for are
// lower-case already and are looked up as they are, with no folded copy made.
template <typename Map>
auto FindFolded(Map& map, std::string_view name) {
  if (std::none_of(name.begin(), name.end(), IsUpper)) return map.find(name);
  return map.find(Lower(name));
}

using Value = JsonTree::Value;
using Kind = JsonTree::Kind;

// One atlas file read as a flat tree: the lookups an entry needs, with the library's conversions.
class Reader {
 public:
  explicit Reader(const JsonTree& tree) : tree_(tree) {}

  const Value* Find(const Value& object, std::string_view key) const { return tree_.Find(object, key); }
  const Value* At(const Value& array, uint32_t index) const {
    return array.kind == Kind::kArray && index < array.count ? tree_.begin(array) + index : nullptr;
  }
  // A number, or true/false read as 1/0 as the library reads them.
  static bool Number(const Value* v, float& out) {
    if (v == nullptr || !(v->IsNumber() || v->kind == Kind::kBool)) return false;
    out = v->As<float>();
    return true;
  }
  // An array of exactly n numbers.
  bool Numbers(const Value* v, uint32_t n, float* out) const {
    if (v == nullptr || v->kind != Kind::kArray || v->count != n) return false;
    for (uint32_t i = 0; i < n; ++i) {
      if (!Number(At(*v, i), out[i])) return false;
    }
    return true;
  }
  bool Vec2(const Value* v, Vector2& out) const {
    if (v == nullptr || v->kind != Kind::kArray || v->count != 2 || !At(*v, 0)->IsNumber() || !At(*v, 1)->IsNumber())
      return false;
    out = Vector2(At(*v, 0)->As<float>(), At(*v, 1)->As<float>());
    return true;
  }
  static bool Color(const Value* v, engine::Color& out) {
    return v != nullptr && v->kind == Kind::kString && ParseHtmlColor(v->text, out);
  }

 private:
  const JsonTree& tree_;
};

bool ReadShapeKind(std::string_view text, SpriteShape::Kind& out) {
  if (text == "rect") out = SpriteShape::Kind::Rect;
  else if (text == "roundrect") out = SpriteShape::Kind::RoundedRect;
  else if (text == "circle") out = SpriteShape::Kind::Circle;
  else if (text == "ring") out = SpriteShape::Kind::Ring;
  else return false;
  return true;
}

// What every entry may give: its nine-slice border (design pixels) and its pivot.
bool ReadPlacement(const Reader& r, const Value& entry, SliceBorder& border, Vector2& pivot, std::string& error) {
  if (entry.kind != Kind::kObject) {
    error = "not an object";
    return false;
  }
  if (const Value* b = r.Find(entry, "border")) {
    float sides[4];
    if (!r.Numbers(b, 4, sides)) {
      error = "border is not [left, top, right, bottom]";
      return false;
    }
    border = SliceBorder{sides[0], sides[1], sides[2], sides[3]};
  }
  if (const Value* p = r.Find(entry, "pivot"); p != nullptr && !r.Vec2(p, pivot)) {
    error = "pivot is not [x, y]";
    return false;
  }
  return true;
}

// The shape shown for a picture entry whose file is missing or broken and that describes no shape of
// its own: a grey tile with the sprite's initial, plainly not art.
SpriteShape PlainShape(std::string_view name, Vector2 size) {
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
bool ReadShape(const Reader& r, const Value& entry, SpriteShape& shape, std::string& error) {
  const Value* kind = r.Find(entry, "shape");
  if (kind == nullptr || kind->kind != Kind::kString || !ReadShapeKind(kind->text, shape.kind)) {
    error = "unknown shape";
    return false;
  }
  if (const Value* v = r.Find(entry, "size"); v != nullptr && !r.Vec2(v, shape.size)) {
    error = "size is not [width, height]";
    return false;
  }
  struct ColorField {
    const char* key;
    Color* out;
  };
  for (const ColorField& field : {ColorField{"color", &shape.color}, ColorField{"outlineColor", &shape.outlineColor},
                                  ColorField{"glyphColor", &shape.glyphColor}}) {
    if (const Value* v = r.Find(entry, field.key); v != nullptr && !Reader::Color(v, *field.out)) {
      error = std::string(field.key) + " is not #RRGGBB(AA)";
      return false;
    }
  }
  for (auto [key, out] : {std::pair<const char*, float*>{"radius", &shape.radius}, {"outlineWidth", &shape.outlineWidth}}) {
    if (const Value* v = r.Find(entry, key); v != nullptr && !Reader::Number(v, *out)) {
      error = std::string(key) + " is not a number";
      return false;
    }
  }
  shape.glyph.clear();
  if (const Value* v = r.Find(entry, "glyph")) {
    if (v->kind != Kind::kString) {
      error = "glyph is not a text";
      return false;
    }
    shape.glyph = std::string(v->text);
  }
  shape.glyphSize = 0;
  if (const Value* v = r.Find(entry, "glyphSize")) {
    if (!(v->IsNumber() || v->kind == Kind::kBool)) {
      error = "glyphSize is not a number";
      return false;
    }
    shape.glyphSize = v->As<int>();
  }
  return true;
}

// What a picture entry shows when its file cannot be used: its own shape, else a plain tile of its size.
SpriteShape FallbackShape(const Reader& r, std::string_view name, const Value& entry, Vector2 size) {
  SpriteShape shape;
  std::string error;
  if (r.Find(entry, "shape") != nullptr && ReadShape(r, entry, shape, error)) return shape;
  return PlainShape(name, size);
}

bool& PicturesAtLoadRef();

// A shape entry's pixels, drawn when a frame first shows them or something reads them (at load in a
// window, like the packed pictures): a headless run that draws nothing draws no shape and no glyph.
class ShapeSource final : public Texture::Source {
 public:
  explicit ShapeSource(SpriteShape shape) : shape_(std::move(shape)) {}
  Texture Make() override { return RasterizeShape(shape_); }

 private:
  SpriteShape shape_;
};

Texture ShapeTexture(const SpriteShape& shape) {
  // The size RasterizeShape draws at.
  const int32_t w = std::max(1, static_cast<int32_t>(shape.size.x + 0.5f));
  const int32_t h = std::max(1, static_cast<int32_t>(shape.size.y + 0.5f));
  Texture texture = Texture::Deferred(w, h, std::make_unique<ShapeSource>(shape));
  if (PicturesAtLoadRef()) texture.Prepare();
  return texture;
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
SpritePtr ReadSprite(const Reader& r, const std::string& atlas, std::string_view name, const Value& entry,
                     const Texture& atlasImage, std::string& error) {
  SliceBorder border;
  Vector2 pivot(0.5f, 0.5f);
  if (!ReadPlacement(r, entry, border, pivot, error)) return nullptr;
  if (r.Find(entry, "shape") != nullptr) {
    SpriteShape shape;
    if (!ReadShape(r, entry, shape, error)) return nullptr;
    auto sprite = std::make_shared<Sprite>(std::string(name), ShapeTexture(shape), Rect(), border, pivot);
    sprite->SetAtlas(atlas);
    return sprite;
  }
  Texture texture = atlasImage;
  if (const Value* image = r.Find(entry, "image")) {
    if (image->kind != Kind::kString) {
      error = "image is not a resource path";
      return nullptr;
    }
    texture = Texture::Load(std::string(image->text));
  }
  if (texture.empty()) {
    error = "no image to cut from";
    return nullptr;
  }
  Rect rect;
  if (const Value* v = r.Find(entry, "rect")) {
    float place[4];
    if (!r.Numbers(v, 4, place)) {
      error = "rect is not [x, y, width, height]";
      return nullptr;
    }
    rect = Rect(place[0], place[1], place[2], place[3]);
  }
  auto sprite = std::make_shared<Sprite>(std::string(name), texture, rect, border, pivot);
  sprite->SetAtlas(atlas);
  return sprite;
}

struct Cache {
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>, NameHash, std::equal_to<>> atlases;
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
  const JsonTree tree = JsonTree::Read(json);
  const Reader r(tree);
  const Value* root = tree.Root();
  const Value* sprites = root != nullptr ? r.Find(*root, "sprites") : nullptr;
  if (sprites == nullptr || sprites->kind != Kind::kObject) {
    Log::Error("SpriteAtlas " + name + ": not an atlas description (needs an object \"sprites\")");
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = name;
  Texture image;
  if (const Value* v = r.Find(*root, "image"); v != nullptr && v->kind == Kind::kString) {
    image = Texture::Load(std::string(v->text));
  }
  const int32_t scale = SpriteAtlases::PictureScale();
  std::vector<PendingPicture> pending;
  std::vector<atlas_pictures::Request> requests;
  auto readOne = [&](std::string_view spriteName, const Value& entry) {
    std::string error;
    SpritePtr sprite;
    const Value* svg = entry.kind == Kind::kObject ? r.Find(entry, "svg") : nullptr;
    if (svg != nullptr) {
      PendingPicture picture{std::string(spriteName), {}, {}, {0.5f, 0.5f}, {}};
      if (svg->kind != Kind::kString) {
        error = "svg is not a resource path";
      } else if (!r.Vec2(r.Find(entry, "size"), picture.size) || picture.size.x < 1.0f || picture.size.y < 1.0f) {
        error = "a picture needs its size [width, height]";
      } else if (ReadPlacement(r, entry, picture.border, picture.pivot, error)) {
        picture.fallback = FallbackShape(r, spriteName, entry, picture.size);
        requests.push_back({picture.name, std::string(svg->text), static_cast<int32_t>(picture.size.x * scale + 0.5f),
                            static_cast<int32_t>(picture.size.y * scale + 0.5f), picture.fallback});
        pending.push_back(std::move(picture));
        return;
      }
    } else {
      sprite = ReadSprite(r, name, spriteName, entry, image, error);
    }
    if (!sprite) {
      Log::Error("SpriteAtlas " + name + ": sprite \"" + std::string(spriteName) + "\" skipped: " + error);
      return;
    }
    atlas->sprites_[Lower(spriteName)] = std::move(sprite);
  };
  for (const Value* entry = tree.begin(*sprites); entry != tree.end(*sprites); ++entry) readOne(entry->key, *entry);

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
        auto shown = std::make_shared<Sprite>(picture.name, ShapeTexture(picture.fallback), Rect(), picture.border,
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
  auto it = FindFolded(sprites_, spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [key, sprite] : sprites_) names.push_back(sprite->name());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// The cached atlas of that name, loaded when not there yet; nullptr when it does not load. The cache
// keeps it alive.
const std::shared_ptr<SpriteAtlas>* CachedAtlas(std::string_view atlasName) {
  auto& atlases = TheCache().atlases;
  auto it = FindFolded(atlases, atlasName);
  if (it != atlases.end() && it->second) return &it->second;
  std::string key = Lower(atlasName);
  auto atlas = SpriteAtlas::Load("Atlas/" + key);
  if (!atlas) return nullptr;
  auto& slot = atlases[key];
  slot = std::move(atlas);
  return &slot;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlases::Get(std::string_view atlasName) {
  const std::shared_ptr<SpriteAtlas>* atlas = CachedAtlas(atlasName);
  return atlas ? *atlas : nullptr;
}

SpritePtr SpriteAtlases::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  const std::shared_ptr<SpriteAtlas>* cached = CachedAtlas(atlasName);
  if (!cached) return nullptr;
  const SpriteAtlas* atlas = cached->get();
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

void SpriteAtlases::Drop(std::string_view atlasName) {
  auto& atlases = TheCache().atlases;
  auto it = FindFolded(atlases, atlasName);
  if (it != atlases.end()) atlases.erase(it);
}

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
