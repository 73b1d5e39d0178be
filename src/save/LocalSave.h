// The player's save: the one object that owns every saved record, loads the record files of the save
// folder, hands the records to the rest of the game and feeds the save writer, the background thread
// that rewrites each changed file. Created on first use and kept for the whole run of the app.
// Records never touch files: their save step marks their file here (DoThreadSave).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "src/save/StandInClasses.h"

class SaveWriter;

class LocalSave {
 public:
  // The save writer's dirty flags, one per file; the values are fixed.
  enum class EThreadWriteType : int32_t {
    eBattle = 0,  // "{id}-battle.txt", the resume-battle snapshot
    eHero = 1,    // "localhero.txt"
    eEquip = 2,   // "localequip.txt"
    eNet = 3,     // "{id}-netcache.txt", the unsent-request queue
    eLocal = 4,   // "localsave.txt"
    eBattlePass = 5,
    eDailyMission = 6,
    eEvent = 7,  // "localevent.txt"
    eRecurringEvent = 8,
  };
  static constexpr int32_t kWriteTypeCount = 9;

  // Saved records (each in its LocalSave_*.h family header).
  class SaveData;
  class LocalEventData;
  class UserInfo;
  class VersionData;
  class Stage;
  class BoxChapterData;
  class BoxChapterOne;
  class TowerData;
  class ChallengeData;
  class ActiveData;
  class ActiveOne;
  enum class TimeBoxType : int32_t;
  class TimeBoxData;
  class TimeBoxOne;
  class LocalSaveExtra;
  class FakeStageDrop;
  class BoxDropEquip;
  class PurchaseData;
  class ShopLocal;
  class CardData;
  class CardOne;
  class DropCard;
  class FakeCardCost;
  class HeroData;
  class HeroOne;
  class EquipData;
  class EquipOne;
  class BattleInBase;
  class HarvestData;
  class HarvestFastData;
  class DailyDealData;
  class WeeklyDealData;
  class ShopOfferData;
  class LimitTimeOfferData;
  class GuideData;
  class GiftCodeLocalData;
  class SocialLinkReward;
  class DailyLoginRewardData;

  // The single save object, created and loaded on first use.
  static LocalSave* Instance();
  // The object when it exists; never creates it (record save steps use it).
  static LocalSave* InstanceIfExists();

  static constexpr int32_t EquipCount = 6;  // wear slots
  static const std::map<int32_t, engine::Color> QualityColors;
  static const std::map<int32_t, int32_t> EquipPositions;  // wear slot -> equipment position
  static engine::Event<> CardUpdateEvent;
  static engine::Event<int64_t, int64_t> GoldUpdateEvent;  // gold after the change, the change
  engine::Event<> OnMaxLevelUpdate;

  ~LocalSave();
  LocalSave(const LocalSave&) = delete;
  LocalSave& operator=(const LocalSave&) = delete;

  // The start-up load: the remaining files and every record's start step, in a fixed order.
  void InitData();
  // Marks a file dirty: the file's root is serialised now, on the calling thread (the main thread, where
  // every record changes), and the text goes to the writer, which writes it later.
  void DoThreadSave(EThreadWriteType type);
  // Replaces the seven root files and records with the cloud copy, all or nothing: false (and nothing
  // changed, on disk or in memory) when any of them cannot be serialised or written.
  bool ImportFromCloud(std::unique_ptr<EquipData> equip, std::unique_ptr<HeroData> hero,
                       std::unique_ptr<SaveData> saveData, std::unique_ptr<BattlePassManager::BattlePassData> battlePass,
                       std::unique_ptr<DailyMissionData> dailyMission, std::unique_ptr<LocalEventData> localEvent,
                       std::unique_ptr<RecurringEventData> recurringEvent, bool bStart);
  void RefreshAll();
  uint64_t GetServerUserID();
  // A record's save step: raise the save version when asked, then mark the file. Nothing before the save
  // object exists (records are only built then, never saved).
  static void SaveStep(EThreadWriteType file, bool bumpVersion);
  // The app's quit path calls this: every dirty file is written now and the writer ends. Files marked
  // later are written at once on the calling thread. False when a file could not be written.
  bool FlushAtQuit();
  // Whether a file's latest content is still waiting to be written.
  bool IsDirty(EThreadWriteType type) const;
  // Writes a file's content now on the calling thread, superseding what was pending for it.
  bool WriteFileNow(EThreadWriteType type, const std::string& path, const std::string& json);

