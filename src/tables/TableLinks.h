// What the design tables ask of the libraries built on top of them: the save, the running battle, the
// localization service, the battle entities, the shop, events and online services, and the reward
// windows. Every member holds its neutral answer (written beside it) until its provider's install fills
// it at start-up (the save: LocalSave::InstallTableLinks; the hub: InstallHubLinks). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"

class EntityBase;

struct TableLinks {
  // --- Save ---
  // LocalSave.GetMainLevel: the account level. Neutral: 0.
  std::function<int32_t()> GetMainLevel = [] { return 0; };
  // LocalSave.GetExp: the saved account experience. Neutral: 0.
  std::function<int64_t()> GetExp = [] { return int64_t{0}; };
  // LocalSave.mBattlePass.passUnlocked. Neutral: false.
  std::function<bool()> BattlePassUnlocked = [] { return false; };
  // LocalSave.SaveExtra.overopencount. Neutral: 0.
  std::function<int32_t()> OverOpenCount = [] { return 0; };
  // LocalSave.Stage_GetCurrentChapter: the saved main chapter. Neutral: 1.
  std::function<int32_t()> Stage_GetCurrentChapter = [] { return 1; };
  // LocalSave.mStage.TotalStageCleared: stages cleared over all chapters. Neutral: 0.
  std::function<int32_t()> TotalStageCleared = [] { return 0; };
  // LocalSave.GetServerUserID: the backend user id, 0 before any log-in. Neutral: 0.
  std::function<uint64_t()> GetServerUserID = [] { return uint64_t{0}; };
  // The epic-chest counter of the account record (GuaranteeChestReward). Neutral: 0.
  std::function<int32_t()> GuaranteeChestReward = [] { return 0; };
  // LocalSave.SetGuaranteeChestReward(count, needSave): adds to that counter, marks the record when
  // needSave. Neutral: nothing.
  std::function<void(int32_t count, bool needSave)> SetGuaranteeChestReward = [](int32_t, bool) {};
  // LocalPrefsEncrypt.HasKey / SetInt: the enciphered preferences. Neutral: every key is there, nothing kept.
  std::function<bool(const std::string& key)> PrefsHasKey = [](const std::string&) { return true; };
  std::function<void(const std::string& key, int32_t value)> PrefsSetInt = [](const std::string&, int32_t) {};
  // LocalSave.ShopOfferData.isPackPurchased(id). Neutral: false.
  std::function<bool(int32_t shopId)> isPackPurchased = [](int32_t) { return false; };
  // LocalSave.GetDropFromString(values, addData, context): each reward text expanded into concrete
  // rewards, granted when addData (context names the source for analytics). Neutral: the texts parsed as
  // they stand, nothing granted.
  std::function<std::vector<DropModel::DropData>(const std::vector<std::string>& values, bool addData,
                                                 const std::string& context)>
      GetDropFromString = [](const std::vector<std::string>& values, bool, const std::string&) {
        return DropModel::GetDropDatas(values);
      };
  // LocalSave.mGiftCode.SaveUsedGiftCode(code): records a redeemed code. Neutral: nothing.
  std::function<void(const std::string& code)> SaveUsedGiftCode = [](const std::string&) {};
  // The save's mystery-shop chance record (LocalSave.SaveData.mMysticShopData): its chapter and its chance
  // in 1/10000, and its refresh (raises the save version, marks the main file). Neutral: no record (the
  // chance lives in memory for the run only).
  struct MysticShopRecord {
    int32_t* stage = nullptr;
    int32_t* rate = nullptr;
    std::function<void()> Refresh;
  };
  std::function<MysticShopRecord()> MysticShopData = [] { return MysticShopRecord(); };

  // --- File utilities ---
  // FileUtils.GetConfig(name): the deciphered text of a downloaded file below "data/config". Neutral: "".
  std::function<std::string(const std::string& name)> GetConfig = [](const std::string&) { return std::string(); };

