/*
 * Holds the single set of links for the battle screens and fills the battle's link that opens the
 * skill choice.
 */
#include "src/screens/battle/BattleScreenLinks.h"

#include "src/battle/BattleLinks.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/screens/battle/encounters/EventFirstShopUICtrl.h"
#include "src/ui/WindowUI.h"

BattleScreenLinks& BattleScreenLinks::Get() {
  static BattleScreenLinks links;
  return links;
}

void BattleScreenLinks::Reset() { Get() = {}; }

void BattleScreenLinks::InstallFlowLinks() {
  BattleLinks::Get().OpenChooseSkill = [](int32_t type) {
    // Registered first, because the window reads this proxy as it opens.
    ChooseSkillProxy::Register(type);
    WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
  };
  InstallEncounterLinks();
}
