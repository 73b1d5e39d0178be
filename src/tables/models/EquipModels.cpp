/*
 * Holds the equipment rows and the upgrade costs, and answers what a piece is worth, shows and can
 * be drawn from. Init copies the rows and then sorts their ids into lists, by quality for pieces
 * that do not stack and by PropType for those that do; the random draws and offer lists use these
 * or scan the rows. Attribute values all come from AttributesAt, and the display methods then add
 * the position's bonus. Texts for the extra skills split each entry into a skill id or an
 * attribute text. The upgrade model turns a level into its cost row and into the refund of a
 * levelled piece.
 */
#include "src/core/GameLogic.h"
#include "src/tables/models/EquipModels.h"

#include <algorithm>

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableDraws.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {


std::string Text(const std::string& tid) { return TableLinks::Get().GetLanguageByTID(tid); }

float UpPercent(int32_t position) { return TableLinks::Get().GetUpPercent(position); }

// The result is cut toward zero: 25 with a bonus of 0.5 gives 37, not 37.5.
int64_t Scaled(int64_t value, float upPercent) { return static_cast<int64_t>(static_cast<float>(value) * (1.0f + upPercent)); }

bool IsPet(const EquipStat& row) { return row.Position == EquipStat::kPetPosition; }

}  // namespace

void EquipStatModel::Init() {
  if (const ConfigEquipStat* table = ConfigManager::Instance().configEquipStat.get()) Init(*table);
}

void EquipStatModel::Init(const ConfigEquipStat& table) {
  if (_init) return;
  for (const ConfigEquipStatRecord& r : table.GetAllConfig()) {
    listEquipStat.push_back(EquipStat{r});
  }
  for (const EquipStat& row : listEquipStat) {
    // A row that does not stack is filed by quality alone, so a draw by quality cannot give a
    // material. A stacking row of another PropType lands in no list here, but GetAllMaterialID
    // still finds it when Overlying is above 0.
    if (row.Overlying == 0) {
      mQualities[row.Quality].push_back(row.Id);
      continue;
    }
    switch (row.PropType) {
      case 1: mSrollID.push_back(row.Id); break;
      case 2: mSoulID.push_back(row.Id); break;
      case 3: mFragmentID.push_back(row.Id); break;
      case 4: mArtifactFragmentID.push_back(row.Id); break;
      case 5: mEventEquipID.push_back(row.Id); break;
      default: break;
    }
  }
  _init = true;
}

const std::vector<int32_t>* EquipStatModel::GetQuality(int32_t quality) const {
  const auto found = mQualities.find(quality);
  return found != mQualities.end() ? &found->second : nullptr;
}

std::vector<int32_t> EquipStatModel::GetListByPosition(int32_t position) const {
  std::vector<int32_t> ids;
  for (const EquipStat& row : listEquipStat) {
    if (row.Position == position) ids.push_back(row.Id);
  }
  return ids;
}

std::vector<int32_t> EquipStatModel::GetAllMaterialID() const {
  std::vector<int32_t> ids;
  for (const EquipStat& row : listEquipStat) {
    if (row.Overlying > 0) ids.push_back(row.Id);
  }
  return ids;
}

// Takes the last row in file order with the same Name and does not compare Quality, so the table
// must list the rarities of one name in rising order. A name with a single row gives that row
// itself.
const EquipStat* EquipStatModel::GetMaxRarityOfId(int32_t id) const {
  const EquipStat* row = GetBeanById(id);
  if (row == nullptr) return nullptr;
  const EquipStat* last = row;
  for (const EquipStat& other : listEquipStat) {
    if (other.Name == row->Name) last = &other;
  }
  return last;
}

// AdditionSkills are not counted; an id without a row gives 0.
int32_t EquipStatModel::GetAttributeAllCount(int32_t id) const {
  const EquipStat* row = GetBeanById(id);
  return row ? static_cast<int32_t>(row->Attributes.size() + row->Skills.size()) : 0;
}

std::vector<int32_t> EquipStatModel::GetSIDPersonalOffer(int32_t code) const {
  // The two fragment codes must be tested before the split below, which would read 203 as position
  // 10, quality 3.
  if (code == 204) return mArtifactFragmentID;
  if (code == 203) return mFragmentID;
  // 125 gives d = 25, so position 2 and quality 5; 103 gives position 0 and quality 3, which takes
  // the whole quality list whatever the position.
  const int32_t d = code - 100;
  const int32_t position = d / 10;
  const int32_t quality = d % 10;
  if (position == 0) {
    const std::vector<int32_t>* ids = GetQuality(quality);
    return ids ? *ids : std::vector<int32_t>();
  }
  std::vector<int32_t> ids;
  for (const EquipStat& row : listEquipStat) {
    if (row.Position == position && row.Quality == quality) ids.push_back(row.Id);
  }
  return ids;
}

