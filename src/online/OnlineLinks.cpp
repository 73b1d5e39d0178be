/*
 * Fills the function tables through which the core, save and table code reach the network,
 * analytics, log-in and mail services. InstallOnlineLinks writes to those modules' tables, while
 * OnlineLinks is a table that the online code itself calls, for instance to send notifications,
 * and whose members are not set here. The tables are shared objects reached through Get, so an
 * assignment replaces what was there before. Installation has to come before the code that uses
 * the links.
 */
#include "src/online/OnlineLinks.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AnalyticsSink.h"
#include "src/core/CoreLinks.h"
#include "src/core/Links.h"
#include "src/core/SdkChores.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/BackendClient.h"
#include "src/online/FacebookManager.h"
#include "src/online/FirebaseManager.h"
#include "src/online/GiftCodeClient.h"
#include "src/online/MailClient.h"
#include "src/online/NetManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"

// One table for the whole process, made at the first call; callers share it by reference.
OnlineLinks& OnlineLinks::Get() {
  static OnlineLinks links;
  return links;
}

// Assigns a fresh table to the same object, so references from Get stay valid while the links set
// on it are lost.
void OnlineLinks::Reset() { Get() = {}; }

void OnlineLinks::LogLine(const std::string& line) { engine::Log::Info(line); }

// Holds this table against a newly made one, link by link. The list is written out by hand, so a
// link added to the class needs its own line here to be covered.
std::vector<std::string> OnlineLinks::NeutralLinks() const {
  const OnlineLinks fresh;
  std::vector<std::string> neutral;
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LauncherGame);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BannedGame);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetUIDShow);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, StopTimeout);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, bInit);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowTip);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CloseWindow);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowPushNotiReward);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SendNotification);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowMask);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowPopWindowOneUI);
  return neutral;
}

// Most links are set by plain assignment, so a replacement put in earlier, such as a test's own
// hook, is overwritten by this call and has to be set after it.
void InstallOnlineLinks() {
  CoreLinks& core = CoreLinks::Get();
  core.NetTime = [] { return NetManager::NetTime(); };
  SdkChores::Links& chores = SdkChores::GetLinks();
  chores.PrefsEncryptHasKey = [](const std::string& key) { return LocalPrefsEncrypt::HasKey(key); };
  chores.PrefsEncryptGetLong = [](const std::string& key, int64_t fallback) {
    return LocalPrefsEncrypt::GetLong(key, fallback);
  };
  chores.PrefsEncryptSetLong = [](const std::string& key, int64_t value) { LocalPrefsEncrypt::SetLong(key, value); };
  chores.FacebookInit = [] { FacebookManager::Init(); };
  // The core's web downloads: a whole answer of status 200 is a success, anything else a failure.
  WuxMobileUtils::SetWebGet([](const std::string& url, std::function<void(bool ok, std::string body)> done) {
    // The callback is moved into the inner lambda so that it stays alive until the answer arrives,
    // which may be after this function has returned.
    engine::HttpClient::Get(url, [done = std::move(done)](const engine::HttpAnswer& answer) {
      const bool ok = answer.reached && answer.status == 200;
      // The body of a failed download is held back: a 404 page reaches the caller as false with an
      // empty text.
      if (done) done(ok, ok ? answer.body : std::string());
    });
  });

  SaveLinks& save = SaveLinks::Get();
  save.LogEarnVirtualCurrency = AnalyticsManager::LogEarnVirtualCurrency;
  save.LogSpendVirtualCurrency = AnalyticsManager::LogSpendVirtualCurrency;
  save.LogCompleteChapter = AnalyticsManager::LogCompleteChapter;
  save.LogPersonalOffer = [](const std::string& step, int32_t id, int32_t select) {
    AnalyticsManager::LogPersonalOffer(step, id, select);
  };
  save.LogEventArtifact = AnalyticsManager::LogEventArtifact;
  save.LogEarnFragment = AnalyticsManager::LogEarnFragment;
  save.SetNetTime = NetManager::SetNetTime;
  // A lambda is needed because SendInternal is overloaded and its bare name would not say which
  // one is meant. This is the short form, with 2 attempts 10 seconds apart.
  save.SendInternal = [](std::shared_ptr<CProtocolBase> request, SendType type,
                         std::function<void(const NetResponse&)> callback) {
    NetManager::SendInternal(std::move(request), type, std::move(callback));
  };
  // Takes the overload for a queued entry, which hands the whole entry to the client instead of a
  // packet and a send type.
  save.SendCache = [](const NetCacheOne& entry, std::function<void(const NetResponse&)> callback) {
    NetManager::SendInternal(entry, std::move(callback));
  };
  save.IsNetConnect = NetManager::IsNetConnect;
  save.UpdateNetConnect = NetManager::UpdateNetConnect;
  // The ticket and, below, the player id are asked for at each call and not stored at
  // installation, so a value that arrives with a later log-in is seen.
  save.GetSessionTicket = [] { return BackendClient::Ticket(); };
  save.GetPlayFabId = [] { return PlayFabManager::Instance().GetPlayFabId(); };
  // The older platform log-in: the platform reports no game services for it, so it answers at once with
  // no account and the save goes on with its own log-in.
  save.SdkLogin = [](std::function<void()> onAnswered) {
    // The callback runs before SdkLogin returns, so the caller must have its own state ready
    // before it makes the call.
    if (onAnswered) onAnswered();
  };
  save.SdkTryLogin = [](std::function<void(LoginType, const std::string&, const std::string&)> onAnswer) {
    // Also answered within the call itself: the type is eGP and both texts are empty, which stands
    // for no account.
    if (onAnswer) onAnswer(LoginType::eGP, "", "");
  };
  // The log line is written in any case, but the user property is set only if IsAvalable holds at
  // that moment; a name passed earlier is not kept for later.
  save.ShuShu_Login = [](const std::string& name) {
    engine::Log::Info("[ANALYTICS] login " + name);
    if (FirebaseManager::IsAvalable) engine::AnalyticsSink::SetUserProperty("behaviour_login", name);
  };

  // Turns the three callback arguments into one TitleDataAnswer. The data is copied into it, so
  // the answer does not depend on the map that was passed in.
  TableLinks::Get().RequestTitleData = [](std::function<void(const TableLinks::TitleDataAnswer&)> onAnswer) {
    PlayFabManager::Instance().RequestTitleData(
        [onAnswer](bool failed, const std::string& error, const std::map<std::string, std::string>& data) {
          TableLinks::TitleDataAnswer answer;
          answer.failed = failed;
          answer.error = error;
          // Means that the request succeeded, not that there are entries: a successful reply with
          // an empty map still has hasData true.
          answer.hasData = !failed;
          answer.data = data;
          if (onAnswer) onAnswer(answer);
        });
  };
  // These two install their own links in the same way; the mail one writes to the same SaveLinks
  // object as the lines around it.
  InstallMailLinks();
  InstallGiftCodeLinks();
  save.LogClaimQuestMission = AnalyticsManager::LogClaimQuestMission;
  save.LogClaimQuestChest = AnalyticsManager::LogClaimQuestChest;
  save.LogClaimAchievement = AnalyticsManager::LogClaimAchievement;
  save.LogLimitExchange = AnalyticsManager::LogLimitExchange;
  save.LogRecurringMilestone = AnalyticsManager::LogRecurringMilestone;
  save.LogWheelMilestone = AnalyticsManager::LogWheelMilestone;
}
