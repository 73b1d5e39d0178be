// What the design tables ask of the subsystems built on top of them: the save, the running battle, the
// file utilities, the localization service, the battle entities, the shop, events and online services,
// and the reward windows. Each of those fills its entries when it starts; until then an entry is empty
// and the tables use the neutral answer written beside it. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"

class EntityBase;

struct TableServices {
  // --- Save ---
  // LocalSave.GetMainLevel: the account level. Empty: 0.
  static inline std::function<int32_t()> GetMainLevel;
  // LocalSave.GetExp: the saved account experience. Empty: 0.
  static inline std::function<int64_t()> GetExp;
  // LocalSave.mBattlePass.passUnlocked. Empty: false.
  static inline std::function<bool()> BattlePassUnlocked;
  // LocalSave.SaveExtra.overopencount. Empty: 0.
  static inline std::function<int32_t()> OverOpenCount;
  // Reads LocalSave.Instance, which creates the save (and loads its files) the first time; the
  // mystery-shop model does this while the tables are built. Empty: nothing.
  static inline std::function<void()> OpenSave;
  // LocalSave.Stage_GetCurrentChapter: the saved main chapter. Empty: 1.
  static inline std::function<int32_t()> Stage_GetCurrentChapter;
  // LocalSave.mStage.TotalStageCleared: stages cleared over all chapters. Empty: 0.
  static inline std::function<int32_t()> TotalStageCleared;
  // LocalSave.GetServerUserID: the backend user id, 0 before any log-in. Empty: 0.
  static inline std::function<uint64_t()> GetServerUserID;
  // The epic-chest counter of the account record (GuaranteeChestReward). Empty: 0.
  static inline std::function<int32_t()> GuaranteeChestReward;
  // LocalSave.SetGuaranteeChestReward(count, needSave): adds to that counter, marks the record when
  // needSave. Empty: nothing.
  static inline std::function<void(int32_t count, bool needSave)> SetGuaranteeChestReward;
  // LocalPrefsEncrypt.HasKey / SetInt: the enciphered preferences. Empty: every key is there, nothing kept.
  static inline std::function<bool(const std::string& key)> PrefsHasKey;
  static inline std::function<void(const std::string& key, int32_t value)> PrefsSetInt;
  // LocalSave.ShopOfferData.isPackPurchased(id). Empty: false.
  static inline std::function<bool(int32_t shopId)> isPackPurchased;
  // LocalSave.GetDropFromString(values, addData, context): each reward text expanded into concrete
  // rewards, granted when addData (context names the source for analytics). Empty: the texts parsed as
  // they stand, nothing granted.
  static inline std::function<std::vector<DropModel::DropData>(const std::vector<std::string>& values, bool addData,
                                                               const std::string& context)>
      GetDropFromString;
  // GetDropFromString when there, else the texts parsed as they stand.
  static std::vector<DropModel::DropData> ExpandRewards(const std::vector<std::string>& values, bool addData, const std::string& context) {
    if (GetDropFromString) return GetDropFromString(values, addData, context);
    return DropModel::GetDropDatas(values);
  }
  // LocalSave.mGiftCode.SaveUsedGiftCode(code): records a redeemed code. Empty: nothing.
  static inline std::function<void(const std::string& code)> SaveUsedGiftCode;
  // The save's mystery-shop chance record (LocalSave.SaveData.mMysticShopData): its chapter and its chance
  // in 1/10000, and its refresh (raises the save version, marks the main file). Empty: the chance lives in
  // memory for the run only.
  struct MysticShopRecord {
    int32_t* stage = nullptr;
    int32_t* rate = nullptr;
    std::function<void()> Refresh;
  };
  static inline std::function<MysticShopRecord()> MysticShopData;

  // --- File utilities ---
  // FileUtils.GetConfig(name): the deciphered text of a downloaded file below "data/config". Empty: "".
  static inline std::function<std::string(const std::string& name)> GetConfig;

  // --- The running battle (empty outside a battle) ---
  // BattleModuleData.mMode, the game mode of the run. Empty: 0.
  static inline std::function<int32_t()> BattleMode;
  // BattleModuleData.dailyID. Empty: 0.
  static inline std::function<int32_t()> BattleDailyID;
  // BattleModuleData.Level_CurrentChapter, the chapter of the run played or prepared. Empty: 1.
  static inline std::function<int32_t()> BattleCurrentChapter;
  // BattleModuleData.layer, rooms reached in the run. Empty: 0.
  static inline std::function<int32_t()> BattleLayer;
  // BattleModuleData.activeid, the activity of a run outside the chapter campaign. Empty: 0.
  static inline std::function<int32_t()> BattleActiveID;
  // BattleModuleData.mRebornCount, the revives the run still has. Empty: all of them.
  static inline std::function<int32_t()> BattleRebornLeft;
  // BattleModuleData.DailyMissionStat.TrapHitRatio of the running daily battle. Empty: 0.
  static inline std::function<int32_t()> DailyTrapHitRatio;
  // Whether a battle runs with its room generator (ReleaseManager.Mode.RoomGenerate exists). Empty: false.
  static inline std::function<bool()> HasRoomGenerator;
  // RoomGenerateBase.GetCurrentRoomID of the running room generator; 0 for no room. Empty: 0.
  static inline std::function<int32_t()> CurrentRoomID;
  // GameModeBase.GetMapAttributes / GetMapStandardDefence of the running mode. Empty: none, 0.
  static inline std::function<std::vector<std::string>()> MapAttributes;
  static inline std::function<int64_t()> MapStandardDefence;

