/*
 * Loads the curve, beat, buff, effect, sound, preload, spawn and room tables into lists that are
 * searched by id. Each model's Init takes its table from ConfigManager, if present, and its
 * overload copies the rows once. Semicolon-separated columns are split, and where needed turned
 * into numbers, during that copy. Curves are the exception: their keys stay text until GetCurve
 * first needs them. BeatModel adds a search and interpolation over its rows.
 */
#include "src/tables/models/PresentationModels.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/TableStrings.h"

// Only splits the text into keys. A curve that is already built is not rebuilt, so this has to run
// before the first GetCurve.
void Curve::AddAttributes(int32_t id, const std::string& notes, const std::string& values) {
  ID = id;
  Notes = notes;
  Values = SplitList(values, ';');
}

void Curve::InitCurve() const {
  std::vector<engine::Keyframe> keys;
  for (const std::string& text : Values) {
    const std::vector<std::string> parts = SplitText(text, ',');
    // A short key is reported but still used, with the absent numbers read as 0 by the helper
    // below. For example, "0.5,1" gives time 0.5, value 1 and two zero tangents.
    if (parts.size() < 4) {
      SdkManager::Bugly_Report("ConfigCurve", "curve " + engine::Culture::ToString(ID) + " key [" + text + "] is not time,value,in,out");
    }
    const std::vector<float> numbers = ToFloats(parts, "ConfigCurve", "Values");
    auto at = [&](size_t i) { return i < numbers.size() ? numbers[i] : 0.0f; };
    keys.push_back(engine::Keyframe{at(0), at(1), at(2), at(3)});
  }
  curve.emplace(std::move(keys));
}

const engine::AnimationCurve& Curve::GetCurve() const {
  // The first call writes to the mutable member even though the method is const, so it must not
  // run at the same time as another call on the same row. Later calls return the same object.
  if (!curve) InitCurve();
  return *curve;
}

void CurveModel::Init() {
  if (const ConfigCurve* table = ConfigManager::Instance().configCurve.get()) Init(*table);
}

void CurveModel::Init(const ConfigCurve& table) {
  if (_init) return;
  for (const ConfigCurveRecord& r : table.GetAllConfig()) mList.emplace_back().AddAttributes(r.ID, r.Notes, r.GetValues());
  _init = true;
}

// Two cases stay apart here: an unknown id gives nullptr, which callers must check, while a row
// without keys still gives a curve object.
const engine::AnimationCurve* CurveModel::GetCurve(int32_t id) const {
  const Curve* row = GetBeanById(id);
  if (row == nullptr) {
    SdkManager::Bugly_Report("ConfigCurve", "curve " + engine::Culture::ToString(id) + " has no row");
    return nullptr;
  }
  return &row->GetCurve();
}

void BeatModel::Init() {
  if (const ConfigBeat* table = ConfigManager::Instance().configBeat.get()) Init(*table);
}

void BeatModel::Init(const ConfigBeat& table) {
  if (_init) return;
  for (const ConfigBeatRecord& r : table.GetAllConfig()) {
    mList.push_back(Beat{r.ID, r.Score, r.Rate});
    // One entry per row; GetBeat takes the highest id from the size of this list, which is why the
    // ids must run from 0 without gaps.
    key.push_back(r.ID);
  }
  _init = true;
}

// Needs Scores that do not fall as the ids rise. With Scores 5, 10, 20, 40 for ids 0 to 3 and a
// score of 15, mid is 1 (10 is too low, first becomes 2), then 2 (20 is enough, last becomes 2),
// and row 2 is returned.
const Beat* BeatModel::GetBeatOne(int64_t score, int32_t first, int32_t last) const {
  // A lower-bound search over the ids.
  while (true) {
    const int32_t mid = first + (last - first) / 2;
    const Beat* row = GetBeanById(mid);
    if (row == nullptr) return nullptr;
    // Tested after the lookup, so that even a range of one id returns its row. When all Scores are
    // too low, first climbs to last and the last row comes back.
    if (first >= last) return row;
    if (row->Score < score) {
      first = mid + 1;
    } else {
      // Keeps mid in the range, because this row may itself be the first one that is high enough.
      last = mid;
    }
  }
}

std::string BeatModel::GetBeat(int32_t rooms) const {
  // With an empty table last is -1, so the search looks up id 0, finds no row and the fallback
  // below applies.
  const Beat* row = GetBeatOne(rooms, 0, static_cast<int32_t>(key.size()) - 1);
  if (row == nullptr) {
    const float clamped = rooms < 0 ? 0.0f : (rooms > 100 ? 100.0f : static_cast<float>(rooms));
    return engine::Culture::ToString(clamped) + "%";
  }
  if (row->ID == 0) return "0.1%";
  const Beat* previous = GetBeanById(row->ID - 1);
  // Equal Scores would make the divisor below zero, so the step's own Rate is shown instead.
  if (previous == nullptr || row->Score == previous->Score) return engine::Culture::ToString(row->Rate * 100.0f) + "%";
  // Between Score 10 at Rate 0.5 and Score 20 at Rate 0.6, 15 rooms give t = 0.5 and 55%. Past the
  // last step t exceeds 1, which continues the last slope.
  const float t = static_cast<float>(rooms - previous->Score) / static_cast<float>(row->Score - previous->Score);
  const float percent = (previous->Rate + (row->Rate - previous->Rate) * t) * 100.0f;
  // The cast cuts the extra digits off instead of rounding: 62.567 becomes 6256 and then 62.56.
  const float twoDecimals = static_cast<float>(static_cast<int32_t>(percent * 100.0f)) / 100.0f;
  return engine::Culture::ToString(twoDecimals) + "%";
}

