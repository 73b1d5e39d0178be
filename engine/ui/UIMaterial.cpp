/*
 * Loads named UI materials from JSON and shares them by path. Load looks in the cache, then reads
 * and parses the text and stores the result; the gray path skips all that and returns one fixed
 * object. Until ClearCache, callers of the same path get the same material, so a change made
 * through one holder shows for the others.
 */
#include "engine/ui/UIMaterial.h"

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/sprite/HtmlColor.h"

namespace engine {
namespace {

constexpr const char* kGrayPath = "UIMaterial/GrayMaterial";

std::unordered_map<std::string, UIMaterialPtr>& Cache() {
  static std::unordered_map<std::string, UIMaterialPtr> cache;
  return cache;
}

bool ReadColor(const Json& value, Color& out) {
  return value.is_string() && ParseHtmlColor(value.get<std::string>(), out);
}

UIMaterialPtr Parse(const std::string& text, const std::string& path) {
  const std::string where = "UIMaterial " + path + ": ";
  // The false turns off exceptions, so bad JSON comes back as a discarded value and is logged
  // below.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(where + "not a JSON object");
    return nullptr;
  }
  auto m = UIMaterial::Make(path, false);
  // A missing "gray" means false. The const reference keeps the temporary alive to the end of the
  // function.
  const Json& gray = root.contains("gray") ? root["gray"] : Json(false);
  if (gray.is_boolean()) m->gray = gray.get<bool>();
  else Log::Error(where + "\"gray\" is not true or false");
  if (root.contains("color") && !ReadColor(root["color"], m->color)) Log::Error(where + "\"color\" is not a colour");
  if (root.contains("floats") && root["floats"].is_object()) {
    for (const auto& [name, value] : root["floats"].items()) {
      if (value.is_number()) m->SetFloat(name, value.get<float>());
      else Log::Error(where + "float \"" + name + "\" is not a number");
    }
  }
  if (root.contains("colors") && root["colors"].is_object()) {
    // SetColor sends kColorProperty to the main colour, so an entry under that name overrides the
    // "color" read above.
    for (const auto& [name, value] : root["colors"].items()) {
      Color c;
      if (ReadColor(value, c)) m->SetColor(name, c);
      else Log::Error(where + "colour \"" + name + "\" is not a colour");
    }
  }
  return m;
}

}  // namespace

// An unset property reads as 0; find, unlike [], adds no entry.
float UIMaterial::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void UIMaterial::SetFloat(const std::string& property, float value) { floats_[property] = value; }

Color UIMaterial::GetColor(const std::string& property) const {
  if (property == kColorProperty) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void UIMaterial::SetColor(const std::string& property, Color value) {
  if (property == kColorProperty) color = value;
  else colors_[property] = value;
}

UIMaterialPtr UIMaterial::Gray() {
  static const UIMaterialPtr gray = Make(kGrayPath, true);
  return gray;
}

UIMaterialPtr UIMaterial::Make(std::string name, bool gray, Color color) {
  auto m = std::make_shared<UIMaterial>();
  m->name = std::move(name);
  m->gray = gray;
  m->color = color;
  return m;
}

UIMaterialPtr UIMaterial::Load(const std::string& resourcePath) {
  if (resourcePath == kGrayPath) return Gray();
  auto& cache = Cache();
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);  // checks the path, reports a missing file
  if (!text) return nullptr;
  UIMaterialPtr m = Parse(*text, resourcePath);
  // Failures are not stored, so the next Load of the path tries again.
  if (m) cache[resourcePath] = m;
  return m;
}

// Materials still held elsewhere live on, but the next Load builds a new object; Gray keeps its
// own.
void UIMaterial::ClearCache() { Cache().clear(); }

}  // namespace engine
