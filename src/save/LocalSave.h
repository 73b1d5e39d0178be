// The player's save: the one object that owns every saved record, loads the record files of the save
// folder, hands the records to the rest of the game and feeds the save writer, the background thread
// that rewrites each changed file. Created on first use and kept for the whole run of the app.
// Records never touch files: their save step marks their file here (DoThreadSave).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "src/save/LoginType.h"
#include "src/save/PersonalOfferDataManager.h"
#include "src/save/StandInClasses.h"
#include "src/tables/models/DropModel.h"

class SaveWriter;
class SelfAttributeData;
class CEquipmentItem;
class CRespItemPacket;
class CRespUserLoginPacket;
enum class EquipType : int32_t;
enum class SendType : int32_t;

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
  enum class NetCacheType : int32_t;
  class NetCacheBase;
  class NetCacheBattleBegin;
  class NetCacheBattleEnd;
  class NetCache;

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
  // Marks a file dirty. Its root is serialised on the main thread at most once per frame (at the end of
  // the frame's late update), however many changes the frame made, or at once when the root was last
  // serialised more than a short interval ago; the text goes to the writer, which writes it later. A
  // root that was never loaded from its file is not saved (its empty stand-in would replace the file).
  void DoThreadSave(EThreadWriteType type);
  // Serialises every dirty root now and hands it to the writer (the per-frame step). A root that fails
  // to serialise stays dirty and is reported.
  void SaveDirtyFiles();
  // Replaces the seven root files and records with the cloud copy, all or nothing: false (and nothing
  // changed, on disk or in memory) when any of them cannot be serialised or written.
  bool ImportFromCloud(std::unique_ptr<EquipData> equip, std::unique_ptr<HeroData> hero,
                       std::unique_ptr<SaveData> saveData, std::unique_ptr<BattlePassManager::BattlePassData> battlePass,
                       std::unique_ptr<DailyMissionData> dailyMission, std::unique_ptr<LocalEventData> localEvent,
                       std::unique_ptr<RecurringEventData> recurringEvent, bool bStart);
  void RefreshAll();
  uint64_t GetServerUserID();
  // The save's clock, server seconds (Utils.GetTimeStamp): every period the save keeps runs on it.
  int64_t Now();
  // Fills the design tables' calls into the save (TableLinks), so that their rules read and change this
  // save once it is open. Start-up runs it with the other installs (InstallGameLinks).
  static void InstallTableLinks();
  // A record's save step: raise the save version when asked, then mark the file. Nothing before the save
  // object exists (records are only built then, never saved).
  static void SaveStep(EThreadWriteType file, bool bumpVersion);
  // The app's quit path calls this: every dirty file is written now and the writer ends. Files marked
  // later are written at once on the calling thread. False when a file could not be written.
  bool FlushAtQuit();
  // Records changed while a OneChange is open make one change: when the outermost one closes, every
  // file they touched is written as one set, on the calling thread, before it returns. After a crash
  // the disk holds all of them or none (a settlement's gold, loot, best stage and cleared battle
  // snapshot: a run is never paid without its snapshot cleared, nor its snapshot cleared unpaid).
  class OneChange {
   public:
    explicit OneChange(LocalSave* save);
    ~OneChange();
    OneChange(const OneChange&) = delete;
    OneChange& operator=(const OneChange&) = delete;

   private:
    LocalSave* save_;
  };
  // Whether a file's latest content is still waiting to be written.
  bool IsDirty(EThreadWriteType type) const;
  // Writes a file's content now on the calling thread, superseding what was pending for it.
  bool WriteFileNow(EThreadWriteType type, const std::string& path, const std::string& json);
  // Hands a file's content to the writer as a save of that file would (after quitting: written at once).
  // False only when it was written at once and failed.
  bool QueueFileText(EThreadWriteType type, std::string path, std::string json);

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

  // ---- Wallet, level and account ----
  // Amounts are signed: negative spends. Callers check what a spend costs first; only Use_Gold and
  // TrustCount_Use refuse a short balance. updateui: the shown value follows at once (else a reward
  // animation releases it). Every change saves the account record.
  static constexpr const char* CurrencyConst = "Currency";
  int64_t GetGold();
  int64_t GetDiamond();
  int32_t GetKey();
  int32_t GetTowerTicket();
  int32_t GetLuckyWheelTicket();
  int64_t GetResource();
  int32_t GetRebornCount();
  int32_t GetScore();
  int64_t GetExp();
  int64_t GetShowDiamond();
  int64_t GetShowExp();
  int32_t GetMainLevel();
  UserInfo* GetUserInfo() { return userInfo; }
  bool GetUserLoginSDK();
  LoginType GetLoginType();
  bool GetUserInfoInit();
  bool GetDiamondBoxGuide();
  int64_t GetKeyTime() const { return mCurrencyKeyTime; }
  void SaveUserInfo(bool updateui);
  void Modify_Gold(int64_t change, bool updateui, const std::string& context);
  void Modify_Diamond(int64_t change, bool updateui, const std::string& context);
  // Energy keys. over lets a grant pass the maximum; without it the count stops at the maximum. A spend
  // that takes a full count below the maximum starts the regeneration clock.
  void Modify_Key(int64_t change, bool over);
  // The energy regeneration step, run each frame by the currency bar: while below the maximum, every whole
  // period since the key time adds a key (up to the maximum) and moves the key time on by whole periods.
  // Measured on the same clock that starts the period. Seconds to the next key; -1 at the maximum.
  int64_t KeyRecoverUpdate();
  void Modify_TowerTicket(int32_t count, bool over);
  void Modify_LuckyWheelTicket(int32_t change, const std::string& message);
  void Modify_RebornCount(int32_t change);
  void Modify_Resource(int64_t change, bool updateui);
  void Modify_Exp(int64_t change, bool updateui);
  void Modify_ShowGold(int64_t ignored);
  void Modify_ShowDiamond(int64_t ignored);
  void Modify_ShowExp(int64_t amount);
  void Modify_ShowKey(int64_t ignored, bool ignoredToo);
  void Set_Gold(int64_t value, bool updateui);
  bool Use_Gold(int64_t amount);
  void UserInfo_SetGold(int32_t value);
  void UserInfo_SetDiamond(int32_t value);
  void UserInfo_SetKey(int32_t value);
  // The wallet of the server's log-in answer.
  void UserInfo_Set(int32_t gold, int32_t diamond, int32_t exp, int32_t key, int32_t level, int32_t normalExtra,
                    int32_t largeExtra);
  void UserInfo_SetBestScore(int32_t score);
  void UserInfo_SetRebornCount(int32_t value);
  void UserInfo_SetAdKeyCount(int32_t value);
  void TrustCount_Refresh();
  bool TrustCount_Use(int32_t amount);
  bool IsKeyMax();
  void UserInfo_SetKeyTime(int64_t time);
  // Moves the key time only forward.
  void SetKeyTime(int64_t time);
  int32_t GetExpByLevel(int32_t level);
  bool GetCanLevelUp();
  bool CheckCanLevelUp(int32_t gain);
  void LevelUp();
  void SetLevel(int32_t level);
  void SetExp(int32_t exp);
  std::string GetUserID();
  std::string GetUserName();
  void SetUserID(LoginType type, const std::string& id, const std::string& name);
  void SetUserName(const std::string& name);
  void SetUserName_Temp(const std::string& name);
  void SetUserTemp(const std::string& id, const std::string& name);
  void RefreshUserIDFromTemp();
  void SetUserLoginSDK(bool value);
  void SetServerUserID(uint64_t id);
  // The analytics account id: "0" and the decimal low 40 bits of the server user id.
  std::string GetServerUserIDSub();
  int64_t GetNetID();
  void UpdateNetID();
  void SetUserInfoInit();
  void SetDiamondBoxGuide();

  // ---- Reward granting ----
  // Reward texts ("type,id,count") or ready triples: random and composite rewards expanded into concrete
  // ones, equal rewards merged by kind and id, then granted when addData (context names the source).
  // The caller's triples are never changed. Returns the concrete list for the reward pop-up.
  std::vector<DropModel::DropData> GetDropFromString(const std::vector<std::string>& values, bool addData,
                                                     const std::string& context);
  std::vector<DropModel::DropData> GetDropFromString(const std::vector<DropModel::DropData>& list, bool addData,
                                                     const std::string& context);
  // Grants without expansion: stackable items and the plain currencies; anything else is skipped.
  void AddProps(const std::vector<DropModel::DropData>& list);
  void AddProp(const DropModel::DropData& data);
  void AddProp(const CEquipmentItem& item);
  // One currency text "type,id,count" or "type,id,min,max,weight".
  void Modify_drop(const std::string& text);
  void Modify_drops(const std::vector<std::string>& texts);
  // A push-message reward "id_count;id_count..." granted and shown with its texts. A bad part is reported
  // and ends the grant there (the parts before it stay granted, nothing is shown).
  void DistributeReward(const std::string& rewards, const std::string& descId, const std::string& titleId);
  void AddEquipByQuality(int32_t quality);
  void AddMaterial(int32_t id, int32_t count);
  EquipOne GetNewEquipByID(int32_t id, int32_t count);
  // Rolls a drop for the chest-opening window; grants nothing.
  void ExcuteModeChest(int32_t dropId);

  // ---- Chapter and stage progress ----
  int32_t Stage_GetCurrentChapter();
  void Stage_SetStage(int32_t chapter);
  bool Stage_GetFirstIn();
  void Stage_SetFirstIn();
  void Stage_InitNextID(int32_t id);
  int32_t Stage_GetNextID();
  void Stage_GetNextEnd();
  bool CanUnlockNextChapter();
  void CheckUnlockNewChapter();
  void UnlockNextChapter();
  void Stage_CheckUnlockNext(int32_t roomId);
  int32_t Challenge_GetID();
  int32_t Challenge_GetPassCount();
  bool Challenge_IsFirstIn();
  void Challenge_SetFirstIn();
  void ChallengeSucceed();
  std::vector<ActiveOne>* GetActives();
  int32_t GetActiveCount(int32_t index);

  // ---- Heroes, equipment and talent cards ----
  int32_t GetHeroID();
  HeroOne* GetHero();
  HeroOne* GetTestHero();
  HeroOne* GetHeroByID(int32_t heroId);
  int32_t GetCanUpgradeHeroCount();
  int32_t GetUnlockedHeroCount();
  std::vector<std::string> GetAttributeAlls();
  void BuyHero(int32_t heroId);
  void UpgradeHero(int32_t heroId);
  void AscendHero(int32_t heroId);
  EquipData* GetEquips() { return mEquip_.get(); }
  EquipOne* GetEquipByUniqueID(const std::string& uniqueid);
  EquipOne* GetPropByID(int32_t id);
  // The stack, or an unsaved placeholder of level 1 and count 0.
  EquipOne GetPropShowByID(int32_t id);
  int32_t GetSoulCount();
  std::vector<EquipOne*> GetHaveEquips(bool havewear);
  std::vector<EquipOne*> GetLowRarityEquip(bool havewear);
  std::vector<EquipOne*> GetProps(EquipType type, bool havewear);
  std::vector<EquipOne*> GetAllMaterials();
  void Equip_Remove(const std::string& uniqueid);
  void EquipWear(const EquipOne& one, int32_t index);
  void EquipUnwear(const std::string& uniqueid);
  void EquipLevelUp(const EquipOne& one);
  void UpdateEquip(int32_t position, const std::string& uniqueid, const EquipOne& one);
  void Equip_Set(const std::vector<CEquipmentItem>& list);
  void SetEquips(const CRespItemPacket* packet);
  void Equip_Add(const std::vector<CEquipmentItem>& items);
  int32_t Equip_GetCanWearCount();
  int32_t Equip_GetCanUpCount();
  int32_t Equip_GetNewCount();
  bool Equip_GetRefresh();
  void Equip_SetRefresh();
  engine::Event<>::Token Equip_AddUpdateAction(std::function<void()> action);
  void Equip_RemoveUpdateAction(engine::Event<>::Token token);
  int32_t Equip_can_combine_count();
  bool Equip_can_combine(const EquipOne& one);
  bool Equip_can_drop_equipexp(int32_t id);
  int32_t Equip_GetPositionCount(int32_t position);
  // The slot a piece goes to: a one-slot position's slot (occupied or not); for pets the first free pet
  // slot. False (slot -1) when none.
  bool Equip_GetCanWearIndex(const EquipOne& one, int32_t& index);
  // False when another slot of the position wears a piece of the same family (equipment id / 100).
  bool Equip_GetCanWear(const EquipOne& one, int32_t index);
  bool Equip_GetIsEmpty(const EquipOne& one);
  std::vector<int32_t> Equip_GetCanWears(int32_t position);
  bool Equip_is_same_Class(const EquipOne& one);
  bool Equip_Weapon_SameClass(const std::string& uniqueid);
  std::optional<std::string> Equip_GetWeaponUniqueID();
  int32_t Equip_GetWeapon();
  int32_t Equip_GetCloth();
  int32_t Equip_GetPet(int32_t index);
  bool Equip_GetHaveEquips();
  void Equip_Attribute2(SelfAttributeData& attribute);
  std::vector<int32_t> Equip_GetSkills();
  std::vector<EquipOne*> Equip_get_equip_babies();
  bool GetEquipGuide_mustdrop();
  std::string EquipAchieve_GetNewEquipString(int32_t position, int32_t quality);
  int32_t EquipAchieve_GetNewEquipLocal(int32_t position, int32_t quality);
  void EquipAchieve_GetNewEquip(int32_t position, int32_t quality);
  // Talent cards.
  void Card_Set(const std::vector<CEquipmentItem>& list);
  CardOne* AddCard(int32_t cardId, int32_t count);
  std::map<int32_t, CardOne>* GetCards();
  std::vector<CardOne*> GetCardsList();
  CardOne* GetCardByID(int32_t cardId);
  bool Card_Have(int32_t cardId);
  bool GetNoCard();
  bool GetCardMaxLevel(int32_t cardId);
  int32_t GetCardsCount();
  std::vector<CardOne*> GetWearCards();
  bool Card_GetAllMax();
  void DropCard_Init(int32_t count);
  DropModel::DropData GetDropCardRandom();
  DropModel::DropData Card_GetRandomOnly();
  void GetCardSucceed();
  CardOne* Card_GetRandom();
  CardOne* Card_ReceiveCard(const DropModel::DropData& data);
  int32_t Card_GetRandomGold();
  int32_t Card_GetNeedLevel();
  int32_t Card_GetLevel();
  int32_t Card_GetRandomCount();
  static constexpr int32_t Card_GetHarvestID() { return 108; }
  int32_t Card_GetHarvestLevel();
  bool Card_GetHarvestAvailable();
  int32_t Card_GetHarvestGold();
  int32_t Card_GetHarvestExp();
  DropModel::DropData GetDropEquipRandom();

  // ---- Timed chests, counters and scripted drops ----
  int64_t GetTimeBoxTime(TimeBoxType type);
  // 0 means now.
  void SetTimeBoxTime(TimeBoxType type, int64_t time);
  int32_t GetTimeBoxCount(TimeBoxType type);
  void UsserInfo_SetTimeBoxCount(TimeBoxType type, int32_t count);
  // A spend from a full chest starts its refill period now.
  void Modify_TimeBoxCount(TimeBoxType type, int32_t change, bool over);
  bool IsTimeBoxMax(TimeBoxType type);
  void Modify_DiamondExtraCount(TimeBoxType type, int32_t change);
  void SetDiamondExtraCount(TimeBoxType type, int32_t count);
  int32_t GetDiamondExtraCount(TimeBoxType type);
  int32_t GetDiamondBoxFreeCount(TimeBoxType type);
  // Large chest openings left to the next guaranteed drop, 10 down to 1.
  int32_t GetGuaranteeDrawLeft();
  void SetGuaranteeChestReward(int32_t change, bool save);
  bool isGuaranteeChestReward();
  void BattleAd_Set(int32_t count);
  void BattleAd_Use();
  int32_t BattleAd_Get();
  bool BattleAd_CanShow();
  bool IsAdFree() const { return false; }

  // ---- Log-in with the game server ----
  // Signs in the platform account, then sends the log-in request (its answer is not read here).
  void DoLogin_Start(std::function<void()> callback);
  void DoLogin(SendType type, std::function<void()> callback);
  // Signs in the platform account as the pending account and asks the server who it is: the callback
  // gets (true, none) for the stored account, (false, the answer) for another. An attempt the server
  // does not answer ends without a call.
  void TryLogin(std::function<void(bool same, std::shared_ptr<CRespUserLoginPacket> answer)> callback);
  void TryLoginServer(std::function<void(bool same, std::shared_ptr<CRespUserLoginPacket> answer)> callback);
  // Applies a log-in answer to the save (wallet, counters, progress, bag, talent cards), then calls back.
  void DoLoginCallBack(const CRespUserLoginPacket* answer, std::function<void()> callback);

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
  bool ServerTimeKnown();
  // Grants one concrete reward (type and id decide what it is).
  void GrantOne(const DropModel::DropData& data, const std::string& context);
  std::vector<DropModel::DropData> Expand(const std::vector<DropModel::DropData>& input, bool textForm);
  HeroData& Heroes();
  EquipData& Bag();
  // The roster's and the bag's records made before the start-up load (by a grant then) join the loaded ones.
  void AddEarlyGrants();
  void DropShortcuts();
  template <class T>
  T* Cached(T*& slot, T* target, void (*init)(T&) = nullptr);

  std::unique_ptr<SaveData> mSaveData_;
  std::unique_ptr<LocalEventData> mLocalEventData_;
  std::unique_ptr<HeroData> mHero_;
  std::unique_ptr<EquipData> mEquip_;
  // What the roster and the bag were given before the start-up load read them; added by InitData.
  std::unique_ptr<HeroData> earlyHero_;
  std::unique_ptr<EquipData> earlyEquip_;
  std::unique_ptr<BattlePassManager::BattlePassData> mBattlePass_;
  std::unique_ptr<DailyMissionData> mDailyMissionData_;
  std::unique_ptr<RecurringEventData> mRecurringEventData_;
  std::unique_ptr<BattleInBase> mBattleIn_;
  std::unique_ptr<SaveWriter> writer_;
  bool quit_ = false;
  // Per file (main thread): changed since its last serialisation; its root was read from its file (or
  // imported); when it was last serialised (steady milliseconds); whether its failure was reported.
  std::array<bool, kWriteTypeCount> dirty_{};
  std::array<bool, kWriteTypeCount> loaded_{};
  std::array<int64_t, kWriteTypeCount> serialisedAtMs_{};
  std::array<bool, kWriteTypeCount> failureReported_{};
  int frameHook_ = 0;
  int32_t changeDepth_ = 0;  // open OneChange scopes: saves only mark their files dirty meanwhile
  // Serialises one root and marks the writer; false when it could not be serialised.
  bool SaveFile(EThreadWriteType type);
  // Serialises one root into *path and *json (reporting a failure); false when it could not be.
  bool TakeFile(EThreadWriteType type, std::string* path, std::string* json);
  // Writes every dirty root as one set (the end of the outermost OneChange).
  void WriteChange();
  // Records that a root was read from its file (only when the save cipher is usable).
  void MarkLoaded(EThreadWriteType type);

  struct Shortcuts;
  std::unique_ptr<Shortcuts> shortcuts_;
};
