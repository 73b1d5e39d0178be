/*
 * Holds the battle pass levels and season, and rolls or previews the contents of its chests. Level
 * records from the title data document or from the design table meet in InitFromPlayfab, which
 * swaps out the whole list, so row pointers handed out earlier must not be kept across a delivery.
 * Rewards stay as texts in the rows and become drops only when a level is asked for. The chest
 * rows are built once from their table; an opening draws random numbers for its gear and counts,
 * while a preview reads the same row without drawing.
 */
#include "src/core/GameLogic.h"
#include "src/tables/models/BattlePassModels.h"

#include <algorithm>

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableDraws.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/TitleDataJson.h"

namespace {

BattlePass ToRow(const ConfigBattlePassRecord& r) {
  return BattlePass{r.Level, r.enumParse(), r.FreeRewardIcon, r.PaidRewardIcon, SplitList(r.GetFreeReward(), ';'),
                    SplitList(r.GetPaidReward(), ';')};
}

// Shared by both reward tracks: `paid` picks the reward texts and also the tag under which a
// missing row is reported.
std::vector<DropModel::DropData> LevelReward(const BattlePass* row, bool paid, int32_t level) {
  if (row == nullptr) {
    SdkManager::Bugly_Report(paid ? "Battle_Pass_paid" : "Battle_Pass_free", "GetDrops lv[" + engine::Culture::ToString(level) + "] is invalid.");
    return {};
  }
  return DropModel::GetDropDatas(paid ? row->PaidReward : row->FreeReward);
}

struct GearChoice {
  int32_t code = 0;
  float weight = 0;
};

// Utils.RandomByWeight: a uniform value in [0, 1] times the total, the first index whose weight exceeds
// what is left of it, else the last.
size_t PickByWeight(const std::vector<GearChoice>& choices) {
  // With weights 1 and 3 the total is 4. A draw of 0.5 gives r = 2, which is not below 1, so 1 is
  // taken off and the remaining 1 is below 3: index 1. An item of weight 0 is never chosen in the
  // loop, because r does not fall below 0.
  float total = 0;
  for (const GearChoice& c : choices) total += c.weight;
  float r = total * GameLogic::Random(0.0f, 1.0f);
  for (size_t i = 0; i < choices.size(); ++i) {
    if (r < choices[i].weight) return i;
    r -= choices[i].weight;
  }
  // Reached when the draw is 1 or rounding leaves a rest, and when all weights are 0. The list
  // must not be empty, or the subtraction would wrap around.
  return choices.size() - 1;
}

// Draws the count first, then one random id per fragment through `pick`. A count of 3 can
// therefore give three different fragments, and MergeInto joins those with the same id into one
// entry.
void AddFragments(std::vector<DropModel::DropData>& list, const ItemRange& range, int32_t (EquipStatModel::*pick)() const) {
  if (!range.hasValue) return;
  const EquipStatModel& equips = LocalModelManager::Instance().EquipStatModel();
  const int32_t n = TableDraws::RangeInclusive(range.minValue, range.maxValue);
  for (int32_t i = 0; i < n; ++i) {
    DropModel::MergeInto(list, DropModel::DropData(PropType::eEquip, (equips.*pick)(), 1), false);
  }
}

}  // namespace

void BattlePassModel::InitFromPlayfab(const std::vector<ConfigBattlePassRecord>& records) {
  // Replaced, not appended: a second delivery in one run must not double the levels.
  mList.clear();
  for (const ConfigBattlePassRecord& record : records) mList.push_back(ToRow(record));
  // An empty delivery sets this back to false, even if rows had arrived before.
  configDataSuccess = !mList.empty();
}

bool BattlePassModel::InitFromTitleData(const std::string& document) {
  const std::optional<engine::Json> json = title_data::Parse("BattlePassReward", document);
  if (!json) return false;
  if (!json->is_array()) {
    SdkManager::Bugly_Report("TitleData", "document \"BattlePassReward\" is not a list of levels");
    return false;
  }
  // Records are collected apart and handed over at the end, so both failure returns above leave
  // the current rows untouched. Using the table's record type sends the document through the same
  // ToRow conversion as the design table.
  std::vector<ConfigBattlePassRecord> records;
  for (const engine::Json& element : *json) {
    ConfigBattlePassRecord& record = records.emplace_back();
    record.Level = title_data::Int(element, "Level");
    record.TypeReward = title_data::Int(element, "TypeReward");
    record.FreeRewardIcon = title_data::String(element, "FreeRewardIcon");
    record.PaidRewardIcon = title_data::String(element, "PaidRewardIcon");
    record.FreeReward = title_data::String(element, "FreeReward");
    record.PaidReward = title_data::String(element, "PaidReward");
  }
  InitFromPlayfab(records);
  return true;
}

