/*
 * Fills one RunSettings from the JSON file and keeps it for later callers. Load parses the text
 * and passes each value through Reader, which looks the key up, converts it and writes the field
 * only when both succeed. A failed lookup or conversion is reported and the field keeps its
 * initializer from the header, so a damaged file still yields a complete object. Get loads on
 * first use; Reload swaps in a newly read one.
 */
#include "src/battle/run/RunSettings.h"

#include <memory>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/battlerun.json";

// Holds a reference to the document, not a copy, so the document has to outlive the reader.
class Reader {
 public:
  explicit Reader(const engine::Json& doc) : doc_(doc) {}

  // The result points into the document. A section that is absent or is not an object is reported
  // in the same way as an absent key.
  const engine::Json* At(const char* section, const char* key) const {
    auto s = doc_.find(section);
    if (s != doc_.end() && s->is_object()) {
      auto k = s->find(key);
      if (k != s->end()) return &*k;
    }
    SdkManager::Bugly_Report("RunSettings", std::string(kPath) + " lacks " + section + "." + key);
    return nullptr;
  }
  template <class T>
  void Get(const char* section, const char* key, T& out) const {
    const engine::Json* v = At(section, key);
    if (v == nullptr) return;
    try {
      // The conversion finishes before the assignment, so when it throws, out still has its old
      // value. A key set to null is found by At and ends up here as the wrong kind, not as
      // lacking.
      out = v->get<T>();
    } catch (const std::exception&) {
      SdkManager::Bugly_Report("RunSettings", std::string(kPath) + " " + section + "." + key + " has the wrong kind");
    }
  }
  void Cell(const char* section, const char* key, RunCell& out) const {
    std::vector<int32_t> v;
    Get(section, key, v);
    // Exactly two numbers are taken, x first: [3, 7] gives x 3 and y 7. A list of another length
    // leaves the cell as it was, and so does a failed Get, because v is then still empty.
    if (v.size() == 2) out = RunCell{v[0], v[1]};
  }
  void Range(const char* section, const char* key, float (&out)[2]) const {
    std::vector<float> v;
    Get(section, key, v);
    if (v.size() == 2) out[0] = v[0], out[1] = v[1];
  }

 private:
  const engine::Json& doc_;
};

