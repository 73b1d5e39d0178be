/*
 * Copies five design tables into lists and answers progression questions from them: what an
 * artifact tier costs, how a talent card's attributes read at its level, how many account levels
 * an amount of experience brings. Each Init without arguments fetches its table from ConfigManager
 * and hands it to the overload that copies the rows, so lookups find nothing before that has
 * happened. The saved level and experience are read through TableLinks at the time of the call and
 * are not changed here.
 */
#include "src/tables/models/ProgressModels.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/MapGoods.h"

void ArtifactModel::Init() {
  // While the table pointer is null _init stays false, so a later call can still fill the list.
  if (const ConfigArtifact* table = ConfigManager::Instance().configArtifact.get()) Init(*table);
}

void ArtifactModel::Init(const ConfigArtifact& table) {
  // Nothing clears the list, so a second fill would append every row again.
  if (_init) return;
  for (const ConfigArtifactRecord& r : table.GetAllConfig()) {
    listArtifact.push_back(Artifact{r.ID, r.Name, r.Icon, r.FragmentID, r.Stat_1, r.Stat_2, r.StatAdd, r.Tier_1, r.Tier_2, r.Tier_3,
                                    r.Tier_4, r.Tier_5, r.Desc});
  }
  _init = true;
}

void ArtifactUpgradeModel::Init() {
  if (const ConfigArtifactUpgrade* table = ConfigManager::Instance().configArtifactUpgrade.get()) Init(*table);
}

void ArtifactUpgradeModel::Init(const ConfigArtifactUpgrade& table) {
  if (_init) return;
  for (const ConfigArtifactUpgradeRecord& r : table.GetAllConfig()) listArtifactUpgrade.push_back(ArtifactUpgrade{r.Tier, r.Materials, r.Golds});
  _init = true;
}

const ArtifactUpgrade* ArtifactUpgradeModel::GetBeanByID(int32_t tier) const {
  // Rows are taken by position and the Tier column is not consulted, so the table must list its
  // tiers from 1 without gaps: tier 3 reads index 2. The first test stops tier 0, which would pass
  // the second and wrap the index to a huge value.
  if (tier < 1 || static_cast<size_t>(tier) > listArtifactUpgrade.size()) return nullptr;
  return &listArtifactUpgrade[static_cast<size_t>(tier) - 1];
}

void TalentStatModel::Init() {
  if (const ConfigTalentStat* table = ConfigManager::Instance().configTalentStat.get()) Init(*table);
}

void TalentStatModel::Init(const ConfigTalentStat& table) {
  if (_init) return;
  for (const ConfigTalentStatRecord& r : table.GetAllConfig()) {
    mList.push_back(TalentStat{r.GroupID, r.Type, r.Quality, SplitList(r.BaseAttributes, ';'),
                               ToFloats(SplitList(r.AddAttributes, ';'), "ConfigTalentStat", "AddAttributes"), r.LevelLimit,
                               r.InitialPower, r.AddPower});
  }
  _init = true;
}

std::vector<std::string> TalentStatModel::GetAttributes(const OwnedCard& card) const {
  std::vector<std::string> texts;
  const TalentStat* row = GetBeanById(card.CardID);
  if (row == nullptr) return texts;
  // One index walks both lists below, so a shorter AddAttributes would be read past its end.
  if (row->BaseAttributes.size() != row->AddAttributes.size()) {
    SdkManager::Bugly_Report("Skill_slotoutModel_Extra", "GetAttributes[" + engine::Culture::ToString(card.CardID) + "] attributes is error.");
    return texts;
  }
  // Growth counts from level 1, where n is 0 and the texts show the base values alone.
  const int32_t n = card.level - 1;
  for (size_t i = 0; i < row->BaseAttributes.size(); ++i) {
    const MapGoods::GoodData data = MapGoods::GetGoodData(row->BaseAttributes[i]);
    const float a = row->AddAttributes[i];
    std::string value;
    if (data.percent) {
      // The base value is in hundredths here while the step is not, hence the 100: base 250 and
      // step 0.5 at level 3 give (0.5 x 2 x 100 + 250) / 100 = 3.5.
      value = engine::Culture::ToString((a * static_cast<float>(n) * 100.0f + static_cast<float>(data.value)) / 100.0f);
    } else {
      // The step is cut to a whole number before it is multiplied: 2.5 at level 5 adds 4 x 2 = 8.
      value = engine::Culture::ToString(data.value + static_cast<int64_t>(n) * static_cast<int64_t>(a));
    }
    texts.push_back(data.goodType + " " + data.GetSymbolString() + " " + value);
  }
  return texts;
}

void TalentUpgradeModel::Init() {
  if (const ConfigTalentUpgrade* table = ConfigManager::Instance().configTalentUpgrade.get()) Init(*table);
}

void TalentUpgradeModel::Init(const ConfigTalentUpgrade& table) {
  if (_init) return;
  for (const ConfigTalentUpgradeRecord& r : table.GetAllConfig()) {
    mList.push_back(TalentUpgrade{r.Id, r.UpperLimit, r.LowerLimit, r.CoinCost, r.TimeCost, r.NeedLevel});
  }
  _init = true;
}

void AccountLevelModel::Init() {
  if (const ConfigAccountLevel* table = ConfigManager::Instance().configAccountLevel.get()) Init(*table);
}

void AccountLevelModel::Init(const ConfigAccountLevel& table) {
  if (_init) return;
  for (const ConfigAccountLevelRecord& r : table.GetAllConfig()) mList.push_back(AccountLevel{r.ID, r.Exp, SplitText(r.Rewards, ';')});
  // This is the row count; it equals the highest level only while the IDs run from 1 without gaps.
  maxLevel = static_cast<int32_t>(mList.size());
  _init = true;
}

int32_t AccountLevelModel::GetExp(int32_t level) const {
  const AccountLevel* row = GetBeanById(level);
  // The result cannot tell a missing level from a row whose Exp is 1, which is why GetLevelUpCount
  // looks for the rows themselves.
  return row ? row->Exp : 1;
}

int32_t AccountLevelModel::GetLevelUpCount(int32_t gained) const {
  const int32_t level = TableLinks::Get().GetMainLevel();
  int64_t exp = TableLinks::Get().GetExp();
  int64_t left = gained;
  int32_t count = 0;
  // A level-up needs the level reached to have a row: the last row is the highest level.
  while (GetBeanById(level + count) != nullptr && GetBeanById(level + count + 1) != nullptr) {
    const int64_t need = GetExp(level + count);
    if (left + exp < need) break;
    // The saved experience counts towards the first level only, so it is zeroed after this step.
    // With 30 saved, needs of 50 and 80 and 120 gained: 120 + 30 - 50 leaves 100, then 100 - 80
    // leaves 20, two levels.
    left = left + exp - need;
    exp = 0;
    ++count;
  }
  return count;
}
