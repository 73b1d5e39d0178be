#include "src/core/Utils.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveReset.h"

#include <atomic>
#include <chrono>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalPrefsConst.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveFileSet.h"
#include "src/save/NetCaches.h"
#include "src/save/SaveLinks.h"
#include "src/save/SaveSettings.h"
#include "src/save/SaveWriter.h"
#include "src/tables/GameConfig.h"

using Type = LocalSave::EThreadWriteType;

namespace {

LocalSave* g_instance = nullptr;
std::atomic<int32_t> g_idleMs{2000};
std::atomic<bool> g_manualWriter{false};

// The snapshot is saved at every HP change and pick-up: its write waits 0.1 s after the latest save so a
// burst costs one write, and never more than 1 s after the first unwritten one.
constexpr auto kSnapshotDelay = std::chrono::milliseconds(100);
constexpr auto kSnapshotMaxDelay = std::chrono::milliseconds(1000);

// A root changed again within this time waits for the frame's save step; one not serialised for longer
// is serialised at its change (a run without frames, such as a tool, still saves).
constexpr int64_t kSerialiseIntervalMs = 250;

// A set of record files written as one unit through the save folder's commit mark (every record file
// lives in the one save folder).
bool WriteFilesTogether(const std::vector<SaveWriter::File>& files) {
  std::vector<std::pair<std::string, std::string>> named;
  std::string folder;
  for (const SaveWriter::File& f : files) {
    const std::filesystem::path path(f.path);
    if (folder.empty()) folder = path.parent_path().string();
    if (path.parent_path().string() != folder) {
      SdkManager::Bugly_Report("LocalSave", "files of one change lie in two folders: " + folder + ", " + f.path);
      return false;
    }
    named.emplace_back(path.filename().string(), f.json);
  }
  return named.empty() || SaveFileSet::WriteAll(folder, named);
}

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr int64_t kReturnRewardSeconds = 259200;  // three days away earns the welcome-back reward

const char* FileName(Type type) {
  switch (type) {
    case Type::eHero: return "localhero.txt";
    case Type::eEquip: return "localequip.txt";
    case Type::eLocal: return "localsave.txt";
    case Type::eBattlePass: return "localbattlepass.txt";
    case Type::eDailyMission: return "localdailymission.txt";
    case Type::eEvent: return "localevent.txt";
    case Type::eRecurringEvent: return "localrecurringevent.txt";
    default: return "";
  }
}

// Whole days since 1970-01-01 00:00 UTC (floor, also before 1970).
int64_t UtcDay(int64_t seconds) { return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400); }

}  // namespace

struct LocalSave::Shortcuts {
  TowerData* tower = nullptr;
  LocalSaveExtra* extra = nullptr;
  Stage* stage = nullptr;
  BoxChapterData* boxChapter = nullptr;
  DailyLoginRewardData* dailyLogin = nullptr;
  FakeStageDrop* fakeStage = nullptr;
  FakeCardCost* fakeCard = nullptr;
  GuideData* guide = nullptr;
  HarvestData* harvest = nullptr;
  HarvestFastData* harvestFast = nullptr;
  VersionData* version = nullptr;
  GiftCodeLocalData* giftCode = nullptr;
  PurchaseData* purchase = nullptr;
  ShopLocal* shop = nullptr;
  AchievementManager::AchievementData* achievement = nullptr;
  QuestManager::QuestData* quest = nullptr;
  SocialLinkReward* socialLink = nullptr;
  DailyDealData* dailyDeal = nullptr;
  WeeklyDealData* weeklyDeal = nullptr;
  ShopOfferData* shopOffer = nullptr;
  LimitTimeOfferData* limitOffer = nullptr;
  GrowthFundingManager::GemFundingData* gemFunding = nullptr;
  GrowthFundingManager::ShardFundingData* shardFunding = nullptr;
  ShopDailyData* shopDaily = nullptr;
  PersonalOfferDataManager::PersonalOfferData* personalOffer = nullptr;
  EndlessData* endless = nullptr;
  LocalEventManager::LocalEventInfo* eventInfo = nullptr;
  LocalEventManager::EventDealData* eventDeal = nullptr;
  LocalEventManager::EventDailyLoginData* eventLogin = nullptr;
  LocalEventManager::EventExchangeData* eventExchange = nullptr;
};

