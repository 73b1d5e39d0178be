/*
 * Holds the one shared set of callbacks through which the save calls out, and lists which of them
 * still have their neutral function. The defaults written in the struct are those neutral
 * functions, so a newly constructed object serves both as the state a reset goes back to and as
 * the reference the list is made against. A reset drops whatever was installed, so installers have
 * to run again after it. The helpers for logging and for the online default stand here because the
 * struct's default lambdas call them.
 */
#include "src/save/SaveLinks.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/core/Links.h"

// Built on the first call, and C++ makes that happen once even when threads race to it. The object
// keeps its address, so a reference held by a caller outlives a Reset, though the functions behind
// it change.
SaveLinks& SaveLinks::Get() {
  static SaveLinks links;
  return links;
}

// Assigns a default-constructed set over the shared one, which takes the nested restore links back
// too. A copy of a link taken earlier keeps the installed function.
void SaveLinks::Reset() { Get() = {}; }

// Asked anew at each call, so a changed preference shows at the next question. With no entry the
// fallback differs from "-1" and the answer is online; "0" also gives true, as the texts are
// compared whole.
bool SaveLinks::DefaultIsNetConnect() { return engine::Preferences::GetString("ServerTimestamp", "") != "-1"; }

void SaveLinks::LogLine(const std::string& line) { engine::Log::Info(line); }

// Looks at the object it is called on, not at Get(), so a separately built set can be asked as
// well.
std::vector<std::string> SaveLinks::NeutralLinks() const {
  const SaveLinks fresh;
  std::vector<std::string> neutral;
  // Members are passed by bare name, and a link without a line in this list cannot be reported: a
  // new link needs its own.
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetPlayFabId);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogEarnVirtualCurrency);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogSpendVirtualCurrency);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogCompleteChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogPersonalOffer);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogEventArtifact);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogEarnFragment);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetNetTime);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogClaimQuestMission);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogClaimQuestChest);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogClaimAchievement);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogLimitExchange);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogRecurringMilestone);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, LogWheelMilestone);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowRewardsWithSelection);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowLevelUpPopup);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetMailData);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RemovePlayerMailData);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ClaimMail);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SendNotification);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowTip);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, StartCardGuide);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, StartHeroGuide);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, StartEquipGuide);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GuideInit);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, EquipGuideProcess);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CreateGuideMask);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RemoveGuideMask);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowWindow);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CloseWindow);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowShardSelect);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowPushNotiReward);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RegisterBoxOpenProxy);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlaySound);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, EquipWear);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ArtifactWear);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SdkLogin);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SdkTryLogin);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShuShu_Login);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SendInternal);
  // Neutral means the default function is in place, not that its answer is fixed: this one can
  // still turn false through the preference.
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, IsNetConnect);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SendCache);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetSessionTicket);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, UpdateNetConnect);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetBattleMode);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetCurrentChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetCurrentChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, InitChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Battle_ad_use);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HasDroppedEquip);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ResumeBattle);
  // The restore links sit in a nested struct, hence the dotted names; fresh carries defaults for
  // them too.
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.GetOnePotion);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.BattleInInitSkill);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.LearnSkill);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.BattleInGetGoods);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.AddEquipInternal);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.SetCurrentExpLevel);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.GetMaxHP);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.ChangeHPMust);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.ChangeMP);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, restore.SetDropLimits);
  return neutral;
}