  // --- The running battle (neutral outside a battle) ---
  // BattleModuleData.mMode, the game mode of the run. Neutral: 0.
  std::function<int32_t()> BattleMode = [] { return 0; };
  // BattleModuleData.dailyID. Neutral: 0.
  std::function<int32_t()> BattleDailyID = [] { return 0; };
  // BattleModuleData.Level_CurrentChapter, the chapter of the run played or prepared. Neutral: 1.
  std::function<int32_t()> BattleCurrentChapter = [] { return 1; };
  // BattleModuleData.layer, rooms reached in the run. Neutral: 0.
  std::function<int32_t()> BattleLayer = [] { return 0; };
  // BattleModuleData.activeid, the activity of a run outside the chapter campaign. Neutral: 0.
  std::function<int32_t()> BattleActiveID = [] { return 0; };
  // BattleModuleData.mRebornCount, the revives the run still has; allowed is what the rules give a run.
  // Neutral: all of them.
  std::function<int32_t(int32_t allowed)> BattleRebornLeft = [](int32_t allowed) { return allowed; };
  // BattleModuleData.DailyMissionStat.TrapHitRatio of the running daily battle. Neutral: 0.
  std::function<int32_t()> DailyTrapHitRatio = [] { return 0; };
  // Whether a battle runs with its room generator (ReleaseManager.Mode.RoomGenerate exists). Neutral: false.
  std::function<bool()> HasRoomGenerator = [] { return false; };
  // RoomGenerateBase.GetCurrentRoomID of the running room generator; 0 for no room. Neutral: 0.
  std::function<int32_t()> CurrentRoomID = [] { return 0; };
  // GameModeBase.GetMapAttributes / GetMapStandardDefence of the running mode. Neutral: none, 0.
  std::function<std::vector<std::string>()> MapAttributes = [] { return std::vector<std::string>(); };
  std::function<int64_t()> MapStandardDefence = [] { return int64_t{0}; };

  // --- Localization ---
  // LanguageManager.GetLanguageByTID(tid) with no arguments. Neutral: "".
  std::function<std::string(const std::string& tid)> GetLanguageByTID = [](const std::string&) { return std::string(); };

  // --- Battle entities and heroes ---
  // EntityData.ExcuteAttributes of the entity's m_EntityData. Neutral: nothing happens.
  std::function<void(EntityBase& entity, const std::string& name, int64_t value)> ExcuteAttributes =
      [](EntityBase&, const std::string&, int64_t) {};
  // SelfAttributeData.GetUpPercent(position) of the player's current attribute set. Neutral: 0.
  std::function<float(int32_t position)> GetUpPercent = [](int32_t) { return 0.0f; };

  // --- Shop, events, windows ---
  // PersonalOfferDataManager.PersonalOfferData.TriggerPersonalOffer(condition). Neutral: nothing.
  std::function<void(int32_t triggerCondition)> TriggerPersonalOffer = [](int32_t) {};
  // RecurringEventData.CurrentDay and Score of the saved recurring season. Neutral: 0.
  std::function<int32_t()> RecurringCurrentDay = [] { return 0; };
  std::function<int32_t()> RecurringScore = [] { return 0; };
  // WindowUI.ShowRewardSimple(list): the simple reward pop-up. Neutral: nothing.
  std::function<void(const std::vector<DropModel::DropData>& rewards)> ShowRewardSimple =
      [](const std::vector<DropModel::DropData>&) {};

  // --- Online services ---
  // The backend's answer to a title-data request: the documents by key, or the failure.
  struct TitleDataAnswer {
    bool failed = false;      // the backend reported an error
    std::string error;        // its report
    bool hasData = false;     // the answer carried a data map
    std::map<std::string, std::string> data;
  };
  // PlayFabManager: asks the backend for all title data and hands the answer to the callback. Neutral:
  // nothing is asked.
  std::function<void(std::function<void(const TitleDataAnswer&)> onAnswer)> RequestTitleData =
      [](std::function<void(const TitleDataAnswer&)>) {};
  // The backend's answer to a gift-code redemption: the code as the server keeps it and its rewards, a
  // refusal (unknown, expired, used up or redeemed before), or no answer at all.
  struct GiftCodeAnswer {
    enum class Result { Redeemed, Refused, Unreachable };
    Result result = Result::Unreachable;
    std::string code;
    std::vector<std::string> rewards;
    std::string error;
  };
  // The backend function "RedeemGiftCode" for the logged-in account. Neutral: answers at once that the
  // server cannot be reached.
  std::function<void(const std::string& code, std::function<void(const GiftCodeAnswer&)> onAnswer)> RedeemGiftCode =
      [](const std::string&, std::function<void(const GiftCodeAnswer&)> onAnswer) {
        if (onAnswer) onAnswer(GiftCodeAnswer());
      };

  static TableLinks& Get();
  // Every link back to its neutral answer (tests start each case from nothing).
  static void Reset();  // out of line: assigning every link is much code, built once
  // The names of the links still answering neutrally.
  std::vector<std::string> NeutralLinks() const;
};