// Equipment quality -> name colour.
const std::map<int32_t, engine::Color> LocalSave::QualityColors = [] {
  auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
  return std::map<int32_t, engine::Color>{
      {0, rgb(226, 226, 226)}, {1, rgb(226, 226, 226)}, {2, rgb(105, 217, 99)}, {3, rgb(58, 191, 227)},
      {4, rgb(215, 108, 255)}, {5, rgb(215, 108, 255)}, {6, rgb(254, 228, 17)}, {7, rgb(255, 235, 14)},
      {8, rgb(255, 235, 14)},  {9, rgb(255, 235, 14)},
  };
}();

const std::map<int32_t, int32_t> LocalSave::EquipPositions = {{0, 1}, {1, 2}, {2, 5}, {3, 4}, {4, 6}, {5, 6}};
engine::Event<> LocalSave::CardUpdateEvent;
engine::Event<int64_t, int64_t> LocalSave::GoldUpdateEvent;

// ---- Creation and the files ----

namespace {
// The writer of the save object that exists, for the reset's close.
SaveWriter* g_writer = nullptr;
}  // namespace

void CloseSaveWriterForReset() {
  if (g_writer != nullptr) g_writer->Close();
}

LocalSave::LocalSave()
    : writer_(std::make_unique<SaveWriter>(
          [](const std::string& path, const std::string& json) { return FileUtils::WriteRecordText(path, json); },
          WriteFilesTogether)),
      shortcuts_(std::make_unique<Shortcuts>()) {
  // The frame's save step: whatever the frame changed is serialised once, after every Update and
  // LateUpdate of the frame had its say.
  frameHook_ = engine::FrameLoop::AddHook(engine::FramePhase::PostLateUpdate, [this] {
    SaveDirtyFiles();
    // Fetched mails are acknowledged to the backend once the main file on disk holds them.
    if (Mail != nullptr) Mail->RemoveMailDataFromPlayfab();
  });
  // These files have no start-up read of their own: the snapshot reads itself when asked for, and the
  // request queue is held by the online layer.
  loaded_[static_cast<int>(Type::eBattle)] = true;
  loaded_[static_cast<int>(Type::eNet)] = true;
  g_writer = writer_.get();
}

LocalSave::~LocalSave() {
  engine::FrameLoop::RemoveHook(frameHook_);
  if (g_writer == writer_.get()) g_writer = nullptr;
}

LocalSave* LocalSave::Instance() {
  if (!g_instance) {
    // Reported once here when unusable; the save then reads and writes no file at all.
    SaveSettings::CipherUsable();
    InstallTableLinks();
    // Stored before loading, so that anything the load reaches already finds the save object.
    g_instance = new LocalSave();
    g_instance->LoadMainFiles();
  }
  return g_instance;
}

LocalSave* LocalSave::InstanceIfExists() { return g_instance; }

void LocalSave::LoadMainFiles() {
  // A cloud import cut short by a crash is finished (or dropped) before any file is read.
  SaveFileSet::Recover(FileUtils::GetPath());
  mSaveData_ = FileUtils::GetXml<SaveData>(FileName(Type::eLocal));
  mLocalEventData_ = FileUtils::GetXml<LocalEventData>(FileName(Type::eEvent));
  MarkLoaded(Type::eLocal);
  MarkLoaded(Type::eEvent);
  if (!g_manualWriter) writer_->Start(g_idleMs);
}

void LocalSave::MarkLoaded(EThreadWriteType type) {
  // Without a usable cipher nothing was read, so nothing may be written over the files either.
  loaded_[static_cast<int>(type)] = SaveSettings::CipherUsable();
  failureReported_[static_cast<int>(type)] = false;
}

void LocalSave::DoThreadSave(EThreadWriteType type) {
  const int slot = static_cast<int>(type);
  if (slot < 0 || slot >= kWriteTypeCount) return;
  if (!loaded_[slot]) {
    if (!failureReported_[slot]) {
      failureReported_[slot] = true;
      SdkManager::Bugly_Report("LocalSave", "DoThreadSave: file " + std::to_string(slot) +
                                                " was saved before its record was loaded; not written");
    }
    return;
  }
  dirty_[slot] = true;
  // Inside one change the files wait for its end, to go together.
  if (changeDepth_ > 0) return;
  // After quitting there are no more frames: what is saved then is written at once. Otherwise a root
  // not serialised for a while goes now, so that a run without frames still reaches the disk.
  if (quit_ || SteadyMs() - serialisedAtMs_[slot] >= kSerialiseIntervalMs) SaveFile(type);
}

