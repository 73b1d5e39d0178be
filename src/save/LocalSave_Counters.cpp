// The small counters that shape the economy: the two free gem chests and their extra openings, the
// guaranteed tenth large chest, in-battle video uses, room visits and the beginner's equipment guide,
// client transaction ids, the purchase log, the gold packs, the scripted drop sequences, and the
// opened-systems mask and idle start that the chest and log-in rules set.
#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/save/DropFakeSteps.h"

using Type = LocalSave::EThreadWriteType;
using BoxType = LocalSave::TimeBoxType;

namespace {

constexpr int32_t kGuaranteeEvery = 10;  // every tenth large chest opening gives the guaranteed drop

}  // namespace

int64_t LocalSave::GetTimeBoxTime(TimeBoxType type) { return mTimeBox ? mTimeBox->GetTime(type) : 0; }

void LocalSave::SetTimeBoxTime(TimeBoxType type, int64_t time) {
  if (!mTimeBox) return;
  if (time == 0) time = Now();
  engine::Log::Info(std::string("SetTimeBoxTime ") + SaveEnumName(type) + " -> " + std::to_string(time));
  mTimeBox->SetTime(type, time);
}

int32_t LocalSave::GetTimeBoxCount(TimeBoxType type) { return mTimeBox ? mTimeBox->GetCount(type) : 0; }

void LocalSave::UsserInfo_SetTimeBoxCount(TimeBoxType type, int32_t count) {
  if (mTimeBox) mTimeBox->SetCount(type, count);
}

void LocalSave::Modify_TimeBoxCount(TimeBoxType type, int32_t change, bool over) {
  if (!mTimeBox) return;
  auto it = mTimeBox->list.find(type);
  if (it == mTimeBox->list.end()) return;
  // Spending a full chest starts its refill period.
  if (change < 0 && it->second.IsMax()) it->second.time = Now();
  mTimeBox->UpdateCount(type, change, over);
}

bool LocalSave::IsTimeBoxMax(TimeBoxType type) { return mTimeBox && mTimeBox->IsMaxCount(type); }

void LocalSave::Modify_DiamondExtraCount(TimeBoxType type, int32_t change) {
  if (!userInfo) return;
  if (type == BoxType::BoxChoose_DiamondNormal) {
    // The first extra normal chest opens the gem-chest system.
    if (change > 0 && userInfo->DiamondNormalExtraCount == 0) mGuideData()->check_diamondbox_first_open();
    userInfo->DiamondNormalExtraCount = AddToCounter(userInfo->DiamondNormalExtraCount, change, "Modify_DiamondExtraCount");
  } else {
    userInfo->DiamondLargeExtraCount = AddToCounter(userInfo->DiamondLargeExtraCount, change, "Modify_DiamondExtraCount");
  }
  SaveLinks::Get().SendNotification("MainUI_ShopRedCountUpdate");
  SaveLinks::Get().SendNotification("ShopUI_ChestCountRefresh");
  userInfo->Refresh();
}

void LocalSave::SetDiamondExtraCount(TimeBoxType type, int32_t count) {
  if (!userInfo) return;
  (type == BoxType::BoxChoose_DiamondNormal ? userInfo->DiamondNormalExtraCount : userInfo->DiamondLargeExtraCount) =
      count;
  SaveLinks::Get().SendNotification("MainUI_ShopRedCountUpdate");
  userInfo->Refresh();
}

int32_t LocalSave::GetDiamondExtraCount(TimeBoxType type) {
  if (!userInfo) return 0;
  return type == BoxType::BoxChoose_DiamondNormal ? userInfo->DiamondNormalExtraCount
                                                  : userInfo->DiamondLargeExtraCount;
}

int32_t LocalSave::GetDiamondBoxFreeCount(TimeBoxType type) { return GetTimeBoxCount(type) + GetDiamondExtraCount(type); }

int32_t LocalSave::GetGuaranteeDrawLeft() {
  const int32_t opened = userInfo ? userInfo->GuaranteeChestReward : 0;
  return kGuaranteeEvery - opened % kGuaranteeEvery;
}

void LocalSave::SetGuaranteeChestReward(int32_t change, bool save) {
  if (!userInfo) return;
  userInfo->GuaranteeChestReward += change;
  if (save) userInfo->Refresh();
}

bool LocalSave::isGuaranteeChestReward() {
  return userInfo && userInfo->GuaranteeChestReward != 0 && userInfo->GuaranteeChestReward % kGuaranteeEvery == 0;
}

void LocalSave::BattleAd_Set(int32_t count) {
  if (!userInfo) return;
  userInfo->BattleAdCount = count;
  userInfo->Refresh();
}

void LocalSave::BattleAd_Use() {
  if (!userInfo) return;
  userInfo->BattleAdCount = AddToCounter(userInfo->BattleAdCount, -1, "BattleAd_Use");
  userInfo->Refresh();
  SaveLinks::Get().Battle_ad_use();
}

int32_t LocalSave::BattleAd_Get() { return userInfo ? userInfo->BattleAdCount : 0; }

bool LocalSave::BattleAd_CanShow() {
  return userInfo && Card_GetRandomCount() >= GameConfig::BattleAdUnlockTalentLevel();
}