  // Roots (setters are private: the load and the cloud import replace them).
  SaveData* mSaveData() { return mSaveData_.get(); }
  LocalEventData* mLocalEventData() { return mLocalEventData_.get(); }
  HeroData* mHero() { return mHero_.get(); }
  EquipData* mEquip() { return mEquip_.get(); }
  BattlePassManager::BattlePassData* mBattlePass() { return mBattlePass_.get(); }
  DailyMissionData* mDailyMissionData() { return mDailyMissionData_.get(); }
  RecurringEventData* mRecurringEventData() { return mRecurringEventData_.get(); }

  // Direct references into mSaveData, set by the start-up load.
  UserInfo* userInfo = nullptr;
  CardData* mCardData = nullptr;
  ActiveData* mActiveData = nullptr;
  ChallengeData* mChallengeData = nullptr;
  TimeBoxData* mTimeBox = nullptr;
  DropCard* mBoxDropCard = nullptr;
  MailManager::LocalMail* Mail = nullptr;
  // Held in memory only: no file holds it, so its sequence restarts with every start of the app.
  std::unique_ptr<BoxDropEquip> mBoxDropEquip;
  // Start of the energy regeneration period, server seconds; mirrors the preference "Currency_Key_Time".
  int64_t mCurrencyKeyTime = 0;

  // Shortcuts into the roots, cached on first read (the marked ones run their record's Init once then).
  TowerData* mTowerData();
  LocalSaveExtra* SaveExtra();
  Stage* mStage();
  BoxChapterData* mBoxChapter();
  DailyLoginRewardData* mDailyLoginReward();
  FakeStageDrop* mFakeStageDrop();
  FakeCardCost* mFakeCardCost();
  GuideData* mGuideData();
  HarvestData* mHarvest();          // Init
  HarvestFastData* mHarvestFast();  // Init
  VersionData* mVersion();          // Init
  GiftCodeLocalData* mGiftCode();
  PurchaseData* mPurchase();
  ShopLocal* mShop();  // Init
  AchievementManager::AchievementData* mAchievement();
  QuestManager::QuestData* mQuest();
  SocialLinkReward* mSocialLinkReward();
  DailyDealData* mDailyDeal();
  WeeklyDealData* mWeeklyDeal();
  ShopOfferData* mShopOffer();
  LimitTimeOfferData* mLimitTimeOffer();
  GrowthFundingManager::GemFundingData* mGemFunding();
  GrowthFundingManager::ShardFundingData* mShardFunding();
  ShopDailyData* mShopDailyData();
  PersonalOfferDataManager::PersonalOfferData* mPersonalOffer();
  EndlessData* mEndlessData();
  LocalEventManager::LocalEventInfo* mLocalEventInfo();
  LocalEventManager::EventDealData* mEventDealData();
  LocalEventManager::EventDailyLoginData* mEventDailyLoginData();
  LocalEventManager::EventExchangeData* mEventExchangeData();

  // ---- Start-up account steps (the wallet rules they use) ----
  void SaveUserInfo(bool updateui);
  void SetUserInfoInit();
  void Modify_TowerTicket(int32_t count, bool over);
  void Modify_TimeBoxCount(TimeBoxType type, int32_t change, bool over);
  void Modify_DiamondExtraCount(TimeBoxType type, int32_t change);

