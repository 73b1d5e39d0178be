/*
 * Tracks progress and targets for the lasting achievements and pays out their claims.
 * InitAchievementData builds or completes dataDic from the config table and then copies in the
 * player's present state; later progress arrives through CheckAchievement. A claim goes through
 * AchivementRewarded, which pays diamonds before RenewProperty moves the target on.
 * CheckAchievement and RenewProperty look entries up by the number of the achievementProp kind, so
 * a table row whose id differs from its kind would miss its reports.
 */
#include "src/tables/TableLinks.h"
#include "src/save/AchievementData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/SaveLinks.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/ChestModels.h"

namespace {

constexpr int32_t kStoredKinds = 9;        // kinds 0 to 8 are stored; 9 never is
constexpr int32_t kFirstTowerFloor = 10010001;
constexpr const char* kTag = "AchievementData";

// The order of the names must follow the numbers of achievementProp, because the kind is used
// directly as the index. A kind outside 0 to 9 gives an empty string instead of reading past the
// array.
const char* KindName(int32_t kind) {
  static constexpr std::array<const char*, 10> kNames{"ClearNormalStage", "UpgradeTalent", "UpgradeEquipment",
                                                      "GetHero",          "UpgradeHero",   "ReachLevel",
                                                      "ClearNormalChapter", "CompleteTower", "UnlockArtifact",
                                                      "CountAchive"};
  return kind >= 0 && kind < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(kind)] : "";
}

// The inverse of KindName, by linear search over all ten names. An unknown name gives -1, which
// InitAchievementData takes as a sign to leave that entry's value alone.
int32_t KindOfName(const std::string& name) {
  for (int32_t kind = 0; kind <= kStoredKinds; ++kind) {
    if (name == KindName(kind)) return kind;
  }
  return -1;
}

// A borrowed pointer that may be null while the config is not there; callers test it before use.
ConfigAchivement* Table() { return ConfigManager::Instance().configAchivement.get(); }

// The player's present state for one kind.
int32_t PresentValue(LocalSave& save, int32_t kind) {
  switch (static_cast<achievementProp>(kind)) {
    case achievementProp::ClearNormalStage: return save.mStage()->TotalStageCleared;
    case achievementProp::UpgradeTalent: return save.Card_GetRandomCount();
    // Equipment levels count from 1, so a player with no equipment still reads as 1, not 0.
    case achievementProp::UpgradeEquipment: return save.mEquip() != nullptr ? std::max(1, save.mEquip()->GetHighestEquipLv()) : 1;
    case achievementProp::GetHero: return save.mHero() != nullptr ? save.mHero()->GetUnlockedHeroCount() : 0;
    case achievementProp::UpgradeHero: return save.mHero() != nullptr ? save.mHero()->GetHighestHeroLv() : 0;
    case achievementProp::ReachLevel: return save.GetUserInfo() != nullptr ? save.GetUserInfo()->Level : 0;
    // The current chapter is not finished yet: a player in chapter 4 has cleared 3.
    case achievementProp::ClearNormalChapter: return save.mStage()->CurrentChapter - 1;
    // Floor ids run upward from kFirstTowerFloor, so the difference is the number of floors
    // passed: 10010001 gives 0 and 10010004 gives 3.
    case achievementProp::CompleteTower: return save.mTowerData()->CurrentFloorID - kFirstTowerFloor;
    case achievementProp::UnlockArtifact:
      return save.mEquip() != nullptr ? static_cast<int32_t>(save.mEquip()->ArtifactGetHave(true).size()) : 0;
    default: return 0;
  }
}

// For these kinds a report carries an increment, so reporting the same event twice counts it
// twice.
bool Adds(int32_t kind) {
  switch (static_cast<achievementProp>(kind)) {
    case achievementProp::UpgradeTalent:
    case achievementProp::GetHero:
    case achievementProp::ClearNormalChapter:
    case achievementProp::CompleteTower:
    case achievementProp::UnlockArtifact: return true;
    default: return false;
  }
}

// For these kinds a report carries a total or a level, so a repeated or older report changes
// nothing. A kind in neither this list nor the one in Adds keeps its value when reported.
bool RaisesTo(int32_t kind) {
  switch (static_cast<achievementProp>(kind)) {
    case achievementProp::ClearNormalStage:
    case achievementProp::UpgradeEquipment:
    case achievementProp::UpgradeHero:
    case achievementProp::ReachLevel: return true;
    default: return false;
  }
}

}  // namespace

