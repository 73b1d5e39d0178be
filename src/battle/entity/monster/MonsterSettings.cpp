/*
 * Loads the monster tuning numbers from one JSON file into a MonsterSettings that the whole
 * process shares. The first MonsterSettings::Get runs Load, which walks the document section by
 * section and lets the small readers copy each key over the struct's default. Whatever is absent
 * or malformed goes to Report and loading carries on, so callers always receive a complete object.
 * The result stays in the static behind Held until Reload replaces it.
 */
#include "src/battle/entity/monster/MonsterSettings.h"

#include <memory>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/monsters.json";
constexpr const char* kTag = "MonsterSettings";

void Report(const std::string& what) { SdkManager::Bugly_Report(kTag, std::string(kPath) + " " + what); }

// Writes out only on success: after a missing key or a wrong kind, the default already in out
// stands. The required flag silences just the missing-key report; an optional key of the wrong
// kind is still reported.
template <class T>
void Get(const engine::Json& section, const char* name, const char* key, T& out, bool required = true) {
  auto k = section.find(key);
  if (k == section.end()) {
    if (required) Report(std::string("lacks ") + name + "." + key);
    return;
  }
  try {
    out = k->get<T>();
  } catch (const std::exception&) {
    Report(std::string(name) + "." + key + " has the wrong kind");
  }
}

// Reads into a vector first so the count can be checked before out is touched: [1, 2, 3] is
// reported and leaves both elements as they were. An empty vector is passed over here, since Get
// has already reported a missing key or a wrong kind.
void Pair(const engine::Json& section, const char* name, const char* key, float (&out)[2]) {
  std::vector<float> v;
  Get(section, name, key, v);
  if (v.size() == 2) {
    out[0] = v[0];
    out[1] = v[1];
  } else if (!v.empty()) {
    Report(std::string(name) + "." + key + " is not a pair");
  }
}

// The returned reference points into doc, or at the static empty object, so doc must outlive its
// use. With the empty object the caller's reads still run, and each required key is then reported
// as well as the section.
const engine::Json& Section(const engine::Json& doc, const char* name) {
  static const engine::Json empty = engine::Json::object();
  auto s = doc.find(name);
  if (s != doc.end() && s->is_object()) return *s;
  Report(std::string("lacks the section ") + name);
  return empty;
}

// Every key is optional here, because a class lists just what it adds to its kind.
MonsterSettings::ClassData ReadClass(const std::string& name, const engine::Json& c) {
  MonsterSettings::ClassData d;
  const char* n = name.c_str();
  Get(c, n, "weapon", d.weapon, false);
  Get(c, n, "effect", d.effect, false);
  Get(c, n, "divide", d.divide, false);
  Get(c, n, "diagonal", d.diagonal, false);
  Get(c, n, "facing", d.facing, false);
  Get(c, n, "contactBuff", d.contactBuff, false);
  Get(c, n, "element", d.element, false);
  // The pairs arrive as inner arrays, so one bad entry is dropped without losing the rest: [[5,
  // 2], [7]] yields the pair (5, 2) and one report.
  std::vector<std::vector<int32_t>> children;
  Get(c, n, "bossChildren", children, false);
  for (const auto& child : children) {
    if (child.size() == 2) d.bossChildren.emplace_back(child[0], child[1]);
    else Report(name + ".bossChildren holds an entry that is not (id, count)");
  }
  std::vector<std::vector<float>> bullets;
  Get(c, n, "hitBullets", bullets, false);
  for (const auto& range : bullets) {
    if (range.size() == 2) d.hitBullets.emplace_back(range[0], range[1]);
    else Report(name + ".hitBullets holds an entry that is not (min, max)");
  }
  std::vector<float> offset;
  Get(c, n, "bodyOffset", offset, false);
  if (offset.size() == 2) {
    // The flag tells a configured offset of (0, 0) from no offset at all.
    d.hasBodyOffset = true;
    d.bodyOffsetX = offset[0];
    d.bodyOffsetZ = offset[1];
  }
  return d;
}