LocalSave::OneChange::OneChange(LocalSave* save) : save_(save) {
  if (save_) ++save_->changeDepth_;
}

LocalSave::OneChange::~OneChange() {
  if (!save_ || save_->changeDepth_ <= 0) return;
  if (--save_->changeDepth_ == 0) save_->WriteChange();
}

void LocalSave::WriteChange() {
  std::vector<SaveWriter::File> files;
  for (int slot = 0; slot < kWriteTypeCount; ++slot) {
    if (!dirty_[slot]) continue;
    SaveWriter::File file{slot, "", ""};
    if (TakeFile(static_cast<Type>(slot), &file.path, &file.json)) files.push_back(std::move(file));
  }
  if (files.empty()) return;
  // On disk before the change's caller goes on: a kill from then on finds all of it. A failed write
  // leaves the set waiting in the writer, which tries it again.
  writer_->WriteTogetherNow(std::move(files));
}

void LocalSave::SaveDirtyFiles() {
  if (changeDepth_ > 0) return;
  for (int slot = 0; slot < kWriteTypeCount; ++slot) {
    if (dirty_[slot]) SaveFile(static_cast<Type>(slot));
  }
}

bool LocalSave::SaveFile(EThreadWriteType type) {
  std::string path, json;
  if (!TakeFile(type, &path, &json)) return false;
  QueueFileText(type, std::move(path), std::move(json));
  return true;
}

bool LocalSave::TakeFile(EThreadWriteType type, std::string* pathOut, std::string* jsonOut) {
  const int slot = static_cast<int>(type);
  std::optional<std::string> json;
  std::string path;
  bool missing = false;
  auto take = [&](const auto& root) {
    if (!root) return void(missing = true);
    json = FileUtils::SerializeObject(*root);
    path = FileUtils::GetFullPath(FileName(type));
  };
  switch (type) {
    case Type::eBattle:
      if (!mBattleIn_) {
        missing = true;
        break;
      }
      json = FileUtils::SerializeObject(*mBattleIn_);
      path = FileUtils::GetFullPath(BattleInBase::GetFileName(GetServerUserID()));
      break;
    case Type::eHero: take(mHero_); break;
    case Type::eEquip: take(mEquip_); break;
    case Type::eLocal: take(mSaveData_); break;
    case Type::eBattlePass: take(mBattlePass_); break;
    case Type::eDailyMission: take(mDailyMissionData_); break;
    case Type::eEvent: take(mLocalEventData_); break;
    case Type::eRecurringEvent: take(mRecurringEventData_); break;
    case Type::eNet:
      // Under the queue's own user: a queue not yet switched to a new account never fills its file.
      if (const NetCaches* queue = NetCaches::Live()) {
        json = queue->Serialize();
        path = FileUtils::GetFullPath(NetCaches::GetFileName(queue->serveruserid));
      } else {
        missing = true;
      }
      break;
  }
  serialisedAtMs_[slot] = SteadyMs();
  if (missing) {
    dirty_[slot] = false;
    SdkManager::Bugly_Report("LocalSave", "DoThreadSave: no record holds file " + std::to_string(slot));
    return false;
  }
  if (!json) {
    // The file keeps its last good content; the root stays dirty so that a later frame tries again,
    // and the failure is reported once until a serialisation succeeds.
    if (!failureReported_[slot]) {
      failureReported_[slot] = true;
      SdkManager::Bugly_Report("LocalSave", "file " + std::to_string(slot) +
                                                " cannot be serialised; it stays dirty and is tried again");
    }
    return false;
  }
  dirty_[slot] = false;
  failureReported_[slot] = false;
  *pathOut = std::move(path);
  *jsonOut = std::move(*json);
  return true;
}

bool LocalSave::QueueFileText(EThreadWriteType type, std::string path, std::string json) {
  const int slot = static_cast<int>(type);
  // The writer has ended: what is saved after quitting is written at once.
  if (quit_) return writer_->WriteNow(slot, path, json);
  if (type == Type::eBattle) {
    writer_->Mark(slot, std::move(path), std::move(json), kSnapshotDelay, kSnapshotMaxDelay);
  } else {
    writer_->Mark(slot, std::move(path), std::move(json));
  }
  return true;
}

