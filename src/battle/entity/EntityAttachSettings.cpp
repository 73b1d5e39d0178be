/*
 * Loads the limits and numbers for things attached to entities from a JSON settings file, once on
 * first use, and keeps them in one shared object. Missing or broken parts are reported and left at
 * defaults, so callers of Get receive an object either way.
 */
#include "src/battle/entity/EntityAttachSettings.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kTag = "EntityAttachSettings";
constexpr const char* kPath = "settings/entityattach.json";

EntityAttachSettings::Ring ReadRing(const engine::Json& rings, const char* name) {
  EntityAttachSettings::Ring ring;
  auto it = rings.find(name);
  if (it == rings.end() || !it->is_object()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + ": no ring " + name);
    // A missing ring is reported once per read and comes back as the struct's defaults.
    return ring;
  }
  ring.rotate = it->value("rotate", 0.0f);
  ring.allangle = it->value("allangle", 0.0f);
  ring.radius = it->value("radius", 0.0f);
  return ring;
}

EntityAttachSettings Read() {
  EntityAttachSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so it takes the same exit as a missing file.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + " is missing or broken");
    return s;
  }
  if (auto it = doc.find("partBodyCaps"); it != doc.end() && it->is_array()) {
    for (const engine::Json& cap : *it) {
      if (!cap.is_object() || !cap.value("id", engine::Json()).is_number_integer()) {
        SdkManager::Bugly_Report(kTag, std::string(kPath) + ": a part-body cap without an id");
        // One bad entry is skipped and the rest still load. A repeated id keeps its last max, and
        // an entry without max stores 0.
        continue;
      }
      s.partBodyCaps[cap["id"].get<int32_t>()] = cap.value("max", 0);
    }
  }
  // Without "rings" the lookup falls back to an empty object, so each of the three rings is
  // reported by name.
  const engine::Json rings = doc.value("rings", engine::Json::object());
  s.attributeRing = ReadRing(rings, "RotateAttribute");
  s.swordRing = ReadRing(rings, "RotateSword");
  s.shieldRing = ReadRing(rings, "RotateShield");
  s.thunderRange = doc.value("thunderRange", 0.0f);
  s.thunderSound = doc.value("thunderSound", 0);
  s.mapEffectPerCount = doc.value("mapEffectPerCount", 0);
  return s;
}

EntityAttachSettings& Instance() {
  static EntityAttachSettings settings = Read();
  return settings;
}

}  // namespace

const EntityAttachSettings& EntityAttachSettings::Get() { return Instance(); }
// Assigns into the existing object, so references handed out by Get stay valid and show the new
// values.
void EntityAttachSettings::Reload() { Instance() = Read(); }
