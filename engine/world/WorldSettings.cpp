/*
 * Reads settings/render into one process-wide object and answers lookups by layer or shader name
 * from it. Get loads on its first call, and Reload refills the same object. Load overrides a
 * setting when its key is present with the expected JSON type, so the rest keep their defaults.
 * Lookups scan in order and fall back to a usable result for unknown names.
 */
#include "engine/world/WorldSettings.h"

#include <algorithm>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/sprite/HtmlColor.h"

namespace engine {
namespace {

WorldSettings& Instance() {
  static WorldSettings settings;
  return settings;
}
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// Names already reported, so that a frame loop reports a bad name once and not every frame.
bool FirstReport(const std::string& key) {
  static std::set<std::string> reported;
  // insert().second is true just for a key not yet in the set.
  return reported.insert(key).second;
}

DrawMode ModeNamed(const std::string& name) {
  if (name == "tint") return DrawMode::Tint;
  if (name == "rim") return DrawMode::Rim;
  if (name == "additive") return DrawMode::Additive;
  if (name == "outline") return DrawMode::Outline;
  if (name != "plain") Log::Error("settings/render: unknown drawing mode \"" + name + "\", drawn plain");
  return DrawMode::Plain;
}

}  // namespace

const WorldSettings& WorldSettings::Get() {
  if (!Loaded()) {
    // Set before loading, so a failed load is not retried on every call and a Get made during Load
    // returns instead of recursing.
    Loaded() = true;
    Instance().Load();
  }
  return Instance();
}

void WorldSettings::Reload() {
  // Starting from defaults stops old values surviving where the new text omits a key. The object
  // keeps its address, but looks obtained earlier from LookOf are gone.
  Instance() = WorldSettings();
  Loaded() = true;
  Instance().Load();
}

void WorldSettings::Load() {
  std::optional<std::string> text = Resources::LoadText("settings/render");
  if (!text) {
    Log::Error("settings/render is missing: the world draws with one sorting layer and plain shaders");
    return;
  }
  // With exceptions turned off, bad text comes back as a discarded value, which the next test
  // catches.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("settings/render is not a JSON object: the world draws with one sorting layer and plain shaders");
    return;
  }
  if (json.contains("sortingLayers") && json["sortingLayers"].is_array()) {
    layers_.clear();
    for (const Json& name : json["sortingLayers"]) {
      if (name.is_string()) layers_.push_back(name.get<std::string>());
    }
    // Clearing the list also removed the built-in Default. A list of Ground, Units becomes
    // Default, Ground, Units, with ranks 0, 1 and 2; a list that names Default keeps its position.
    if (std::find(layers_.begin(), layers_.end(), "Default") == layers_.end()) layers_.insert(layers_.begin(), "Default");
  }
  if (json.contains("heightLean") && json["heightLean"].is_number()) heightLean_ = json["heightLean"].get<float>();
  if (json.contains("shadow") && json["shadow"].is_object()) {
    const Json& s = json["shadow"];
    if (s.contains("color") && s["color"].is_string()) {
      Color c;
      if (ParseHtmlColor(s["color"].get<std::string>(), c)) shadowColor_ = c;
    }
    if (s.contains("fadeHeight") && s["fadeHeight"].is_number()) shadowFadeHeight_ = s["fadeHeight"].get<float>();
  }
  if (json.contains("shaders") && json["shaders"].is_object()) {
    for (const auto& [name, entry] : json["shaders"].items()) {
      if (!entry.is_object()) continue;
      ShaderLook look;
      look.mode = ModeNamed(entry.value("mode", std::string("plain")));
      look.color = entry.value("color", std::string());
      look.power = entry.value("power", std::string());
      look.width = entry.value("width", std::string());
      look.tint = entry.value("tint", std::string());
      shaders_.emplace_back(name, std::move(look));
    }
  }
}

int32_t WorldSettings::SortingLayerRank(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int32_t>(i);
  }
  // The prefix keeps a layer and a shader of the same name from silencing each other's report.
  std::string key = "layer:" + std::string(name);
  if (FirstReport(key)) Log::Error("World drawing: unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == "Default") return static_cast<int32_t>(i);
  }
  return 0;
}

const ShaderLook& WorldSettings::LookOf(std::string_view shader) const {
  for (const auto& [name, look] : shaders_) {
    if (name == shader) return look;
  }
  static const ShaderLook plain;
  // An empty shader name draws plain without a report. The returned reference points at a static,
  // so it outlives the call.
  if (!shader.empty() && FirstReport("shader:" + std::string(shader))) {
    Log::Error("World drawing: unknown shader \"" + std::string(shader) + "\", drawn plain");
  }
  return plain;
}

}  // namespace engine