void BattlePassModel::InitSeasonData(const BattlePassSeason& data) {
  season.Season = data.Season;
  season.StartDate = data.StartDate;
  season.ExpirationDate = data.ExpirationDate;
}

bool BattlePassModel::InitSeasonFromTitleData(const std::string& document) {
  const std::optional<engine::Json> json = title_data::Parse("BattlePassSeason", document);
  if (!json) return false;
  if (!json->is_object()) {
    SdkManager::Bugly_Report("TitleData", "document \"BattlePassSeason\" is not an object");
    return false;
  }
  InitSeasonData(BattlePassSeason{title_data::Int(*json, "Season"), title_data::String(*json, "StartDate"),
                                  title_data::String(*json, "ExpirationDate")});
  return true;
}

void BattlePassModel::InitDefaultData() {
  if (const ConfigBattlePass* table = ConfigManager::Instance().configBattlePass.get()) InitDefaultData(*table);
}

// Takes the same way as a delivery, so it replaces delivered rows and sets configDataSuccess as
// well.
void BattlePassModel::InitDefaultData(const ConfigBattlePass& table) { InitFromPlayfab(table.GetAllConfig()); }

// Searches by the Level value, not by position; if a level occurs twice, the first row wins.
const BattlePass* BattlePassModel::GetBeanByLevel(int32_t level) const {
  for (const BattlePass& row : mList) {
    if (row.Level == level) return &row;
  }
  return nullptr;
}

std::vector<const BattlePass*> BattlePassModel::GetRecordByType(BattlePassRewardType reward) const {
  std::vector<const BattlePass*> rows;
  for (const BattlePass& row : mList) {
    if (row.TypeReward == reward) rows.push_back(&row);
  }
  return rows;
}

// Counts only the passReward rows, so a row of another type, such as the extra one, does not raise
// the maximum.
int32_t BattlePassModel::maxBPLevel() const { return static_cast<int32_t>(GetRecordByType(BattlePassRewardType::passReward).size()); }

std::vector<DropModel::DropData> BattlePassModel::GetFreeReward(int32_t level) const { return LevelReward(GetBeanByLevel(level), false, level); }

std::vector<DropModel::DropData> BattlePassModel::GetPaidReward(int32_t level) const { return LevelReward(GetBeanByLevel(level), true, level); }

std::vector<std::string> BattlePassModel::getExtraReward() const {
  // Relies on levels numbered from 1 without gaps, the extra row last: with 30 ordinary levels and
  // the extra row there are 31 rows, and level 31 is looked up.
  const BattlePass* extra = GetBeanByLevel(static_cast<int32_t>(mList.size()));
  if (extra == nullptr) {
    SdkManager::Bugly_Report("Battle_Pass_paid", "getExtraReward: no row at level " + engine::Culture::ToString(static_cast<int32_t>(mList.size())));
    return {};
  }
  return extra->PaidReward;
}

void BattlePassChestModel::InitData() {
  if (const ConfigBattlePassChest* table = ConfigManager::Instance().configBattlePassChest.get()) InitData(*table);
}

void BattlePassChestModel::InitData(const ConfigBattlePassChest& table) {
  if (_init) return;
  for (const ConfigBattlePassChestRecord& r : table.GetAllConfig()) {
    // SplitList turns an empty GearWeight cell into an empty list, which is how an opening knows
    // that the chest has no gear. SplitText would give one empty item instead.
    mList.push_back(BatllePassChest{r.ID, r.ChestName, SplitList(r.GearWeight, ';'), r.SetAttribute(201, r.HammerRange),
                                    r.SetAttribute(202, r.SoulStoneRange), r.SetAttribute(203, r.ShardRange),
                                    r.SetAttribute(204, r.ArtifactRange), r.SetAttribute(2, r.GemRange)});
  }
  _init = true;
}

