/*
 * Stores named colours, floats and textures for a surface and resolves them into the compact look
 * that renderers draw with. Properties arrive from a JSON file, a prefab's fields or the setters,
 * and all three ways go through the setters, which mark the look as stale. The next call to look()
 * asks the world settings what the shader name means, picks the properties that mode uses and
 * keeps the result. Materials loaded by path come from one cache, so their holders share a single
 * object.
 */
#include "engine/world/Material.h"

#include <unordered_map>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/sprite/HtmlColor.h"

namespace engine {
namespace {

// The pointer leads into the list itself and is good only until the list next changes. nullptr
// means that the name is absent.
template <typename T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

// Overwrites in place or appends, so a name occurs at most once in a list.
template <typename T>
void SetIn(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
  for (auto& [key, existing] : list) {
    if (key == name) {
      existing = std::move(value);
      return;
    }
  }
  list.emplace_back(std::string(name), std::move(value));
}

// The cache owns a reference to each material, which keeps it alive without any renderer using it.
std::unordered_map<std::string, MaterialPtr>& Cache() {
  static std::unordered_map<std::string, MaterialPtr> cache;
  return cache;
}

// Takes an HTML colour string or an array of 3 or 4 numbers: [1, 0.5, 0] becomes (1, 0.5, 0) with
// alpha 1. An array with any other entry is refused before out is written.
bool JsonColor(const Json& j, Color& out) {
  if (j.is_string()) return ParseHtmlColor(j.get<std::string>(), out);
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (const Json& v : j) {
      if (!v.is_number()) return false;
    }
    out = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
    return true;
  }
  return false;
}

}  // namespace

// A colour that cannot be read costs only that property, whereas a missing or malformed file gives
// no material at all.
MaterialPtr Material::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::optional<std::string> text = Resources::Exists(resourcePath) ? Resources::LoadText(resourcePath) : std::nullopt;
  if (!text) {
    Log::Error("Material \"" + resourcePath + "\" is missing: the renderer draws plain");
    return nullptr;
  }
  // Parsing with exceptions off reports bad text as a discarded value, which the next test
  // catches.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("Material \"" + resourcePath + "\" is not a JSON object");
    return nullptr;
  }
  auto material = std::make_shared<Material>(json.value("shader", std::string()));
  if (json.contains("colors") && json["colors"].is_object()) {
    for (const auto& [name, value] : json["colors"].items()) {
      Color c;
      if (JsonColor(value, c)) material->SetColor(name, c);
      else Log::Error("Material \"" + resourcePath + "\": colour " + name + " is not a colour");
    }
  }
  if (json.contains("floats") && json["floats"].is_object()) {
    for (const auto& [name, value] : json["floats"].items()) {
      if (value.is_number()) material->SetFloat(name, value.get<float>());
    }
  }
  if (json.contains("textures") && json["textures"].is_object()) {
    for (const auto& [name, value] : json["textures"].items()) {
      if (value.is_string()) material->SetTexture(name, Texture::Load(value.get<std::string>()));
    }
  }
  // Reached only on success, so a path that failed is tried and logged again at the next call.
  cache[resourcePath] = material;
  return material;
}

// Makes a new material at each call and leaves the cache alone, so changing it affects no other
// prefab's material. Of entries with the same name the last one wins.
MaterialPtr Material::Read(const FieldReader& f) {
  auto material = std::make_shared<Material>(f.String("shader"));
  f.Objects("colors", [&](const FieldReader& p) { material->SetColor(p.String("name"), p.ColorValue("value")); });
  f.Objects("floats", [&](const FieldReader& p) { material->SetFloat(p.String("name"), p.Float("value")); });
  f.Objects("textures", [&](const FieldReader& p) {
    material->SetTexture(p.String("name"), Texture::Load(p.String("value")));
  });
  return material;
}

// Materials still held elsewhere live on, but a later Load of the same path makes a separate
// object.
void Material::ClearCache() { Cache().clear(); }

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  lookDirty_ = true;
}

// The three kinds are stored apart, so one name may exist as a colour and a float at once.
bool Material::HasProperty(std::string_view name) const {
  return FindIn(colors_, name) || FindIn(floats_, name) || FindIn(textures_, name);
}

Color Material::GetColor(std::string_view name) const {
  const Color* c = FindIn(colors_, name);
  return c ? *c : Color::clear();
}

void Material::SetColor(std::string_view name, Color color) {
  SetIn(colors_, name, color);
  lookDirty_ = true;
}

float Material::GetFloat(std::string_view name) const {
  const float* v = FindIn(floats_, name);
  return v ? *v : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  SetIn(floats_, name, value);
  lookDirty_ = true;
}

Texture Material::GetTexture(std::string_view name) const {
  const Texture* t = FindIn(textures_, name);
  return t ? *t : Texture();
}

void Material::SetTexture(std::string_view name, Texture texture) {
  SetIn(textures_, name, std::move(texture));
  lookDirty_ = true;
}

// The reference leads to the material's own member, so a later call after a change alters what it
// shows.
const MaterialLook& Material::look() const {
  if (!lookDirty_) return look_;
  lookDirty_ = false;
  const ShaderLook& shader = WorldSettings::Get().LookOf(shader_);
  MaterialLook look;
  look.mode = shader.mode;
  // A property the shader names but the material lacks leaves the body as it is.
  auto colorOr = [this](const std::string& name, Color fallback) {
    const Color* c = name.empty() ? nullptr : FindIn(colors_, name);
    return c ? *c : fallback;
  };
  // The same shader field serves different ends: its color names the multiplier in Tint and
  // Additive, but the edge in Rim and Outline. A Rim material without that property gets a clear
  // edge, whose alpha of 0 means no strength.
  switch (shader.mode) {
    case DrawMode::Plain:
      break;
    case DrawMode::Tint:
    case DrawMode::Additive:
      look.tint = colorOr(shader.color, Color::white());
      break;
    case DrawMode::Rim:
      look.tint = colorOr(shader.tint, Color::white());
      look.edge = colorOr(shader.color, Color::clear());
      look.power = shader.power.empty() ? 1.0f : GetFloat(shader.power);
      break;
    case DrawMode::Outline:
      look.edge = colorOr(shader.color, Color::black());
      look.outlineWidth = shader.width.empty() ? 0.05f : GetFloat(shader.width);
      break;
  }
  // Read in every mode, Plain included; without the property it is an empty texture.
  look.texture = GetTexture("_MainTex");
  look_ = std::move(look);
  return look_;
}

}  // namespace engine