  // --- Localization ---
  // LanguageManager.GetLanguageByTID(tid) with no arguments. Empty: "".
  static inline std::function<std::string(const std::string& tid)> GetLanguageByTID;

  // --- Battle entities and heroes ---
  // EntityData.ExcuteAttributes of the entity's m_EntityData. Empty: nothing happens.
  static inline std::function<void(EntityBase& entity, const std::string& name, int64_t value)> ExcuteAttributes;
  // LayerManager.GetBullet(bulletLayer): the physics layer of a bullet layer group (0 all, 1 only out,
  // 2 none). Empty: the group number itself.
  static inline std::function<int32_t(int32_t bulletLayer)> GetBulletLayer;
  // SelfAttributeData.GetUpPercent(position) of the player's current attribute set. Empty: 0.
  static inline std::function<float(int32_t position)> GetUpPercent;

  // --- Shop, events, windows ---
  // PersonalOfferDataManager.PersonalOfferData.TriggerPersonalOffer(condition). Empty: nothing.
  static inline std::function<void(int32_t triggerCondition)> TriggerPersonalOffer;
  // RecurringEventData.CurrentDay and Score of the saved recurring season. Empty: 0.
  static inline std::function<int32_t()> RecurringCurrentDay;
  static inline std::function<int32_t()> RecurringScore;
  // WindowUI.ShowRewardSimple(list): the simple reward pop-up. Empty: nothing.
  static inline std::function<void(const std::vector<DropModel::DropData>& rewards)> ShowRewardSimple;

  // --- Online services ---
  // The backend's answer to a title-data request: the documents by key, or the failure.
  struct TitleDataAnswer {
    bool failed = false;      // the backend reported an error
    std::string error;        // its report
    bool hasData = false;     // the answer carried a data map
    std::map<std::string, std::string> data;
  };
  // PlayFabManager: asks the backend for all title data and hands the answer to the callback. Empty:
  // nothing is asked.
  static inline std::function<void(std::function<void(const TitleDataAnswer&)> onAnswer)> RequestTitleData;

  // --- Draws ---
  // The game's shared random source (the core installs it at start; tests script it): a whole number in
  // [min, max) with min < max, and a float in [0, 1]. Empty: the engine's generator.
  static inline std::function<int32_t(int32_t min, int32_t max)> RandomRange;
  static inline std::function<float()> RandomValue;

  // Every entry back to empty (tests start each case from nothing).
  static void Reset() {
    GetMainLevel = nullptr;
    GetDropFromString = nullptr;
    GetExp = nullptr;
    BattlePassUnlocked = nullptr;
    OverOpenCount = nullptr;
    OpenSave = nullptr;
    Stage_GetCurrentChapter = nullptr;
    TotalStageCleared = nullptr;
    GetServerUserID = nullptr;
    GuaranteeChestReward = nullptr;
    SetGuaranteeChestReward = nullptr;
    PrefsHasKey = nullptr;
    PrefsSetInt = nullptr;
    isPackPurchased = nullptr;
    SaveUsedGiftCode = nullptr;
    MysticShopData = nullptr;
    GetConfig = nullptr;
    BattleMode = nullptr;
    BattleDailyID = nullptr;
    BattleCurrentChapter = nullptr;
    BattleLayer = nullptr;
    BattleActiveID = nullptr;
    BattleRebornLeft = nullptr;
    DailyTrapHitRatio = nullptr;
    HasRoomGenerator = nullptr;
    CurrentRoomID = nullptr;
    MapAttributes = nullptr;
    MapStandardDefence = nullptr;
    GetLanguageByTID = nullptr;
    ExcuteAttributes = nullptr;
    GetBulletLayer = nullptr;
    GetUpPercent = nullptr;
    TriggerPersonalOffer = nullptr;
    RecurringCurrentDay = nullptr;
    RecurringScore = nullptr;
    ShowRewardSimple = nullptr;
    RequestTitleData = nullptr;
    RandomRange = nullptr;
    RandomValue = nullptr;
  }
};