std::vector<DropModel::DropData> BattlePassChestModel::GetRewardFromBPChest(int32_t chestID) const {
  std::vector<DropModel::DropData> list;
  const BatllePassChest* chest = GetChestByID(chestID);
  if (chest == nullptr) {
    SdkManager::Bugly_Report("BattlePassChestModel", "chest " + engine::Culture::ToString(chestID) + " has no row");
    return list;
  }
  // PickByWeight needs at least one choice, so a chest without gear skips the whole draw.
  if (!chest->GearWeight.empty()) {
    std::vector<GearChoice> choices;
    for (const std::string& item : chest->GearWeight) {
      // SplitText gives at least one item even for an empty text, so parts[0] below always exists.
      const std::vector<std::string> parts = SplitText(item, '_');
      // An item without a readable weight is reported and kept with weight 0, which leaves the
      // other items' chances as they are.
      const std::optional<float> weight = parts.size() > 1 ? engine::Culture::ParseFloat(parts[1]) : std::nullopt;
      if (!weight) SdkManager::Bugly_Report("ConfigBattlePassChest", "GearWeight item [" + item + "] is not code_weight");
      choices.push_back(GearChoice{ToInt(parts[0], "ConfigBattlePassChest", "GearWeight"), weight.value_or(0.0f)});
    }
    // The code less 100 holds two digits, passed on separately: 164 becomes 64, then 6 and 4; 101
    // becomes 1, then 0 and 1.
    const int32_t c = choices[PickByWeight(choices)].code - 100;
    list.push_back(DropModel::GetRandomDropByPos_Rarity(c / 10, c % 10));
  }
  if (chest->HammerRange.hasValue) {
    list.emplace_back(PropType::eEquip, ToId(EquipItemID::EquipScroll), TableDraws::RangeInclusive(chest->HammerRange.minValue, chest->HammerRange.maxValue));
  }
  if (chest->SoulStoneRange.hasValue) {
    list.emplace_back(PropType::eEquip, ToId(EquipItemID::SoulStone), TableDraws::RangeInclusive(chest->SoulStoneRange.minValue, chest->SoulStoneRange.maxValue));
  }
  AddFragments(list, chest->ShardRange, &EquipStatModel::RandomHeroFragmentID);
  AddFragments(list, chest->ArtifactRange, &EquipStatModel::RandomArtifactFragmentID);
  // Gems are added as currency under the range's own item id, unlike the scrolls and soul stones
  // above, which are equipment items with fixed ids.
  if (chest->GemRange.hasValue) {
    list.emplace_back(PropType::eCurrency, chest->GemRange.ItemID, TableDraws::RangeInclusive(chest->GemRange.minValue, chest->GemRange.maxValue));
  }
  return list;
}

std::vector<BattlePassChestDropData> BattlePassChestModel::GetPreviewChestItem(int32_t chestID) const {
  std::vector<BattlePassChestDropData> lines;
  const BatllePassChest* chest = GetChestByID(chestID);
  if (chest == nullptr) {
    SdkManager::Bugly_Report("BattlePassChestModel", "chest " + engine::Culture::ToString(chestID) + " has no row");
    return lines;
  }
  for (const std::string& item : chest->GearWeight) {
    const int32_t code = ToInt(SplitText(item, '_')[0], "ConfigBattlePassChest", "GearWeight");
    // The preview keeps the full code, such as 164, as the item id, where an opening turns it into
    // a concrete piece. The empty range marks a line without a count.
    lines.push_back(BattlePassChestDropData{DropModel::DropData(PropType::eCurrency, code, 1), {}});
  }
  // This order is the order of the preview's lines. Both bounds are passed on as they stand, with
  // a count of 1 in the drop itself.
  for (const ItemRange* range : {&chest->HammerRange, &chest->SoulStoneRange, &chest->ShardRange, &chest->ArtifactRange, &chest->GemRange}) {
    if (range->hasValue) {
      lines.push_back(BattlePassChestDropData{DropModel::DropData(PropType::eCurrency, range->ItemID, 1), {range->minValue, range->maxValue}});
    }
  }
  return lines;
}
