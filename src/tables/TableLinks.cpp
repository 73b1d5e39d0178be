/*
 * Holds the one process-wide set of table links, puts it back to neutral answers and names the
 * links nobody has filled. Providers write their functions into the instance that Get returns, and
 * table code calls them through that same instance. Both Reset and NeutralLinks take their idea of
 * neutral from a newly built TableLinks, so the defaults in the header are the single source.
 */
#include "src/tables/TableLinks.h"

#include "src/core/Links.h"

// Built on the first call, so a provider may install its links during start-up without depending
// on the order of static initialization across files.
TableLinks& TableLinks::Get() {
  static TableLinks links;
  return links;
}

// Assigns over the shared instance instead of replacing it, so references from Get stay valid
// while every installed function is dropped. Providers have to install again afterwards.
void TableLinks::Reset() { Get() = {}; }

std::vector<std::string> TableLinks::NeutralLinks() const {
  // Carries the header's defaults to hold each link against; it is local, so installs never reach
  // it.
  const TableLinks fresh;
  std::vector<std::string> neutral;
  // This list is kept by hand: a link added to the struct is reset without further work, but goes
  // unnamed here until it gets its own line. Names come out in the order of these lines.
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetMainLevel);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetExp);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattlePassUnlocked);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, OverOpenCount);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Stage_GetCurrentChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, TotalStageCleared);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetServerUserID);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GuaranteeChestReward);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetGuaranteeChestReward);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PrefsHasKey);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PrefsSetInt);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, isPackPurchased);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetDropFromString);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SaveUsedGiftCode);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, MysticShopData);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetConfig);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleMode);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleDailyID);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleCurrentChapter);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleLayer);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleActiveID);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleRebornLeft);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, DailyTrapHitRatio);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HasRoomGenerator);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CurrentRoomID);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, MapAttributes);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, MapStandardDefence);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetLanguageByTID);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ExcuteAttributes);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetUpPercent);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, TriggerPersonalOffer);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RecurringCurrentDay);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RecurringScore);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowRewardSimple);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RequestTitleData);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RedeemGiftCode);
  return neutral;
}