bool LocalSave::IsDirty(EThreadWriteType type) const {
  const int slot = static_cast<int>(type);
  if (slot < 0 || slot >= kWriteTypeCount) return false;
  return dirty_[slot] || writer_->IsWaiting(slot);
}

bool LocalSave::WriteFileNow(EThreadWriteType type, const std::string& path, const std::string& json) {
  const int slot = static_cast<int>(type);
  if (slot >= 0 && slot < kWriteTypeCount) dirty_[slot] = false;  // superseded, as what the writer held
  return writer_->WriteNow(slot, path, json);
}

bool LocalSave::FlushAtQuit() {
  // What is in memory now, not the text of the last serialisation, is what the player leaves with.
  SaveDirtyFiles();
  quit_ = true;
  bool ok = writer_->FlushAll();
  for (int slot = 0; slot < kWriteTypeCount; ++slot) ok = ok && !dirty_[slot];
  writer_->Stop();
  if (!ok) SdkManager::Bugly_Report("LocalSave", "FlushAtQuit: a save file could not be written");
  return ok;
}

void LocalSave::SaveStep(EThreadWriteType file, bool bumpVersion) {
  LocalSave* save = g_instance;
  if (!save || !save->mSaveData_) return;
  if (bumpVersion) save->mVersion()->IncreaseVersion();  // marks "localsave.txt" itself
  if (!bumpVersion || file != Type::eLocal) save->DoThreadSave(file);
}

int64_t LocalSave::Now() { return Utils::GetTimeStamp(); }
bool LocalSave::ServerTimeKnown() { return SaveLinks::Get().IsNetConnect(); }

uint64_t LocalSave::GetServerUserID() {
  if (userInfo) return userInfo->ServerUserID;
  return mSaveData_ ? mSaveData_->userInfo.ServerUserID : 0;
}

// ---- Shortcuts ----

template <class T>
T* LocalSave::Cached(T*& slot, T* target, void (*init)(T&)) {
  if (!slot && target) {
    slot = target;
    if (init) init(*slot);
  }
  return slot;
}

