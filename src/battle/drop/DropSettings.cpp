#include "src/battle/drop/DropSettings.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/drops.json";

class Reader {
 public:
  explicit Reader(const engine::Json& doc) : doc_(doc) {}
  template <class T>
  void operator()(const char* section, const char* key, T& out) const {
    auto s = doc_.find(section);
    if (s == doc_.end() || !s->is_object() || s->find(key) == s->end()) {
      SdkManager::Bugly_Report("DropSettings", std::string(kPath) + " lacks " + section + "." + key);
      return;
    }
    try {
      out = s->find(key)->get<T>();
    } catch (const std::exception&) {
      SdkManager::Bugly_Report("DropSettings", std::string(kPath) + " " + section + "." + key + " has the wrong kind");
    }
  }

 private:
  const engine::Json& doc_;
};

DropSettings Load() {
  DropSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("DropSettings", std::string(kPath) + " is missing or not a JSON object");
    doc = engine::Json::object();
  }
  const Reader r(doc);
  r("rules", "tutorialMinCharID", s.tutorialMinCharID);
  r("rules", "tutorialRedraws", s.tutorialRedraws);
  r("rules", "weaponPosition", s.weaponPosition);
  r("rules", "heroFragmentPropType", s.heroFragmentPropType);
  r("scatter", "framesPerItem", s.framesPerItem);
  r("scatter", "centreChance", s.centreChance);
  r("scatter", "offset", s.offset);
  r("scatter", "edgeX", s.edgeX);
  r("scatter", "edgeZ", s.edgeZ);
  r("scatter", "foodPath", s.foodPath);
  r("scatter", "equipTemplate", s.equipTemplate);
  r("scatter", "jumpTime", s.jumpTime);
  r("scatter", "equipJumpTime", s.equipJumpTime);
  r("scatter", "jumpAnimator", s.jumpAnimator);
  r("scatter", "jumpState", s.jumpState);
  r("scatter", "equipJumpState", s.equipJumpState);
  r("scatter", "landingPercent", s.landingPercent);
  r("scatter", "absorbDelayKey", s.absorbDelayKey);
  r("food", "riseCurve", s.riseCurve);
  r("food", "riseTime", s.riseTime);
  r("food", "riseHeight", s.riseHeight);
  r("food", "flyDelay", s.flyDelay);
  r("food", "flySpeed", s.flySpeed);
  r("food", "acceleration", s.acceleration);
  r("food", "maxStep", s.maxStep);
  r("food", "arriveDistance", s.arriveDistance);
  r("food", "trailGrowth", s.trailGrowth);
  r("food", "sortingLayer", s.sortingLayer);
  r("food", "equipRiseTime", s.equipRiseTime);
  r("food", "equipFlyDelay", s.equipFlyDelay);
  r("food", "equipFlySpeed", s.equipFlySpeed);
  r("food", "equipLandSound", s.equipLandSound);
  r("food", "fragmentIconScale", s.fragmentIconScale);
  r("food", "iconScale", s.iconScale);
  r("food", "labelTemplate", s.labelTemplate);
  r("food", "labelPadding", s.labelPadding);
  r("food", "labelRaise", s.labelRaise);
  r("food", "glowEquip", s.glowEquip);
  r("food", "glowMaterial", s.glowMaterial);
  r("equipBase", "riseTime", s.baseRiseTime);
  r("equipBase", "riseSpeed", s.baseRiseSpeed);
  r("equipBase", "flyDelay", s.baseFlyDelay);
  r("equipBase", "acceleration", s.baseAcceleration);
  r("equipBase", "maxStep", s.baseMaxStep);
  r("equipBase", "arriveDistance", s.baseArriveDistance);
  r("equipBase", "absorbEffect", s.baseAbsorbEffect);
  r("hero", "absorbInterval", s.absorbInterval);
  r("hero", "foodEffect", s.foodEffect);
  r("hero", "equipEffect", s.equipEffect);
  r("hero", "equipKey", s.equipKey);
  return s;
}

}  // namespace

const DropSettings& DropSettings::Get() {
  static const DropSettings settings = Load();
  return settings;
}