// The name in what only marks the report. Callers get id 0 when there is nothing to pick, so 0
// must be read as no equipment.
int32_t EquipStatModel::Pick(const std::vector<int32_t>& ids, const char* what) const {
  if (ids.empty()) {
    SdkManager::Bugly_Report("Equip_EquipStatModel", std::string(what) + ": nothing to pick from");
    return 0;
  }
  // The size is the upper end of the draw and must stay excluded, since the result is used as an
  // index.
  return ids[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(ids.size())))];
}

// Unlike Pick, an unknown quality gives 0 without a report.
int32_t EquipStatModel::RandomByQuality(int32_t quality) const {
  const std::vector<int32_t>* ids = GetQuality(quality);
  if (ids == nullptr || ids->empty()) return 0;
  return (*ids)[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(ids->size())))];
}

int32_t EquipStatModel::RandomByPosAndQuality(int32_t position, int32_t quality) const {
  std::vector<int32_t> ids;
  for (const EquipStat& row : listEquipStat) {
    if (row.Position == position && row.Quality == quality) ids.push_back(row.Id);
  }
  return Pick(ids, "RandomByPosAndQuality");
}

// Level 1 gives the values as written, and each further level adds one step from AttributesUp; an
// attribute without a step stays the same at every level.
std::vector<MapGoods::GoodData> EquipStatModel::AttributesAt(const EquipStat& row, int32_t level) const {
  std::vector<MapGoods::GoodData> list;
  for (size_t i = 0; i < row.Attributes.size(); ++i) {
    MapGoods::GoodData data = MapGoods::GetGoodData(row.Attributes[i]);
    const int64_t step = i < row.AttributesUp.size() ? row.AttributesUp[i] : 0;
    // A percent attribute holds 100 units per percent while its step is in whole percents: step 2
    // at level 4 adds 3 x 2 x 100 = 600. The cast comes first so that the product is made in 64
    // bits.
    data.value += static_cast<int64_t>(level - 1) * step * (data.percent ? 100 : 1);
    list.push_back(std::move(data));
  }
  return list;
}

// Uses the item's level as it is and leaves out the position's bonus, unlike GetEquipShowAttrs.
std::vector<MapGoods::GoodData> EquipStatModel::GetEquipAttributes(const OwnedEquip& item) const {
  const EquipStat* row = GetBeanById(item.EquipID);
  return row ? AttributesAt(*row, item.Level) : std::vector<MapGoods::GoodData>();
}

std::vector<MapGoods::GoodShowData> EquipStatModel::GetEquipShowAttrs(const OwnedEquip& item) const {
  std::vector<MapGoods::GoodShowData> shows;
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return shows;
  // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined when
  // its bounds are reversed.
  const int32_t level = std::clamp(item.Level, 0, std::max(row->MaxLevel, 0));
  const float up = UpPercent(row->Position);
  for (MapGoods::GoodData data : AttributesAt(*row, level)) {
    data.value = Scaled(data.value, up);
    MapGoods::GoodShowData show = MapGoods::GetGoodShowData(data);
    if (IsPet(*row) && data.goodType.find("EquipBaby:") == std::string::npos) show.goodType = Text("Attr_BabyParentContent") + show.goodType;
    shows.push_back(std::move(show));
  }
  return shows;
}

std::vector<std::string> EquipStatModel::GetEquipAttributesNext(const OwnedEquip& item) const {
  std::vector<std::string> texts;
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return texts;
  // Both lists come from the same row, so they have the same length and order and one index serves
  // both.
  const std::vector<MapGoods::GoodData> now = AttributesAt(*row, item.Level);
  const std::vector<MapGoods::GoodData> next = AttributesAt(*row, item.Level + 1);
  const float up = UpPercent(row->Position);
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].percent) {
      // A percent line shows the plain step, without the position's bonus.
      const int32_t step = i < row->AttributesUp.size() ? row->AttributesUp[i] : 0;
      texts.push_back("+ " + engine::Culture::ToString(step) + "%");
    } else {
      // Subtracts the two cut values so that the gain matches the shown totals: 15 and 20 with a
      // bonus of 0.5 show as 22 and 30, so the gain is 8, where scaling the step of 5 alone would
      // give 7.
      texts.push_back("+ " + engine::Culture::ToString(Scaled(next[i].value, up) - Scaled(now[i].value, up)));
    }
  }
  return texts;
}