MonsterSettings Load() {
  MonsterSettings s;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // With exceptions turned off, broken text parses to a value that is not an object, so a missing
  // file and a malformed one both end in the branch below.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    Report("is missing or not a JSON object");
    doc = engine::Json::object();
  }
  const engine::Json& m = Section(doc, "monster");
  Get(m, "monster", "modelPath", s.modelPath);
  Get(m, "monster", "eliteSlider", s.eliteSlider);
  Get(m, "monster", "monsterSlider", s.monsterSlider);
  Get(m, "monster", "strenghEffect", s.strenghEffect);
  Get(m, "monster", "eliteHPName", s.eliteHPName);
  Get(m, "monster", "eliteHPFactor", s.eliteHPFactor);
  Get(m, "monster", "eliteHPBase", s.eliteHPBase);
  Get(m, "monster", "hittedMax", s.hittedMax);
  Get(m, "monster", "hittedSteps", s.hittedSteps);
  Get(m, "monster", "contactInterval", s.contactInterval);
  Get(m, "monster", "mpHitShare", s.mpHitShare);
  Get(m, "monster", "mpKill", s.mpKill);
  Get(m, "monster", "mpKillBoss", s.mpKillBoss);
  Get(m, "monster", "callShowDelay", s.callShowDelay);
  Get(m, "monster", "facing", s.facing);
  Get(m, "monster", "hpOrbFood", s.hpOrbFood);
  Get(m, "monster", "hpOrbChild", s.hpOrbChild);
  Get(m, "monster", "hpOrbRollMax", s.hpOrbRollMax);
  Get(m, "monster", "diagonalBase", s.diagonalBase);
  Get(m, "monster", "diagonalStep", s.diagonalStep);
  Get(m, "monster", "diagonalCount", s.diagonalCount);
  const engine::Json& t = Section(doc, "tower");
  Get(t, "tower", "facing", s.towerFacing);
  const engine::Json& p = Section(doc, "partBody");
  Get(p, "partBody", "modelPath", s.partBodyModelPath);
  Get(p, "partBody", "burstFx", s.partBodyBurstFx);
  Get(p, "partBody", "hitSound", s.partBodyHitSound);
  Pair(p, "partBody", "followX", s.followX);
  Pair(p, "partBody", "followZ", s.followZ);
  const engine::Json& b = Section(doc, "baby");
  Get(b, "baby", "modelPath", s.babyModelPath);
  Get(b, "baby", "roomAngle", s.babyRoomAngle);
  Get(b, "baby", "roomDistance", s.babyRoomDistance);
  std::vector<std::vector<float>> slots;
  Get(b, "baby", "groundSlots", slots);
  for (const auto& slot : slots) {
    if (slot.size() == 2) s.babyGroundSlots.emplace_back(slot[0], slot[1]);
    else Report("baby.groundSlots holds an entry that is not (x, z)");
  }
  const engine::Json& g = Section(doc, "guard");
  Get(g, "guard", "fx", s.guardFx);
  Get(g, "guard", "hitRatio", s.guardHitRatio);
  Get(g, "guard", "backRatio", s.guardBackRatio);
  Get(g, "guard", "frontAngle", s.guardFrontAngle);
  const engine::Json& classes = Section(doc, "classes");
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    // An entry that is not an object gets no place in the map, so Class later answers with the
    // neutral data for that name.
    if (it.value().is_object()) s.classes[it.key()] = ReadClass(it.key(), it.value());
    else Report("classes." + it.key() + " is not an object");
  }
  return s;
}

// Being local to the function, the pointer is constructed on first use, so settings can be asked
// for during static initialisation too. It is null until the first load.
std::unique_ptr<MonsterSettings>& Held() {
  static std::unique_ptr<MonsterSettings> held;
  return held;
}

}  // namespace

const MonsterSettings::ClassData& MonsterSettings::Class(const std::string& name) const {
  // One shared neutral entry lets the function return a reference for unknown names without adding
  // them to the map.
  static const ClassData none;
  auto it = classes.find(name);
  return it != classes.end() ? it->second : none;
}

const MonsterSettings& MonsterSettings::Get() {
  if (!Held()) Reload();
  return *Held();
}

// Load finishes before the old object is destroyed. References obtained earlier from Get, or from
// Class for a listed name, end with that object and must be fetched again.
void MonsterSettings::Reload() { Held() = std::make_unique<MonsterSettings>(Load()); }