LocalSave::TowerData* LocalSave::mTowerData() { return Cached(shortcuts_->tower, &mSaveData_->mTowerData); }
LocalSave::LocalSaveExtra* LocalSave::SaveExtra() { return Cached(shortcuts_->extra, &mSaveData_->mExtra); }
LocalSave::Stage* LocalSave::mStage() { return Cached(shortcuts_->stage, &mSaveData_->mStage); }
LocalSave::BoxChapterData* LocalSave::mBoxChapter() { return Cached(shortcuts_->boxChapter, &mSaveData_->mBoxChapter); }
LocalSave::DailyLoginRewardData* LocalSave::mDailyLoginReward() {
  return Cached(shortcuts_->dailyLogin, &mSaveData_->mDailyLoginRewardData);
}
LocalSave::FakeStageDrop* LocalSave::mFakeStageDrop() { return Cached(shortcuts_->fakeStage, &mSaveData_->mFakeStage); }
LocalSave::FakeCardCost* LocalSave::mFakeCardCost() { return Cached(shortcuts_->fakeCard, &mSaveData_->mFakeCardCost); }
LocalSave::GuideData* LocalSave::mGuideData() { return Cached(shortcuts_->guide, &mSaveData_->mGuideData); }
LocalSave::HarvestData* LocalSave::mHarvest() {
  return Cached<HarvestData>(shortcuts_->harvest, &mSaveData_->mHarvest, [](HarvestData& r) { r.Init(); });
}
LocalSave::HarvestFastData* LocalSave::mHarvestFast() {
  return Cached<HarvestFastData>(shortcuts_->harvestFast, &mSaveData_->mHarvestFast,
                                 [](HarvestFastData& r) { r.Init(); });
}
LocalSave::VersionData* LocalSave::mVersion() {
  return Cached<VersionData>(shortcuts_->version, &mSaveData_->mVersion, [](VersionData& r) { r.Init(); });
}
LocalSave::GiftCodeLocalData* LocalSave::mGiftCode() { return Cached(shortcuts_->giftCode, &mSaveData_->mGifCodeLocalData); }
LocalSave::PurchaseData* LocalSave::mPurchase() { return Cached(shortcuts_->purchase, &mSaveData_->mPurchase); }
LocalSave::ShopLocal* LocalSave::mShop() {
  return Cached<ShopLocal>(shortcuts_->shop, &mSaveData_->mShopLocal, [](ShopLocal& r) { r.Init(); });
}
AchievementManager::AchievementData* LocalSave::mAchievement() {
  return Cached(shortcuts_->achievement, &mSaveData_->mAchieveData);
}
QuestManager::QuestData* LocalSave::mQuest() { return Cached(shortcuts_->quest, &mSaveData_->mQuestData); }
LocalSave::SocialLinkReward* LocalSave::mSocialLinkReward() {
  return Cached(shortcuts_->socialLink, &mSaveData_->mSocialLinkReward);
}
LocalSave::DailyDealData* LocalSave::mDailyDeal() { return Cached(shortcuts_->dailyDeal, &mSaveData_->mDailyDealData); }
LocalSave::WeeklyDealData* LocalSave::mWeeklyDeal() { return Cached(shortcuts_->weeklyDeal, &mSaveData_->mWeeklyDealData); }
LocalSave::ShopOfferData* LocalSave::mShopOffer() { return Cached(shortcuts_->shopOffer, &mSaveData_->mShopOfferData); }
LocalSave::LimitTimeOfferData* LocalSave::mLimitTimeOffer() {
  return Cached(shortcuts_->limitOffer, &mSaveData_->mLimitOfferData);
}
GrowthFundingManager::GemFundingData* LocalSave::mGemFunding() {
  return Cached(shortcuts_->gemFunding, &mSaveData_->mGemFundingData);
}
GrowthFundingManager::ShardFundingData* LocalSave::mShardFunding() {
  return Cached(shortcuts_->shardFunding, &mSaveData_->mShardFundingData);
}
ShopDailyData* LocalSave::mShopDailyData() { return Cached(shortcuts_->shopDaily, &mSaveData_->mShopDailyData); }
PersonalOfferDataManager::PersonalOfferData* LocalSave::mPersonalOffer() {
  return Cached(shortcuts_->personalOffer, &mSaveData_->mPersonalOfferData);
}
EndlessData* LocalSave::mEndlessData() {
  return Cached(shortcuts_->endless, mDailyMissionData_ ? &mDailyMissionData_->mEndlessData : nullptr);
}
LocalEventManager::LocalEventInfo* LocalSave::mLocalEventInfo() {
  return Cached(shortcuts_->eventInfo, &mLocalEventData_->mLocalEventInfo);
}
LocalEventManager::EventDealData* LocalSave::mEventDealData() {
  return Cached(shortcuts_->eventDeal, &mLocalEventData_->mEventDealData);
}
LocalEventManager::EventDailyLoginData* LocalSave::mEventDailyLoginData() {
  return Cached(shortcuts_->eventLogin, &mLocalEventData_->mEventDailyLoginData);
}
LocalEventManager::EventExchangeData* LocalSave::mEventExchangeData() {
  return Cached(shortcuts_->eventExchange, &mLocalEventData_->mEventExchangeData);
}

void LocalSave::DropShortcuts() {
  shortcuts_ = std::make_unique<Shortcuts>();
  userInfo = nullptr;
  mCardData = nullptr;
  mActiveData = nullptr;
  mChallengeData = nullptr;
  mTimeBox = nullptr;
  mBoxDropCard = nullptr;
  Mail = nullptr;
}

// ---- The start-up load ----

