// The save's calls into libraries above it and into subsystems not built yet (the tutorial, the window
// system, sounds, the platform account and the game server's request client, the cloud account and the
// battle). Every member holds its neutral answer (noted per link) until its provider's install fills it
// at start-up (InstallUiLinks, InstallHubLinks, ...). The clock, the ids and the server clock the save
// reads directly (Utils); the server clock and analytics are the online services' (InstallOnlineLinks).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/save/NetCaches.h"
#include "src/save/NetResponse.h"
#include "src/save/LocalSave.h"

namespace engine {
class RectTransform;
}
class ArtifactOne;

struct SaveLinks {
  // The backend player id of the signed-in account, empty when none (PlayFabManager.GetPlayFabId).
  std::function<std::string()> GetPlayFabId = [] { return std::string(); };
  // The backend's mail (the mail client of the online services). The fetch answers the read-only entry
  // "Mail" (hasData false: the reply had no data map; mail empty: no "Mail" entry). The removal names the
  // ids the save holds on disk. A claim is answered once with the server's own rewards and refund pack.
  // Neutral: every call fails as unreachable; the removal does nothing.
  struct MailFetchAnswer {
    bool ok = false;
    std::string error;
    bool hasData = false;
    std::optional<std::string> mail;
  };
  struct MailClaimAnswer {
    enum class Result { Unreachable, Granted, AlreadyClaimed, Refused };
    Result result = Result::Unreachable;
    int32_t type = 0;
    int32_t refundPackId = 0;
    std::vector<std::string> rewards;
    std::string error;
  };
  std::function<void(std::function<void(const MailFetchAnswer&)> onAnswer)> GetMailData =
      [](std::function<void(const MailFetchAnswer&)> onAnswer) {
        if (onAnswer) onAnswer(MailFetchAnswer{false, "no backend", false, std::nullopt});
      };
  std::function<void(const std::vector<int32_t>& ids)> RemovePlayerMailData = [](const std::vector<int32_t>&) {};
  std::function<void(int32_t mailId, std::function<void(const MailClaimAnswer&)> onAnswer)> ClaimMail =
      [](int32_t, std::function<void(const MailClaimAnswer&)> onAnswer) {
        if (onAnswer) onAnswer(MailClaimAnswer{});
      };
  // A notification to the screens (Facade.Instance.SendNotification). Neutral: none.
  std::function<void(const std::string& name)> SendNotification = [](const std::string&) {};
  // A floating tip with the current language's text of an id (TipsUIManager.Show). Neutral: logged.
  std::function<void(const std::string& textId)> ShowTip = [](const std::string& textId) { LogLine("tip: " + textId); };

  // The tutorial (GuideManager). Neutral: nothing.
  std::function<void()> StartCardGuide = [] {};  // the talent-card guide, when the tutorial holds one
  std::function<void()> StartHeroGuide = [] {};
  std::function<void()> StartEquipGuide = [] {};
  std::function<void()> GuideInit = [] {};  // re-initialise after a log-in answer
  // The equipment guide's progress (0 idle, 1 may start, 2 guiding, 3 over). Neutral: 0.
  std::function<int32_t()> EquipGuideProcess = [] { return 0; };
  // The free-chest guide's overlay (UIResourceCreator.GetGuideMask)
  // Shows the overlay over a control, replacing the one shown; the screens keep it, as the save holds no
  // scene objects. Neutral: nothing shown.
  std::function<void(engine::RectTransform* target)> CreateGuideMask = [](engine::RectTransform*) {};
  std::function<void()> RemoveGuideMask = [] {};

