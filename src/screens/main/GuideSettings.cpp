/*
 * Reads the tutorial's tuning from a JSON file on the first Get and hands out that one constant
 * object from then on. Load starts with the defaults in the struct and lets Read replace them
 * field by field, so a bad file or key costs a report and leaves the default in force.
 */
#include "src/screens/main/GuideSettings.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/guide.json";

template <class T>
void Read(const engine::Json& doc, const char* key, T& out) {
  auto it = doc.find(key);
  if (it == doc.end()) {
    SdkManager::Bugly_Report("GuideSettings", std::string(kPath) + " lacks " + key);
    return;
  }
  try {
    // The conversion throws before anything is assigned, so text under "signCount" leaves that
    // field at 4.
    out = it->get<T>();
  } catch (const std::exception&) {
    SdkManager::Bugly_Report("GuideSettings", std::string(kPath) + " " + key + " has the wrong kind");
  }
}

GuideSettings Load() {
  GuideSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // With exceptions switched off, broken text parses to a discarded value. That and the null for
  // an unreadable file both fail the object test below.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("GuideSettings", std::string(kPath) + " is missing or not a JSON object");
    return s;
  }
  Read(doc, "cardSteps", s.cardSteps);
  Read(doc, "equipSteps", s.equipSteps);
  Read(doc, "heroSteps", s.heroSteps);
  Read(doc, "artifactSteps", s.artifactSteps);
  Read(doc, "signCount", s.signCount);
  Read(doc, "signTemplate", s.signTemplate);
  Read(doc, "signText", s.signText);
  Read(doc, "signSortingLayer", s.signSortingLayer);
  Read(doc, "overlayTemplate", s.overlayTemplate);
  Read(doc, "ringReferenceSize", s.ringReferenceSize);
  Read(doc, "arrowShowMargin", s.arrowShowMargin);
  return s;
}

}  // namespace

const GuideSettings& GuideSettings::Get() {
  // Loaded once per run: later edits to the file show only after a restart.
  static const GuideSettings settings = Load();
  return settings;
}