std::string EquipStatModel::AdditionText(const std::string& attribute, bool pet) const {
  MapGoods::GoodShowData show = MapGoods::GetGoodShowData(attribute);
  if (pet && attribute.find("EquipBaby:") == std::string::npos) show.goodType = Text("Attr_BabyParentContent") + show.goodType;
  return show.ToString();
}

std::vector<std::string> EquipStatModel::GetEquipShowAddAttributes(const OwnedEquip& item) const {
  std::vector<std::string> texts;
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return texts;
  for (const std::string& entry : row->AdditionSkills) {
    // An entry that reads as a whole number is a skill id and is shown by its description text;
    // other entries are attribute texts.
    if (const std::optional<int32_t> skill = engine::Culture::ParseInt32(entry)) {
      texts.push_back(Text("技能描述" + engine::Culture::ToString(*skill)));
    } else {
      texts.push_back(AdditionText(entry, IsPet(*row)));
    }
  }
  return texts;
}

std::vector<std::string> EquipStatModel::GetEquipAddAttributes(const OwnedEquip& item) const {
  std::vector<std::string> attributes;
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return attributes;
  for (const std::string& entry : row->AdditionSkills) {
    // Keeps just what GetSkills leaves out. Both use the same parse, so each entry lands in
    // exactly one of the two lists; change them together.
    if (!engine::Culture::ParseInt32(entry)) attributes.push_back(entry);
  }
  return attributes;
}

std::vector<int32_t> EquipStatModel::GetSkills(const OwnedEquip& item) const {
  std::vector<int32_t> skills;
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return skills;
  for (const std::string& entry : row->AdditionSkills) {
    if (const std::optional<int32_t> skill = engine::Culture::ParseInt32(entry)) skills.push_back(*skill);
  }
  return skills;
}

// Describes the extras of the quality 6 row with the same Name, not those of the owned piece. No
// row for the item, or no such top row, gives nullopt, which differs from an empty list.
std::optional<std::vector<std::string>> EquipStatModel::GetEquipStats(const OwnedEquip& item) const {
  const EquipStat* row = GetBeanById(item.EquipID);
  if (row == nullptr) return std::nullopt;
  const EquipStat* top = nullptr;
  for (const EquipStat& other : listEquipStat) {
    if (other.Name == row->Name && other.Quality == 6) {
      top = &other;
      break;
    }
  }
  if (top == nullptr) return std::nullopt;
  std::vector<std::string> texts;
  for (const std::string& entry : top->AdditionSkills) {
    if (const std::optional<int32_t> skill = engine::Culture::ParseInt32(entry)) {
      // Skill 0 keeps its place in the list as the word "empty" instead of being looked up.
      texts.push_back(*skill == 0 ? std::string("empty") : Text("技能描述" + engine::Culture::ToString(*skill)));
    } else {
      texts.push_back(AdditionText(entry, IsPet(*row)));  // the pet test is on the owned piece
    }
  }
  return texts;
}

void EquipUpgradeModel::Init() {
  if (const ConfigEquipUpgrade* table = ConfigManager::Instance().configEquipUpgrade.get()) Init(*table);
}

void EquipUpgradeModel::Init(const ConfigEquipUpgrade& table) {
  if (_init) return;
  for (const ConfigEquipUpgradeRecord& r : table.GetAllConfig()) listEquipUpgrade.push_back(EquipUpgrade{r.LevelId, r.UpMaterials, r.UpCoins});
  _init = true;
}

// The level is used as a position, not compared with LevelId, so the rows must run from level 1
// upward without gaps. Testing for levels below 1 first keeps a negative one out of the unsigned
// cast.
const EquipUpgrade* EquipUpgradeModel::GetBeanById(int32_t level) const {
  if (level < 1 || static_cast<size_t>(level) > listEquipUpgrade.size()) return nullptr;
  return &listEquipUpgrade[static_cast<size_t>(level) - 1];
}

int64_t EquipUpgradeModel::GetQuantityRefund(int32_t level, bool gold, int32_t rarity) const {
  int64_t total = gold ? BASEGOLD : BASEMATERIAL;
  // Only the base is tripled, once per rarity above 1 (rarity 3 gives 9 times the base), so this
  // must come before the upgrade costs are added.
  for (int32_t r = 1; r < rarity; ++r) total *= 3;
  // A piece at level 4 has paid the first three rows. Level 1 or lower adds nothing, and a level
  // past the table adds each row once.
  const size_t steps = std::min(static_cast<size_t>(std::max(level - 1, 0)), listEquipUpgrade.size());
  for (size_t i = 0; i < steps; ++i) total += gold ? listEquipUpgrade[i].UpCoins : listEquipUpgrade[i].UpMaterials;
  return total;
}