  // ---- Resume-battle snapshot ----
  BattleInBase* BattleIn() { return mBattleIn_.get(); }
  bool BattleIn_In = false;     // a resumable run was found at start and no run has begun since
  int32_t BattleIn_Mode = 0;    // the game mode of the snapshot's run
  void BattleIn_CheckInit();
  bool BattleIn_GetIn();
  void BattleIn_Check();
  void BattleIn_Init();
  void BattleIn_InGame();
  void BattleIn_Restore();
  void BattleIn_DeInit();
  void BattleIn_UpdateIn();
  void BattleIn_SetHaveBattle(bool value);
  void BattleIn_UpdateGoldTurn();
  void BattleIn_UpdateTowerChooseSkill();
  void BattleIn_UpdateFirstMagician();
  void BattleIn_UpdateExp(float exp);
  void BattleIn_UpdateLevel(int32_t level);
  void BattleIn_UpdateGold(float gold);
  void BattleIn_UpdateHP(int64_t hp);
  void BattleIn_UpdateMP(float mp);
  void BattleIn_UpdateRoomID(int32_t roomId);
  void BattleIn_UpdateResourcesID(int32_t resourcesId);
  void BattleIn_UpdateTmxID(const std::string& tmxId);
  void BattleIn_UpdateStage();
  void BattleIn_UpdateSelectableSkills(int32_t type, const std::vector<int32_t>& list);
  void BattleIn_UpdateTowerSelectableSkills(const std::vector<int32_t>& list);
  void BattleIn_UpdateFirstMagicianSkill(int32_t skill);
  void BattleIn_UpdateFirstShop(const std::vector<bool>& list);
  void BattleIn_UpdateSkill(int32_t skillId);
  void BattleIn_UpdateGood(int32_t goodId);
  void BattleIn_UpdateLearnSkill(int32_t skillId);
  void BattleIn_UpdatePotions(int32_t shopItemId);
  void BattleIn_AddEquip(const EquipOne& equip);
  void BattleIn_AddRebornSkill();
  void BattleIn_AddRebornUI();
  void BattleIn_SetFragmentLimit(int32_t limit);
  void BattleIn_SetArtifactLimit(int32_t limit);
  void BattleIn_SetEquipLimit(int32_t limit);
  void BattleIn_SetScrollLimit(int32_t limit);
  void BattleIn_SetSoulLimit(int32_t limit);
  int64_t BattleIn_GetHP();
  float BattleIn_GetMP();
  float BattleIn_GetExp();
  float BattleIn_GetGold();
  int32_t BattleIn_GetLevel();
  int32_t BattleIn_GetRoomID();
  int32_t BattleIn_GetResourcesID();
  std::string BattleIn_GetTmxID();
  std::optional<std::vector<int32_t>> BattleIn_GetSelectableSkills();
  std::optional<std::vector<int32_t>> BattleIn_GetTowerSelectableSkills();
  int32_t BattleIn_GetLevelUpType();
  int32_t BattleIn_GetFirstMagicianSkill();
  std::vector<bool> BattleIn_GetFirstShop();
  std::optional<std::vector<int32_t>> BattleIn_GetPotions();
  int32_t BattleIn_GetRebornSkill();
  int32_t BattleIn_GetRebornUI();
  bool BattleIn_GetGoldTurn();
  bool BattleIn_GetTowerChooseSkill();
  bool BattleIn_GetFirstMagician();
  int32_t BattleIn_GetFragmentLimit();
  int32_t BattleIn_GetArtifactLimit();
  int32_t BattleIn_GetEquipLimit();

  // ---- Tests ----
  // Ends the current object without writing what is waiting (as a crash would) so that the next
  // Instance() loads anew.
  static void ResetForTest();
  // The writer's idle sleep for objects created from now on (2000 ms in the game).
  static void SetWriterIdleMsForTest(int32_t ms);
  // Runs the writer by hand: objects created from now on start no thread; WriterPassForTest writes one file.
  static void SetManualWriterForTest(bool manual);
  int32_t WriterPassForTest();

 private:
  LocalSave();
  void LoadMainFiles();
  void InitUserInfo();
  // Loads the snapshot of the current player, clearing one that is not a run of theirs.
  void BattleIn_Load();
  void DropShortcuts();
  template <class T>
  T* Cached(T*& slot, T* target, void (*init)(T&) = nullptr);

  std::unique_ptr<SaveData> mSaveData_;
  std::unique_ptr<LocalEventData> mLocalEventData_;
  std::unique_ptr<HeroData> mHero_;
  std::unique_ptr<EquipData> mEquip_;
  std::unique_ptr<BattlePassManager::BattlePassData> mBattlePass_;
  std::unique_ptr<DailyMissionData> mDailyMissionData_;
  std::unique_ptr<RecurringEventData> mRecurringEventData_;
  std::unique_ptr<BattleInBase> mBattleIn_;
  std::unique_ptr<SaveWriter> writer_;
  bool quit_ = false;

  struct Shortcuts;
  std::unique_ptr<Shortcuts> shortcuts_;
};