// Only Args becomes numbers; the three effect and attribute lists remain text for their users to
// interpret.
void BuffAlone::AddAttributes(const std::string& firstEffects, const std::string& effects, const std::string& attributes,
                              const std::string& args) {
  FirstEffects = SplitList(firstEffects, ';');
  Effects = SplitList(effects, ';');
  Attributes = SplitList(attributes, ';');
  Args = ToFloats(SplitList(args, ';'), "ConfigBuffAlone", "Args");
}

void BuffAloneModel::Init() {
  if (const ConfigBuffAlone* table = ConfigManager::Instance().configBuffAlone.get()) Init(*table);
}

void BuffAloneModel::Init(const ConfigBuffAlone& table) {
  if (_init) return;
  for (const ConfigBuffAloneRecord& r : table.GetAllConfig()) {
    BuffAlone& row = mList.emplace_back();
    row.BuffID = r.BuffID;
    row.Notes = r.Notes;
    row.FxId = r.FxId;
    row.OverType = r.OverType;
    row.BuffType = r.BuffType;
    row.DizzyChance = r.DizzyChance;
    row.Attribute = r.Attribute;
    row.ArgsContent = r.ArgsContent;
    row.Time = r.Time;
    row.Delay_time = r.Delay_time;
    row.AddAttributes(r.FirstEffects, r.Effects, r.Attributes, r.Args);
  }
  _init = true;
}

void FxModel::Init() {
  if (const ConfigFx* table = ConfigManager::Instance().configFx.get()) Init(*table);
}

void FxModel::Init(const ConfigFx& table) {
  if (_init) return;
  // Fields are filled by position, so the order here must match the struct Fx.
  for (const ConfigFxRecord& r : table.GetAllConfig()) mList.push_back(Fx{r.FxID, r.Notes, r.Path, r.Node});
  _init = true;
}

void SoundModel::Init() {
  if (const ConfigSound* table = ConfigManager::Instance().configSound.get()) Init(*table);
}

void SoundModel::Init(const ConfigSound& table) {
  if (_init) return;
  for (const ConfigSoundRecord& r : table.GetAllConfig()) mList.push_back(Sound{r.ID, r.Notes, r.Path, r.Volumn});
  _init = true;
}

void Preload::AddAttributes(const std::string& playerBullets, const std::string& bullets, const std::string& effects,
                            const std::string& mapEffects, const std::string& goods, const std::string& sounds) {
  PlayerBulletsPath = SplitList(playerBullets, ';');
  BulletsPath = SplitList(bullets, ';');
  EffectsPath = SplitList(effects, ';');
  MapEffectsPath = SplitList(mapEffects, ';');
  GoodsPath = SplitList(goods, ';');
  // Sounds are kept as numeric ids, unlike the other five lists, which hold paths.
  SoundPath = ToInts(SplitList(sounds, ';'), "ConfigPreload", "SoundPath");
}

void PreloadModel::Init() {
  if (const ConfigPreload* table = ConfigManager::Instance().configPreload.get()) Init(*table);
}

void PreloadModel::Init(const ConfigPreload& table) {
  if (_init) return;
  for (const ConfigPreloadRecord& r : table.Records()) {
    Preload& row = mList.emplace_back();
    row.RoomID = r.RoomID;
    row.Notes = r.Notes;
    row.AddAttributes(r.PlayerBulletsPath, r.BulletsPath, r.EffectsPath, r.MapEffectsPath, r.GoodsPath, r.SoundPath);
  }
  _init = true;
}

void PreloadMonster::AddAttribute(const ConfigPreloadMonsterRecord& record) {
  ID = record.ID;
  MonsterIDs = ToInts(SplitList(record.Spawn, ';'), "ConfigPreloadMonster", "Spawn");
}

void PreloadMonsterModel::Init() {
  if (const ConfigPreloadMonster* table = ConfigManager::Instance().configPreloadMonster.get()) Init(*table);
}

void PreloadMonsterModel::Init(const ConfigPreloadMonster& table) {
  if (_init) return;
  for (const ConfigPreloadMonsterRecord& r : table.Records()) mList.emplace_back().AddAttribute(r);
  _init = true;
}

// Both columns become float lists of whatever length the text gives; no count is checked here, so
// readers must check the size before indexing.
void Room::AddAttributes(const std::string& goodsOffset, const std::string& cameraRound) {
  GoodsOffset = ToFloats(SplitList(goodsOffset, ';'), "ConfigRoom", "GoodsOffset");
  CameraRound = ToFloats(SplitList(cameraRound, ';'), "ConfigRoom", "CameraRound");
}

void RoomModel::Init() {
  if (const ConfigRoom* table = ConfigManager::Instance().configRoom.get()) Init(*table);
}

void RoomModel::Init(const ConfigRoom& table) {
  if (_init) return;
  for (const ConfigRoomRecord& r : table.GetAllConfig()) {
    Room& row = mList.emplace_back();
    row.RoomID = r.RoomID;
    row.Notes = r.Notes;
    row.Difficult = r.Difficult;
    row.Shape = r.Shape;
    row.AddAttributes(r.GoodsOffset, r.CameraRound);
  }
  _init = true;
}
