/*
 * Prepares and rolls the gold piles of a drop id, and loads the links of the scripted drop chains.
 * A roll fetches the prepared choices of the id, picks one position by weight and turns that entry
 * into piles. The cells are kept as text at load time and are parsed at the first roll of an id,
 * after which the parsed form is reused.
 */
#include "src/tables/models/DropGoldModel.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/TableStrings.h"

void DropGoldModel::Init() {
  if (const ConfigDropGold* table = ConfigManager::Instance().configDropGold.get()) Init(*table);
}

void DropGoldModel::Init(const ConfigDropGold& table) {
  if (_init) return;
  for (const ConfigDropGoldRecord& record : table.GetAllConfig()) {
    pList.push_back(DropGolds{record.ID, SplitList(record.GetGoldDropLevel(), ';')});
  }
  _init = true;
}

const DropGoldModel::DropWeight& DropGoldModel::GetDropWeight(int32_t dropid) {
  auto found = mList.find(dropid);
  if (found != mList.end()) return found->second;
  // The entry is created before the row is looked up, so an unknown id is kept as an empty choice
  // and reported here only once. References into a std::map stay valid when other ids are added
  // later.
  DropWeight& choice = mList[dropid];
  const DropGolds* bean = GetBeanById(dropid);
  if (bean == nullptr) {
    SdkManager::Bugly_Report("Drop_DropGoldModel", "gold drop " + engine::Culture::ToString(dropid) + " has no row");
    return choice;
  }
  for (size_t i = 0; i < bean->GoldDropLevel.size(); ++i) {
    const std::vector<std::string> fields = SplitText(bean->GoldDropLevel[i], ',');
    if (fields.size() < 4) {
      SdkManager::Bugly_Report("Drop_DropGoldModel", "gold drop " + engine::Culture::ToString(dropid) + " choice [" +
                                                         bean->GoldDropLevel[i] + "] is not count,weight,min,max");
      continue;
    }
    DropWeightOne one{ToInt(fields[0], "ConfigDropGold", "GoldDropLevel"), ToInt(fields[1], "ConfigDropGold", "GoldDropLevel"),
                      ToInt(fields[2], "ConfigDropGold", "GoldDropLevel"), ToInt(fields[3], "ConfigDropGold", "GoldDropLevel")};
    // The key is the position in the cell, skipped choices included: if the second of three is
    // malformed, the keys are 0 and 2. List and picker must use the same key, because the roll
    // looks up the picked one with at().
    const int32_t key = static_cast<int32_t>(i);
    choice.list[key] = one;
    choice.weight.Add(key, one.Weight);
  }
  return choice;
}

std::vector<DropGoldModel::DropGold> DropGoldModel::GetDropList(int32_t dropid) {
  const DropWeight& choice = GetDropWeight(dropid);
  std::vector<DropGold> piles;
  const std::optional<int32_t> picked = TableDraws::PickId(choice.weight, "DropGoldModel.GetDropList");
  if (!picked) return piles;
  const DropWeightOne& one = choice.list.at(*picked);
  // Each pile is drawn separately: "3,50,10,20" gives three piles of 10 to 20, between 30 and 60
  // gold in all. A Count of 0 gives no pile.
  for (int32_t i = 0; i < one.Count; ++i) piles.push_back(DropGold{TableDraws::RangeInclusive(one.Min, one.Max)});
  return piles;
}

void DropFakeModel::Init() {
  if (const ConfigDropFake* table = ConfigManager::Instance().configDropFake.get()) Init(*table);
}

void DropFakeModel::Init(const ConfigDropFake& table) {
  if (_init) return;
  for (const ConfigDropFakeRecord& record : table.GetAllConfig()) {
    mList.push_back(DropFake{record.ID, record.DropID, record.RandNum, record.JumpDrop});
  }
  _init = true;
}
