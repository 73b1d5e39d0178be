#include "engine/sprite/SpriteAtlas.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/sprite/HtmlColor.h"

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

// One sprite entry; an error text when it cannot be used.
SpritePtr ReadSprite(const std::string& atlas, const std::string& name, const Json& entry, const Texture& atlasImage,
                     std::string& error) {
  if (!entry.is_object()) {
    error = "not an object";
    return nullptr;
  }
  SliceBorder border;
  if (entry.contains("border")) {
    const Json& b = entry["border"];
    if (!b.is_array() || b.size() != 4) {
      error = "border is not [left, top, right, bottom]";
      return nullptr;
    }
    border = SliceBorder{b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  Vector2 pivot(0.5f, 0.5f);
  if (entry.contains("pivot") && !ReadVec2(entry["pivot"], pivot)) {
    error = "pivot is not [x, y]";
    return nullptr;
  }
  if (entry.contains("shape")) {
    SpriteShape shape;
    if (!entry["shape"].is_string() || !ReadShapeKind(entry["shape"].get<std::string>(), shape.kind)) {
      error = "unknown shape";
      return nullptr;
    }
    if (entry.contains("size") && !ReadVec2(entry["size"], shape.size)) {
      error = "size is not [width, height]";
      return nullptr;
    }
    if (entry.contains("color") && !ReadColor(entry["color"], shape.color)) {
      error = "color is not #RRGGBB(AA)";
      return nullptr;
    }
    if (entry.contains("outlineColor") && !ReadColor(entry["outlineColor"], shape.outlineColor)) {
      error = "outlineColor is not #RRGGBB(AA)";
      return nullptr;
    }
    if (entry.contains("glyphColor") && !ReadColor(entry["glyphColor"], shape.glyphColor)) {
      error = "glyphColor is not #RRGGBB(AA)";
      return nullptr;
    }
    shape.radius = entry.value("radius", shape.radius);
    shape.outlineWidth = entry.value("outlineWidth", shape.outlineWidth);
    shape.glyph = entry.value("glyph", std::string());
    shape.glyphSize = entry.value("glyphSize", 0);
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
  for (const auto& [spriteName, entry] : root["sprites"].items()) {
    std::string error;
    SpritePtr sprite;
    try {
      sprite = ReadSprite(name, spriteName, entry, image, error);
    } catch (const Json::exception& e) {
      error = e.what();
    }
    if (!sprite) {
      Log::Error("SpriteAtlas " + name + ": sprite \"" + spriteName + "\" skipped: " + error);
      continue;
    }
    atlas->sprites_[Lower(spriteName)] = std::move(sprite);
  }
  return atlas;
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

void SpriteAtlases::Drop(std::string_view atlasName) { TheCache().atlases.erase(Lower(atlasName)); }

void SpriteAtlases::Clear() {
  TheCache().atlases.clear();
  TheCache().images.clear();
}

}  // namespace engine