  // The window system (WindowUI). Neutral: logged, nothing opened.
  std::function<void(int32_t windowId)> ShowWindow = [](int32_t id) { LogLine("window " + std::to_string(id)); };
  std::function<void(int32_t windowId)> CloseWindow = [](int32_t id) { LogLine("close window " + std::to_string(id)); };
  std::function<void(const std::vector<DropModel::DropData>& rewards, const std::string& descId,
                     const std::string& titleId)>
      ShowPushNotiReward = [](const std::vector<DropModel::DropData>& rewards, const std::string&,
                              const std::string& titleId) {
        LogLine("push reward " + titleId + " (" + std::to_string(rewards.size()) + " rewards)");
      };
  // Rewards among which some are reward selections (window 129 with its RewardsWithSelectionProxy): the
  // player picks each choice, then everything is granted and onGranted runs. Neutral: logged, nothing
  // opened or granted.
  std::function<void(const std::vector<DropModel::DropData>& rewards, std::function<void()> onGranted)>
      ShowRewardsWithSelection = [](const std::vector<DropModel::DropData>& rewards, std::function<void()>) {
        LogLine("rewards with selection (" + std::to_string(rewards.size()) + " rewards)");
      };
  // The account level-up pop-up (window 88 with its LevelUpPopupProxy), which applies exp and the levels
  // it completes. Neutral: logged, nothing opened (the experience is not granted).
  std::function<void(int32_t exp)> ShowLevelUpPopup = [](int32_t exp) { LogLine("level-up pop-up with " + std::to_string(exp)); };
  // The shard choice (window 116 with its ShardSelectProxy): shardNum shards of the hero the player
  // picks; the window grants the pick, then runs onSelect. Neutral: logged, nothing opened.
  std::function<void(int32_t shardNum, std::function<void()> onSelect)> ShowShardSelect =
      [](int32_t shardNum, std::function<void()>) { LogLine("shard choice of " + std::to_string(shardNum)); };
  // The chest-opening window's arguments (BoxOpenProxy) with a rolled drop. Neutral: nothing.
  std::function<void(const std::vector<DropModel::DropData>& rewards)> RegisterBoxOpenProxy =
      [](const std::vector<DropModel::DropData>&) {};
  // Currency flying to the currency bar (CurrencyFlyCtrl.PlayGet) by CurrencyType id. Neutral: nothing.
  std::function<void(int32_t currencyType, int64_t amount)> FlyCurrency = [](int32_t, int64_t) {};
  // SoundManager.PlaySoundByID. Neutral: nothing.
  std::function<void(int32_t soundId)> PlaySound = [](int32_t) {};
  // A worn piece's attributes onto a hero attribute set (EquipOne.EquipWear). Neutral: nothing.
  std::function<void(const LocalSave::EquipOne& equip, SelfAttributeData& attribute)> EquipWear =
      [](const LocalSave::EquipOne&, SelfAttributeData&) {};
  // The equipped artifact's scaled stats onto a hero attribute set (ArtifactOne.ArtifactWear, its
  // WearStats through the set's own rules). Neutral: nothing.
  std::function<void(const ArtifactOne& artifact, SelfAttributeData& attribute)> ArtifactWear =
      [](const ArtifactOne&, SelfAttributeData&) {};

  // The platform account and the game server (SdkManager, NetManager). Neutral: the platform sign-in
  // answers at once with no account; every request is answered as unsuccessful (offline); the game
  // counts as online unless "ServerTimestamp" holds "-1".
  std::function<void(std::function<void()> onSignedIn)> SdkLogin = [](std::function<void()> onSignedIn) {
    if (onSignedIn) onSignedIn();
  };
  std::function<void(std::function<void(LoginType type, const std::string& userid, const std::string& username)>)>
      SdkTryLogin = [](std::function<void(LoginType, const std::string&, const std::string&)> onAnswer) {
        if (onAnswer) onAnswer(LoginType::eInvalid, "", "");
      };
  std::function<void(const std::string& accountId)> ShuShu_Login = [](const std::string&) {};
  // The request client (NetManager.SendInternal): a request sent with a send type, and a queued entry
  // sent again. Neutral: every attempt is answered as not delivered, at once.
  std::function<void(std::shared_ptr<CProtocolBase> request, SendType type,
                     std::function<void(const NetResponse& response)> callback)>
      SendInternal = [](std::shared_ptr<CProtocolBase>, SendType, std::function<void(const NetResponse&)> callback) {
        if (callback) callback(NetResponse{});
      };
  std::function<void(const NetCacheOne& entry, std::function<void(const NetResponse& response)> callback)> SendCache =
      [](const NetCacheOne&, std::function<void(const NetResponse&)> callback) {
        if (callback) callback(NetResponse{});
      };
  // The backend's session ticket of the signed-in account (BackendClient.Ticket), the access token of
  // every protocol request. Neutral: none.
  std::function<std::string()> GetSessionTicket = [] { return std::string(); };
  // NetManager.IsNetConnect. Neutral: online unless "ServerTimestamp" holds "-1".
  std::function<bool()> IsNetConnect = [] { return DefaultIsNetConnect(); };
  // NetManager.UpdateNetConnect: re-reads the online state and acts on a change. Neutral: nothing.
  std::function<void()> UpdateNetConnect = [] {};

