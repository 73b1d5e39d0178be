// The save's calls into subsystems that arrive later or sit above it (the clock and helpers of the app
// core, the tutorial, the window system, sounds, the platform account and the game server's request
// client, the cloud account and the battle). The app fills these at start-up; until a link is set, its
// default does the neutral thing (noted per link).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/online/LoginPackets.h"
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

  // A new bag entry's unique id (Utils.GenerateUUID). Default: 32 random lower-case hex digits and a
  // five-digit random number.
  std::function<std::string()> GenerateUUID;

  // The tutorial (GuideManager). Defaults: nothing.
  std::function<void()> StartCardGuide;  // the talent-card guide, when the tutorial holds one
  std::function<void()> StartHeroGuide;
  std::function<void()> StartEquipGuide;
  std::function<void()> GuideInit;  // re-initialise after a log-in answer
  // The equipment guide's progress (0 idle, 1 may start, 2 guiding, 3 over). Default: 0.
  std::function<int32_t()> EquipGuideProcess;

  // The window system (WindowUI). Defaults: logged, nothing opened.
  std::function<void(int32_t windowId)> ShowWindow;
  std::function<void(const std::vector<DropModel::DropData>& rewards, const std::string& descId,
                     const std::string& titleId)>
      ShowPushNotiReward;
  // The chest-opening window's arguments (BoxOpenProxy) with a rolled drop.
  std::function<void(const std::vector<DropModel::DropData>& rewards)> RegisterBoxOpenProxy;
  // SoundManager.PlaySoundByID. Default: nothing.
  std::function<void(int32_t soundId)> PlaySound;
  // A worn piece's attributes onto a hero attribute set (EquipOne.EquipWear). Default: nothing.
  std::function<void(const LocalSave::EquipOne& equip, SelfAttributeData& attribute)> EquipWear;

  // The platform account and the game server (SdkManager, NetManager). Defaults: the platform sign-in
  // answers at once with no account; every request is answered as unsuccessful (offline); no server
  // clock is kept; the game counts as online unless "ServerTimestamp" holds "-1".
  std::function<void(std::function<void()> onSignedIn)> SdkLogin;
  std::function<void(std::function<void(LoginType type, const std::string& userid, const std::string& username)>)>
      SdkTryLogin;
  std::function<void(const std::string& accountId)> ShuShu_Login;
  std::function<void(std::shared_ptr<CProtocolBase> request, SendType type,
                     std::function<void(const NetResponse& response)> callback)>
      SendInternal;
  std::function<void(int64_t serverTime)> SetNetTime;
  std::function<bool()> IsNetConnect;

  // The unsent-request queue as compact JSON (NetManager.mNetCache); nothing when there is none.
  std::function<std::optional<std::string>()> SerializeNetCache;

  // The battle run (BattleModuleData, WindowUI). Defaults: mode 0, chapter 1, nothing opened.
  std::function<int32_t()> GetBattleMode;
  std::function<int32_t()> GetCurrentChapter;
  std::function<void(int32_t chapter)> SetCurrentChapter;  // Level_CurrentChapter = chapter
  std::function<void()> InitChapter;                       // re-reads the chapter from the save
  std::function<void()> Battle_ad_use;
  std::function<bool()> HasDroppedEquip;  // the running battle's loot holds equipment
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
