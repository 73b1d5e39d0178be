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

// ---- Timed gem chests ----

void LocalSave::TimeBoxOne::UpdateCount(int32_t change, bool over) {
  count = AddToCounter(count, change, "Modify_TimeBoxCount");
  if (change > 0 && !over) count = std::clamp(count, 0, maxcount);
}

int64_t LocalSave::TimeBoxData::GetTime(TimeBoxType type) const {
  auto it = list.find(type);
  return it == list.end() ? 0 : it->second.time;
}

void LocalSave::TimeBoxData::SetTime(TimeBoxType type, int64_t time) {
  auto it = list.find(type);
  if (it == list.end()) return;
  it->second.time = time;
  Refresh();
}

int32_t LocalSave::TimeBoxData::GetCount(TimeBoxType type) const {
  auto it = list.find(type);
  return it == list.end() ? 0 : it->second.count;
}

bool LocalSave::TimeBoxData::IsMaxCount(TimeBoxType type) const {
  auto it = list.find(type);
  return it != list.end() && it->second.IsMax();
}

void LocalSave::TimeBoxData::SetCount(TimeBoxType type, int32_t value) {
  auto it = list.find(type);
  if (it == list.end()) return;
  it->second.SetCount(value);
  UpdateRedNode(type);
  Refresh();
}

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

// ---- Extra openings and the guaranteed drop ----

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

// ---- In-battle videos ----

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

// ---- LocalSaveExtra ----

void LocalSave::LocalSaveExtra::InitData(int32_t chapter, int32_t room) {
  if (chapter != stage) {
    list.clear();
    stage = chapter;
  }
  list.try_emplace(room, 0);
}

void LocalSave::LocalSaveExtra::AddLayerCount(int32_t chapter, int32_t room) {
  InitData(chapter, room);
  if (list[room] == 0) {
    list[room] = 1;
    Refresh();
  }
}

int32_t LocalSave::LocalSaveExtra::GetLayerCount(int32_t chapter, int32_t room) {
  InitData(chapter, room);
  return list[room];
}

void LocalSave::LocalSaveExtra::AddEquipAllLayer() {
  ++guideequipalllayer;
  Refresh();
}

bool LocalSave::LocalSaveExtra::Get_Equip_Drop() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return false;
  if (save->Card_GetRandomCount() >= GameConfig::GetEquipUnlockTalentLevel() || save->GetHaveEquips(true).size() > 1 ||
      save->Stage_GetCurrentChapter() > 1) {
    return true;
  }
  return guideequipalllayer >= GameConfig::GetEquipGuide_alllayer();
}

bool LocalSave::LocalSaveExtra::Get_EquipExp_Drop() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && Get_Equip_Drop() && save->Card_GetRandomCount() >= GameConfig::GetEquipExpUnlockTalentLevel();
}

void LocalSave::LocalSaveExtra::SetGuideBattleProcess(int32_t process) {
  guidebattleProcess = process;
  Refresh();
}

void LocalSave::LocalSaveExtra::SetEquipDropRate(int64_t rate) {
  EquipDropRate = rate;
  Refresh();
}

void LocalSave::LocalSaveExtra::SetRating(bool value) {
  alreadyRating = value;
  Refresh();
}

void LocalSave::LocalSaveExtra::InitTransID(uint32_t id) {
  if (id <= mTransID) return;
  mTransID = id;
  Refresh();
}

uint32_t LocalSave::LocalSaveExtra::GetTransID() {
  ++mTransID;
  Refresh();
  return mTransID;
}

// ---- Scripted drop sequences ----

void LocalSave::FakeStageDrop::UpdateStage(int32_t chapter, int32_t row) {
  if (chapter == stage) return;
  stage = chapter;
  count = 0;
  fakerid = row;
  Refresh();
}

std::vector<DropModel::DropData> LocalSave::FakeStageDrop::GetDropList() {
  const int32_t chapter = SaveLinks::Get().GetCurrentChapter();
  const int32_t start = LocalModelManager::Instance().ChapterStatModel().GetEquipDropID(chapter);
  if (start == 0) return {};
  UpdateStage(chapter, start);
  const DropFake* row = StepDropFake(fakerid, count, "LocalSave_FakeStageDrop");
  Refresh();
  return row ? LocalModelManager::Instance().DropModel().GetDropList(row->DropID) : std::vector<DropModel::DropData>();
}

int32_t LocalSave::BoxDropEquip::OnGetDropID(int32_t chapter) const {
  const ChestEpic* row = LocalModelManager::Instance().ChestEpicModel().GetBeanById(chapter);
  return row ? row->SingleDrop : 0;
}

void LocalSave::BoxDropEquip::UpdateStage() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t chapter = save ? save->Stage_GetCurrentChapter() : 1;
  if (chapter == stage) return;
  stage = chapter;
  count = 0;
  dropid = OnGetDropID(chapter);
  Refresh();
}

DropModel::DropData LocalSave::BoxDropEquip::GetRandom() {
  UpdateStage();
  const DropFake* row = StepDropFake(dropid, count, "LocalSave_BoxDropEquip");
  Refresh();
  if (!row) return {};
  auto drops = LocalModelManager::Instance().DropModel().GetDropList(row->DropID);
  return drops.empty() ? DropModel::DropData() : drops.front();
}

// ---- Purchase log and gold packs ----

void LocalSave::PurchaseData::AddSuccessPurchase(const std::string& text) {
  mList.push_back(text);
  Refresh();
}

void LocalSave::PurchaseData::AddFailedPurchase(const std::string& text) {
  mListFailed.push_back(text);
  Refresh();
}

int64_t LocalSave::ShopLocal::get_buy_golds(int32_t tier) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save || tier < 0 || tier > 2) return 0;
  return int64_t{save->Card_GetHarvestGold()} * mTimes[tier] * 60;
}

int32_t LocalSave::ShopLocal::get_buy_hours(int32_t tier) { return tier >= 0 && tier <= 2 ? mTimes[tier] : 0; }

// ---- Opened systems and the idle start ----

bool LocalSave::GuideData::is_system_open(int32_t index) const {
  const uint64_t mask = static_cast<uint64_t>(mGameSystemMask);
  if (index < 0 || index >= 64 || (mask >> index) == 0) return false;
  return ((mask >> index) & 1) != 0;
}

void LocalSave::GuideData::check_diamondbox_first_open() {
  if (is_system_open(GAME_SYSTEM_DIAMONDBOX)) return;
  engine::Log::Info("check_diamondbox_first_open");
  mGameSystemMask += int64_t{1} << GAME_SYSTEM_DIAMONDBOX;
  Refresh();
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    const int64_t now = save->Now();
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondNormal, now);
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondLarge, now);
  }
}

void LocalSave::GuideData::SetGameSystemMask(int64_t mask) {
  mGameSystemMask = mask;
  Refresh();
}

void LocalSave::HarvestData::InitLastTime(int64_t time) {
  LastTime = time;
  if (AfkTime < 0) AfkTime = time;
  Refresh();
}