  // The battle run (BattleModuleData, WindowUI). Neutral: mode 0, chapter 1, nothing opened.
  std::function<int32_t()> GetBattleMode = [] { return 0; };
  std::function<int32_t()> GetCurrentChapter = [] { return 1; };
  std::function<void(int32_t chapter)> SetCurrentChapter = [](int32_t) {};  // Level_CurrentChapter = chapter
  std::function<void()> InitChapter = [] {};                               // re-reads the chapter from the save
  std::function<void()> Battle_ad_use = [] {};
  std::function<bool()> HasDroppedEquip = [] { return false; };  // the running battle's loot holds equipment
  // Resume: the run data take the snapshot's mode (source eWorld) and daily id, then the Battle window opens.
  std::function<void(int32_t mode, int32_t dailyID)> ResumeBattle = [](int32_t, int32_t) {};

  // The hero of a resumed run and its run data. Neutral: each step does nothing (the maximum HP reads 0,
  // so no HP is taken).
  struct Restore {
    std::function<void(int32_t shopItemId)> GetOnePotion = [](int32_t) {};  // FirstItemOnectrl.GetOnePotion
    std::function<void(int32_t skillId)> BattleInInitSkill = [](int32_t) {};
    std::function<void(int32_t skillId)> LearnSkill = [](int32_t) {};
    std::function<void(int32_t goodId)> BattleInGetGoods = [](int32_t) {};
    std::function<void(const LocalSave::EquipOne& equip)> AddEquipInternal = [](const LocalSave::EquipOne&) {};
    std::function<void(float exp, int32_t level)> SetCurrentExpLevel = [](float, int32_t) {};
    std::function<int64_t()> GetMaxHP = [] { return int64_t{0}; };
    std::function<void(int64_t change)> ChangeHPMust = [](int64_t) {};
    std::function<void(float mp)> ChangeMP = [](float) {};
    // BattleModuleData.SetDropLimit, then DropManager.SetDropLimit and SetDropCount.
    std::function<void()> SetDropLimits = [] {};
  } restore;

  // --- Online (InstallOnlineLinks) ---
  // AnalyticsManager's "earn_virtual_currency" / "spend_virtual_currency" (name, amount, context) and
  // "complete_chapter" events. Neutral: no event.
  std::function<void(const std::string& name, int64_t amount, const std::string& context)> LogEarnVirtualCurrency =
      [](const std::string&, int64_t, const std::string&) {};
  std::function<void(const std::string& name, int64_t amount, const std::string& context)> LogSpendVirtualCurrency =
      [](const std::string&, int64_t, const std::string&) {};
  std::function<void(int32_t chapter)> LogCompleteChapter = [](int32_t) {};
  // AnalyticsManager.LogEarnFragment: a hero's fragments earned (the item's name, the count). Neutral: no event.
  std::function<void(const std::string& name, int64_t count)> LogEarnFragment = [](const std::string&, int64_t) {};
  // AnalyticsManager.LogPersonalOffer: "personal_offer" with "step", "id" and "select" (-1: no pick).
  // Neutral: no event.
  std::function<void(const std::string& step, int32_t id, int32_t select)> LogPersonalOffer =
      [](const std::string&, int32_t, int32_t) {};
  // AnalyticsManager.LogEventArtifact: "artifact" with "step", the id and a detail. Neutral: no event.
  std::function<void(const std::string& step, const std::string& id, const std::string& detail)> LogEventArtifact =
      [](const std::string&, const std::string&, const std::string&) {};
  // AnalyticsManager.LogClaimQuestMission (quest id), LogClaimQuestChest (chest number),
  // LogClaimAchievement (achievement id). Neutral: no event.
  std::function<void(int32_t questId)> LogClaimQuestMission = [](int32_t) {};
  std::function<void(int32_t chest)> LogClaimQuestChest = [](int32_t) {};
  std::function<void(int32_t achievementId)> LogClaimAchievement = [](int32_t) {};
  // AnalyticsManager.LogLimitExchange (the exchange row id as text), LogRecurringMilestone (the season
  // step reached), LogWheelMilestone (the wheel chest point reached). Neutral: no event.
  std::function<void(const std::string& id)> LogLimitExchange = [](const std::string&) {};
  std::function<void(int32_t step)> LogRecurringMilestone = [](int32_t) {};
  std::function<void(int32_t point)> LogWheelMilestone = [](int32_t) {};
  // NetManager.SetNetTime: the server time a log-in answer carries, Unix seconds. Neutral: not kept.
  std::function<void(int64_t serverTime)> SetNetTime = [](int64_t) {};

  static SaveLinks& Get();
  // Every link back to its neutral answer.
  static void Reset();  // out of line: assigning every link is much code, built once
  // The names of the links still answering neutrally.
  std::vector<std::string> NeutralLinks() const;

 private:
  static bool DefaultIsNetConnect();
  static void LogLine(const std::string& line);
};