void LocalSave::InitData() {
  SaveData& data = *mSaveData_;
  if (!mBoxDropCard) mBoxDropCard = &data.mDropCard;
  if (!mBoxDropEquip) mBoxDropEquip = std::make_unique<BoxDropEquip>();
  mCardData = &data.mCardData;
  mCardData->Init();
  mActiveData = &data.mActiveData;
  mActiveData->Init();
  mTimeBox = &data.mTimeBoxData;
  mTimeBox->Init();
  InitUserInfo();
  mChallengeData = &data.mChallengeData;
  if (!mChallengeData->isinit) {
    mChallengeData->isinit = true;
    mChallengeData->Refresh();
  }
  // The regeneration clock lives beside the key count in the account record, so that both reach the
  // disk in one write. An older save kept it in a preference: read once, moved into the record.
  int64_t keyTime = userInfo->CurrencyKeyTime;
  if (LocalPrefsEncrypt::HasKey(LocalPrefsConst::CurrenyEnergyTime)) {
    if (keyTime == 0) keyTime = LocalPrefsEncrypt::GetLong(LocalPrefsConst::CurrenyEnergyTime, 0);
    LocalPrefsEncrypt::DeleteKey(LocalPrefsConst::CurrenyEnergyTime);
  }
  if (keyTime == 0) keyTime = Now();
  if (keyTime != userInfo->CurrencyKeyTime) {
    userInfo->CurrencyKeyTime = keyTime;
    userInfo->Refresh();
  }
  mCurrencyKeyTime = keyTime;
  if (mStage()->CurrentChapter == 0) {
    mStage()->CurrentChapter = 1;
    mStage()->FirstIn = false;
    mStage()->Refresh();
  }
  mHero_ = FileUtils::GetXml<HeroData>(FileName(Type::eHero));
  MarkLoaded(Type::eHero);
  mHero_->Init();
  mBoxChapter()->Init();
  mEquip_ = FileUtils::GetXml<EquipData>(FileName(Type::eEquip));
  MarkLoaded(Type::eEquip);
  mEquip_->Init();
  mEquip_->init_equipone_uniqueid();
  AddEarlyGrants();  // what was granted before this load
  mAchievement()->InitAchievementData();
  mQuest()->InitQuestData();
  mDailyDeal()->Init();
  mWeeklyDeal()->Init();
  mBattlePass_ = FileUtils::GetXml<BattlePassManager::BattlePassData>(FileName(Type::eBattlePass));
  MarkLoaded(Type::eBattlePass);
  mBattlePass_->InitData();
  mGemFunding()->InitData();
  mShardFunding()->InitData();
  mShopOffer()->Init();
  mVersion();
  mLimitTimeOffer()->Init();
  Mail = &data.mMail;
  Mail->Init();
  mPersonalOffer()->Init();
  SaveExtra()->Init();
  mDailyMissionData_ = FileUtils::GetXml<DailyMissionData>(FileName(Type::eDailyMission));
  MarkLoaded(Type::eDailyMission);
  mDailyMissionData_->Init();
  mRecurringEventData_ = FileUtils::GetXml<RecurringEventData>(FileName(Type::eRecurringEvent));
  MarkLoaded(Type::eRecurringEvent);
  mRecurringEventData_->Init();
  mLocalEventInfo()->InitInfo();
  mEventDealData()->InitDealData();
  mEventDealData()->InitDealReward();
  mEventExchangeData()->OnInitData();
  mShopDailyData()->Init();
}