// Three cases: an empty record is created from the table, a full one is left untouched, and a
// partial one gains the rows it lacks. Only the first and third go on to the catch-up and the
// target check below.
void AchievementManager::AchievementData::InitAchievementData() {
  ConfigAchivement* table = Table();
  if (dataDic.empty()) {
    for (int32_t kind = 0; kind < kStoredKinds; ++kind) {
      const ConfigAchivementRecord* row = table != nullptr ? table->GetConfigByProperty(KindName(kind)) : nullptr;
      if (row == nullptr) {
        // A kind without a row is skipped, not fatal. The record then stays below kStoredKinds
        // entries, so a later call takes the partial branch and can add the row once the table has
        // it.
        engine::Log::Debug(std::string("config not match enum") + KindName(kind));
        continue;
      }
      dataDic[row->id] = AchievementProperty(row->relatedProperties, 0, row->activationValue);
    }
  } else if (static_cast<int32_t>(dataDic.size()) == kStoredKinds) {
    return;  // a full record is not caught up
  } else if (table != nullptr) {
    for (const ConfigAchivementRecord& row : table->GetAllConfig()) {
      // Only missing ids are inserted, because assigning over a held one would reset its progress
      // and its raised target.
      if (dataDic.count(row.id) == 0) dataDic[row.id] = AchievementProperty(row.relatedProperties, 0, row.activationValue);
    }
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save != nullptr) {
    for (auto& [id, achievement] : dataDic) {
      const int32_t kind = KindOfName(achievement.mName);
      // The value is assigned, not added, so running the catch-up again cannot count the same
      // progress twice.
      if (kind >= 0) achievement.mCurrentValue = PresentValue(*save, kind);
    }
  }
  // The stage achievement's steps are chapter totals: a first target that is no chest row's total has
  // no next step, which a designer should hear of now rather than at the first claim.
  auto stage = dataDic.find(static_cast<int32_t>(achievementProp::ClearNormalStage));
  if (stage != dataDic.end() &&
      LocalModelManager::Instance().BoxChapterModel().GetBeanByTotalStage(stage->second.mActivationValue) == nullptr) {
    SdkManager::Bugly_Report(kTag, "the stage achievement's target " + std::to_string(stage->second.mActivationValue) +
                                       " is no chapter's total");
  }
  Refresh();
}

void AchievementManager::AchievementData::CheckAchievement(achievementProp aProp, int achiveValue) {
  const int32_t kind = static_cast<int32_t>(aProp);
  // One line per report: what the game reported, whether or not an achievement takes it.
  engine::Log::Info("achievement " + std::to_string(kind) + " " + std::to_string(achiveValue));
  auto it = dataDic.find(kind);
  if (it == dataDic.end()) {
    engine::Log::Debug("Key Achievement not Found" + std::to_string(kind));
    return;
  }
  if (Adds(kind)) {
    it->second.mCurrentValue += achiveValue;
  } else if (RaisesTo(kind)) {
    // An equal or lower report returns before Refresh, as nothing changed. With a value of 12, a
    // report of 10 is dropped and one of 15 makes it 15.
    if (it->second.mCurrentValue >= achiveValue) return;
    it->second.mCurrentValue = achiveValue;
  }
  Refresh();
}

int32_t AchievementManager::AchievementData::HaveRewardAvailable() const {
  int32_t count = 0;
  for (const auto& [id, achievement] : dataDic) {
    if (achievement.canClaim()) ++count;
  }
  return count;
}

// The pointer leads into dataDic, so changes through it change the record. Adding other
// achievements does not move it; it dies with its entry.
AchievementManager::AchievementProperty* AchievementManager::AchievementData::GetDataByAchievementId(int achievementId) {
  auto it = dataDic.find(achievementId);
  return it != dataDic.end() ? &it->second : nullptr;
}

// Pays without testing canClaim itself. A missing row ends the claim before any diamonds are paid
// and leaves the target where it was.
void AchievementManager::AchievementData::AchivementRewarded(int achievementID) {
  SaveLinks& links = SaveLinks::Get();
  links.LogClaimAchievement(achievementID);
  ConfigAchivement* table = Table();
  const ConfigAchivementRecord* row = table != nullptr ? table->GetConfigByID(achievementID) : nullptr;
  if (row == nullptr) {
    SdkManager::Bugly_Report(kTag, "achievement " + std::to_string(achievementID) + " has no row");
    return;
  }
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->Modify_Diamond(row->achievementReward, true, "Achievement Reward");
  TableLinks::Get().ShowRewardSimple({DropModel::DropData(PropType::eCurrency, static_cast<int32_t>(CurrencyType::Diamond), row->achievementReward)});
  // The row's activationValue is both the first target and the step. With a step of 5 and a value
  // of 12, the target goes from 5 to 10, which is claimable at once, and then to 15, which is not.
  RenewProperty(achievementID, row->activationValue);
  links.SendNotification("MainUI_QAUpdate");
}

void AchievementManager::AchievementData::RenewProperty(int achievementKey, int nextValue) {
  AchievementProperty* achievement = GetDataByAchievementId(achievementKey);
  if (achievement == nullptr) return;
  if (achievementKey != static_cast<int32_t>(achievementProp::ClearNormalStage)) {
    achievement->mActivationValue += nextValue;
  } else {
    // The stage achievement's targets are the chapter chests' totals, one row after the other. After
    // the last row the achievement is finished: its target moves past any reachable total, so it is
    // never claimable again (and pays nothing twice for the same progress).
    const BoxChapterModel& chapters = LocalModelManager::Instance().BoxChapterModel();
    // The present target serves as the key to its own chest row, and the next row is the one with
    // ID + 1. With totals of 50 and 120 in neighbouring rows, a claim at 50 sets the target to
    // 120.
    const BoxChapter* current = chapters.GetBeanByTotalStage(achievement->mActivationValue);
    const BoxChapter* next = current != nullptr ? chapters.GetBeanById(current->ID + 1) : nullptr;
    achievement->mActivationValue = next != nullptr ? next->TotalStage : std::numeric_limits<int32_t>::max();
  }
  Refresh();
}