RunSettings Load() {
  RunSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // With exceptions switched off, bad JSON gives a discarded value instead of a throw; it is no
  // object, so it takes the same branch as an unreadable file.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("RunSettings", std::string(kPath) + " is missing or not a JSON object");
    // An empty object lets the reads below run as usual; each then reports its own key and keeps
    // the default.
    doc = engine::Json::object();
  }
  const Reader r(doc);
  r.Get("rooms", "firstRoomTmx", s.firstRoomTmx);
  r.Get("rooms", "emptyRoomTmx", s.emptyRoomTmx);
  r.Get("rooms", "mapTemplate", s.mapTemplate);
  r.Get("rooms", "defaultHeight", s.defaultHeight);
  r.Get("rooms", "defaultTemplate", s.defaultTemplate);
  r.Get("rooms", "doorOpenDelay", s.doorOpenDelay);
  r.Get("rooms", "doorSound", s.doorSound);
  r.Get("rooms", "dropSound", s.dropSound);
  r.Get("rooms", "bossDoorBuff", s.bossDoorBuff);
  r.Get("rooms", "demonInitRatio", s.demonInitRatio);
  r.Get("rooms", "demonGood", s.demonGood);
  r.Get("rooms", "angelGood", s.angelGood);
  r.Cell("rooms", "bossEventCell", s.bossEventCell);
  r.Get("hero", "template", s.heroTemplate);
  r.Get("hero", "joyTemplate", s.joyTemplate);
  r.Get("hero", "waitHeight", s.waitHeight);
  r.Get("hero", "nudeDailyID", s.nudeDailyID);
  r.Get("hero", "bombDodgeColliderScale", s.bombDodgeColliderScale);
  r.Get("drop", "startHeight", s.startHeight);
  r.Get("drop", "holdTime", s.holdTime);
  r.Get("drop", "fallTime", s.fallTime);
  r.Get("drop", "waitFrames", s.waitFrames);
  r.Get("drop", "handOverDelay", s.handOverDelay);
  r.Get("drop", "curve", s.dropCurve);
  r.Get("drop", "landSound", s.landSound);
  r.Get("drop", "effects", s.landEffects);
  r.Get("gate", "doorEffect", s.doorEffect);
  r.Get("gate", "closedSprite", s.closedSprite);
  r.Get("gate", "waterStyle", s.waterStyle);
  r.Get("clouds", "minDistance", s.cloudMinDistance);
  r.Get("clouds", "defaultHalfHeight", s.cloudDefaultHalfHeight);
  // Starts at 1 in the struct, not 0, so a missing key does not leave a zero divisor.
  r.Get("clouds", "heightDivisor", s.cloudHeightDivisor);
  r.Range("clouds", "fastTime", s.fastTime);
  r.Range("clouds", "slowTime", s.slowTime);
  r.Range("clouds", "startX", s.cloudStartX);
  r.Get("clouds", "edgeX", s.cloudEdgeX);
  r.Get("clouds", "maxRedraws", s.cloudMaxRedraws);
  r.Get("chapter", "goldWheelGood", s.goldWheelGood);
  r.Cell("chapter", "goldWheelCell", s.goldWheelCell);
  r.Get("chapter", "goldWheelMinChapter", s.goldWheelMinChapter);
  r.Get("chapter", "firstRoomGood", s.firstRoomGood);
  r.Cell("chapter", "firstRoomGoodCell", s.firstRoomGoodCell);
  r.Get("chapter", "mysticShopGood", s.mysticShopGood);
  r.Cell("chapter", "mysticShopCell", s.mysticShopCell);
  r.Get("chapter", "quietRoomEvery", s.quietRoomEvery);
  r.Get("chapter", "unlimitedLimit", s.unlimitedLimit);
  r.Get("daily", "equipProb", s.dailyEquipProb);
  r.Get("daily", "firstMagicianGood", s.firstMagicianGood);
  r.Get("daily", "skillChoiceGood", s.skillChoiceGood);
  r.Cell("daily", "startGoodCell", s.dailyStartGoodCell);
  r.Get("daily", "eventBoss", s.eventBoss);
  r.Get("tower", "skillGood", s.towerSkillGood);
  r.Cell("tower", "skillGoodCell", s.towerSkillGoodCell);
  r.Get("testHero", "tmx", s.testHeroTmx);
  r.Get("testHero", "monsterAttributes", s.testHeroMonsterAttributes);
  r.Get("testHero", "good", s.testHeroGood);
  r.Cell("testHero", "goodCell", s.testHeroGoodCell);
  r.Get("testHero", "skillOffsets", s.testHeroSkillOffsets);
  r.Get("testHero", "skills", s.testHeroSkills);
  r.Get("activity", "goldWaveTmx", s.goldWaveTmx);
  r.Get("activity", "chestTmx", s.chestTmx);
  r.Get("activity", "bombDodgeTmx", s.bombDodgeTmx);
  {
    // The field is a plain array, so the list is read into a vector first; unless it has two
    // entries, both maps stay 1.
    std::vector<int32_t> maps;
    r.Get("activity", "bombDodgeMaps", maps);
    if (maps.size() == 2) s.bombDodgeMaps[0] = maps[0], s.bombDodgeMaps[1] = maps[1];
  }
  r.Get("activity", "chestWaveDelay", s.chestWaveDelay);
  r.Get("activity", "chestWheelGood", s.chestWheelGood);
  r.Cell("activity", "chestWheelCell", s.chestWheelCell);
  r.Get("activity", "clearWaveDelay", s.clearWaveDelay);
  r.Get("challenge", "bombWaveEvery", s.bombWaveEvery);
  r.Get("challenge", "bombBullet", s.bombBullet);
  r.Get("challenge", "bombSafeDraws", s.bombSafeDraws);
  r.Range("challenge", "bombCount", s.bombCount);
  r.Get("challenge", "bombCountGrowth", s.bombCountGrowth);
  r.Get("challenge", "bombHeight", s.bombHeight);
  r.Get("challenge", "bombAttackOfMaxHP", s.bombAttackOfMaxHP);
  r.Get("challenge", "killWinDelay", s.killWinDelay);
  r.Get("challenge", "hideRange", s.hideRange);
  r.Get("challenge", "rivalStartScore", s.rivalStartScore);
  r.Get("adventureTask", "id", s.taskID);
  r.Get("adventureTask", "maxHits", s.taskMaxHits);
  r.Get("adventureTask", "minCrits", s.taskMinCrits);
  r.Get("guide", "lastRoom", s.guideLastRoom);
  r.Get("guide", "tmx", s.guideTmx);
  r.Get("guide", "skills", s.guideSkills);
  r.Get("guide", "lastRoomSign", s.guideLastRoomSign);
  r.Get("guide", "endMP", s.guideEndMP);
  return s;
}

std::unique_ptr<RunSettings>& Held() {
  static std::unique_ptr<RunSettings> held;
  return held;
}

}  // namespace

const RunSettings& RunSettings::Get() {
  // A bad file is not retried: the defaults are then held, and later calls neither read nor report
  // again.
  if (!Held()) Held() = std::make_unique<RunSettings>(Load());
  return *Held();
}

// Load finishes before the old object is destroyed. References that Get handed out earlier are
// invalid after this, so callers must fetch the settings again.
void RunSettings::Reload() { Held() = std::make_unique<RunSettings>(Load()); }