void LocalSave::InitUserInfo() {
  const int64_t now = Now();
  // Offline the server clock is unknown: its value is no date, so it neither counts days nor becomes
  // the last start (it would make the next start look years away and pay the return reward again).
  const bool known = ServerTimeKnown();
  userInfo = &mSaveData_->userInfo;
  UserInfo& info = *userInfo;
  if (!info.isInit) {
    info.Key = GameConfig::GetMaxKeyStartCount();
    info.TowerTicket = GameConfig::GetTowerMaxTicketCount();
    info.Gold = GameConfig::GetDefaultCoin();
    info.Diamond = GameConfig::GetDefaultDiamond();
    info.KeyTrustCount = GameConfig::GetKeyTrustCount();
    info.LuckyWheelTicket = 0;
    // Set before the first save, so that no saved version of a started save lacks its start time.
    if (known) info.lastLocalLogin = now;
    SetUserInfoInit();
    Modify_DiamondExtraCount(TimeBoxType::BoxChoose_DiamondNormal, 1);
  }
  info.Show_Gold = info.Gold;
  info.Show_Diamond = info.Diamond;
  info.Show_Exp = info.Exp;
  if (!known) return;
  // The log-in itself is stored before anything is granted, and saved at the end of this step: a quit
  // right after a welcome-back reward must never leave the old last start beside the paid reward.
  const int64_t last = info.lastLocalLogin;
  // A last start of 0 was never known (a save begun offline): there is nothing to measure from.
  const bool away = last > 0 && last + kReturnRewardSeconds < now;
  const bool newDay = UtcDay(now) > UtcDay(last);
  info.lastLocalLogin = now;
  if (newDay) ++info.playedDay;
  if (away) DistributeReward("22_1;1_1000;2_50", "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
  if (newDay) Modify_TowerTicket(GameConfig::GetTowerMaxTicketCount(), false);
  info.Refresh();
}

void LocalSave::RefreshAll() {
  if (!userInfo) return;
  userInfo->Refresh();
  mCardData->Refresh();
  mTowerData()->Refresh();
  mChallengeData->Refresh();
  mTimeBox->Refresh();
  mStage()->Refresh();
  mBoxDropCard->Refresh();
  userInfo->Refresh();
}

// ---- The cloud import ----

bool LocalSave::ImportFromCloud(std::unique_ptr<EquipData> equip, std::unique_ptr<HeroData> hero,
                                std::unique_ptr<SaveData> saveData,
                                std::unique_ptr<BattlePassManager::BattlePassData> battlePass,
                                std::unique_ptr<DailyMissionData> dailyMission,
                                std::unique_ptr<LocalEventData> localEvent,
                                std::unique_ptr<RecurringEventData> recurringEvent, bool bStart) {
  engine::Log::Info("ImportFromCloud");
  if (!equip || !hero || !saveData || !battlePass || !dailyMission || !localEvent || !recurringEvent) {
    SdkManager::Bugly_Report("LocalSave", "ImportFromCloud: a record is missing; nothing imported");
    return false;
  }
  // Everything is serialised first: one record that cannot be leaves the whole save as it was.
  std::vector<std::pair<std::string, std::optional<std::string>>> texts = {
      {FileName(Type::eLocal), FileUtils::SerializeObject(*saveData)},
      {FileName(Type::eEquip), FileUtils::SerializeObject(*equip)},
      {FileName(Type::eHero), FileUtils::SerializeObject(*hero)},
      {FileName(Type::eBattlePass), FileUtils::SerializeObject(*battlePass)},
      {FileName(Type::eDailyMission), FileUtils::SerializeObject(*dailyMission)},
      {FileName(Type::eEvent), FileUtils::SerializeObject(*localEvent)},
      {FileName(Type::eRecurringEvent), FileUtils::SerializeObject(*recurringEvent)},
  };
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& [name, json] : texts) {
    if (!json) {
      SdkManager::Bugly_Report("LocalSave", "ImportFromCloud: " + name + " cannot be serialised; nothing imported");
      return false;
    }
    files.emplace_back(name, std::move(*json));
  }
  {
    // No writer pass in between: what it had waiting for these files is older than the import.
    auto lock = writer_->LockFiles();
    if (!SaveFileSet::WriteAll(FileUtils::GetPath(), files)) return false;
    for (Type t : {Type::eLocal, Type::eEquip, Type::eHero, Type::eBattlePass, Type::eDailyMission, Type::eEvent,
                   Type::eRecurringEvent}) {
      writer_->Discard(static_cast<int>(t));
    }
  }
  DropShortcuts();
  mEquip_ = std::move(equip);
  mHero_ = std::move(hero);
  // The main root keeps its place: the design tables hold the mystery-shop chance record inside it.
  *mSaveData_ = std::move(*saveData);
  mBattlePass_ = std::move(battlePass);
  mDailyMissionData_ = std::move(dailyMission);
  mLocalEventData_ = std::move(localEvent);
  mRecurringEventData_ = std::move(recurringEvent);
  for (Type t : {Type::eLocal, Type::eEquip, Type::eHero, Type::eBattlePass, Type::eDailyMission, Type::eEvent,
                 Type::eRecurringEvent}) {
    MarkLoaded(t);
    dirty_[static_cast<int>(t)] = false;  // the files hold the imported roots
  }
  SaveLinks::Get().ShowTip("CLOUD_IMPORTED");
  engine::Log::Info("InitData");
  if (bStart) return true;  // the launcher's own InitData follows
  InitData();
  if (mBattleIn_) mBattleIn_->DeInit();
  BattleIn_In = false;
  SaveLinks::Get().SendNotification("MainUI_UpdateExp");
  SaveLinks::Get().SendNotification("PUB_UI_UPDATE_CURRENCY");
  return true;
}

// ---- Tests ----

void LocalSave::ResetForTest() {
  NetCaches::ResetForTest();  // the queue is the save's record too
  if (!g_instance) return;
  g_instance->writer_->Stop();
  delete g_instance;
  g_instance = nullptr;
}

void LocalSave::SetWriterIdleMsForTest(int32_t ms) { g_idleMs = ms; }
void LocalSave::SetManualWriterForTest(bool manual) { g_manualWriter = manual; }
int32_t LocalSave::WriterPassForTest() {
  SaveDirtyFiles();  // the end of a frame
  return writer_->Pass();
}
