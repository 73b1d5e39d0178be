#include "src/online/OnlineLinks.h"

#include "src/core/CoreLinks.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/MailClient.h"
#include "src/online/NetManager.h"
#include "src/save/SaveLinks.h"

void InstallOnlineLinks() {
  CoreLinks::Get().NetTime = [] { return NetManager::NetTime(); };
  SaveLinks& save = SaveLinks::Get();
  save.LogEarnVirtualCurrency = AnalyticsManager::LogEarnVirtualCurrency;
  save.LogSpendVirtualCurrency = AnalyticsManager::LogSpendVirtualCurrency;
  save.LogCompleteChapter = AnalyticsManager::LogCompleteChapter;
  save.LogPersonalOffer = AnalyticsManager::LogPersonalOffer;
  save.LogEventArtifact = AnalyticsManager::LogEventArtifact;
  save.LogEarnFragment = AnalyticsManager::LogEarnFragment;
  save.SetNetTime = NetManager::SetNetTime;
  InstallMailLinks();
  save.LogClaimQuestMission = AnalyticsManager::LogClaimQuestMission;
  save.LogClaimQuestChest = AnalyticsManager::LogClaimQuestChest;
  save.LogClaimAchievement = AnalyticsManager::LogClaimAchievement;
}
