/*
 * Fills the presentation settings from one JSON file, once per process. Get runs Load on its first
 * call and hands out the same constant object from then on. Load starts from the defaults in the
 * struct and lets Read overwrite them key by key, so a bad file or key costs a report but never
 * stops the game.
 */
#include "src/battle/present/PresentSettings.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/present.json";

// The value is converted before it is assigned, so a key of the wrong kind throws with out
// untouched and the default stands. A missing section is reported in the same way as a missing
// key.
template <class T>
void Read(const engine::Json& doc, const char* section, const char* key, T& out) {
  auto s = doc.find(section);
  if (s == doc.end() || !s->is_object() || s->find(key) == s->end()) {
    SdkManager::Bugly_Report("PresentSettings", std::string(kPath) + " lacks " + section + "." + key);
    return;
  }
  try {
    out = s->at(key).get<T>();
  } catch (const std::exception&) {
    SdkManager::Bugly_Report("PresentSettings", std::string(kPath) + " " + section + "." + key + " has the wrong kind");
  }
}

PresentSettings Load() {
  PresentSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // The last argument turns off parse exceptions: broken text gives a discarded value, which fails
  // is_object just as the null of an unreadable file does.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("PresentSettings", std::string(kPath) + " is missing or not a JSON object");
    // With an empty object each Read below still runs, reports its key and keeps the default.
    doc = engine::Json::object();
  }
  Read(doc, "sound", "audioTemplate", s.audioTemplate);
  Read(doc, "sound", "soundFolder", s.soundFolder);
  Read(doc, "sound", "musicFolder", s.musicFolder);
  Read(doc, "sound", "attackFolder", s.attackFolder);
  Read(doc, "sound", "footstepClip", s.footstepClip);
  Read(doc, "sound", "footstepCount", s.footstepCount);
  Read(doc, "sound", "footstepInterval", s.footstepInterval);
  Read(doc, "sound", "footstepVolume", s.footstepVolume);
  engine::Json tracks = engine::Json::array();
  Read(doc, "sound", "tracks", tracks);
  for (const engine::Json& t : tracks) {
    if (!t.is_object() || !t.contains("path") || !t["path"].is_string()) {
      SdkManager::Bugly_Report("PresentSettings", std::string(kPath) + " has a music track without a path");
      // The blank entry holds the place, because tracks are found by position: with entry 0
      // skipped, the battle track would move from 1 to 0.
      s.tracks.push_back({});
      continue;
    }
    s.tracks.push_back({t["path"].get<std::string>(), t.value("volume", 1.0f)});
  }
  Read(doc, "camera", "startSize", s.cameraStartSize);
  Read(doc, "camera", "endSize", s.cameraEndSize);
  Read(doc, "camera", "startZoomTime", s.startZoomTime);
  Read(doc, "camera", "distanceDamp", s.distanceDamp);
  Read(doc, "camera", "speed", s.cameraSpeed);
  Read(doc, "camera", "dragSpeed", s.dragSpeed);
  Read(doc, "camera", "hudTop", s.hudTop);
  Read(doc, "camera", "hudBottom", s.hudBottom);
  Read(doc, "camera", "wallRows", s.wallRows);
  Read(doc, "camera", "sideWallCells", s.sideWallCells);
  Read(doc, "bomberman", "bulletID", s.bombBulletID);
  Read(doc, "bomberman", "attack", s.bombAttack);
  Read(doc, "bomberman", "defaultTime", s.bombDefaultTime);
  Read(doc, "bomberman", "barOffset", s.bombBarOffset);
  Read(doc, "bomberman", "groundLight", s.groundLight);
  Read(doc, "bomberman", "progress", s.bombProgress);
  return s;
}

}  // namespace

const PresentSettings& PresentSettings::Get() {
  static const PresentSettings settings = Load();
  return settings;
}
