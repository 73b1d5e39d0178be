// The save's calls into subsystems that arrive later (the clock and text helpers of the app core, the
// design constants, the window system, the cloud account, the battle and the reward grants). The app
// fills these at start-up; until a link is set, its default does the neutral thing (noted per link).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "src/save/LocalSave.h"

struct SaveLinks {
  // Server time, Unix seconds (Utils.GetTimeStamp). Default: the stored "ServerTimestamp" / 1000 plus the
  // whole seconds since start; the device clock before any server time was stored.
  std::function<int64_t()> GetTimeStamp;
  // The backend player id of the signed-in account, empty when none (PlayFabManager.GetPlayFabId).
  std::function<std::string()> GetPlayFabId;
  // This device's unique identifier. Default: a random id made once and kept in the preferences.
  std::function<std::string()> DeviceUniqueIdentifier;
  // A notification to the screens (Facade.Instance.SendNotification). Default: none.
  std::function<void(const std::string& name)> SendNotification;
  // A floating tip with the current language's text of an id (TipsUIManager.Show). Default: logged.
  std::function<void(const std::string& textId)> ShowTip;

  // Design constants (GameConfig). Defaults: 0.
  std::function<int32_t()> GetMaxKeyStartCount;
  std::function<int32_t()> GetTowerMaxTicketCount;
  std::function<int64_t()> GetDefaultCoin;
  std::function<int64_t()> GetDefaultDiamond;
  std::function<int16_t()> GetKeyTrustCount;

  // Grants a reward text with its mail texts (LocalSave.DistributeReward). Default: reported, not granted.
  std::function<void(const std::string& rewards, const std::string& descId, const std::string& titleId)>
      DistributeReward;

  // The unsent-request queue as compact JSON (NetManager.mNetCache); nothing when there is none.
  std::function<std::optional<std::string>()> SerializeNetCache;

  // The battle run (BattleModuleData, WindowUI). Defaults: mode 0, nothing opened.
  std::function<int32_t()> GetBattleMode;
  std::function<int32_t()> GetCurrentChapter;
  // Resume: the run data take the snapshot's mode (source eWorld) and daily id, then the Battle window opens.
  std::function<void(int32_t mode, int32_t dailyID)> ResumeBattle;

  // The hero of a resumed run and its run data; each step is skipped while its link is unset.
  struct Restore {
    std::function<void(int32_t shopItemId)> GetOnePotion;  // FirstItemOnectrl.GetOnePotion
    std::function<void(int32_t skillId)> BattleInInitSkill;
    std::function<void(int32_t skillId)> LearnSkill;
    std::function<void(int32_t goodId)> BattleInGetGoods;
    std::function<void(const LocalSave::EquipOne& equip)> AddEquipInternal;
    std::function<void(float exp, int32_t level)> SetCurrentExpLevel;
    std::function<int64_t()> GetMaxHP;
    std::function<void(int64_t change)> ChangeHPMust;
    std::function<void(float mp)> ChangeMP;
    // BattleModuleData.SetDropLimit, then DropManager.SetDropLimit and SetDropCount.
    std::function<void()> SetDropLimits;
  } restore;

  static SaveLinks& Get();
  // Every link back to its default.
  static void Reset();
};
