#include "src/screens/battle/BattleScreenLinks.h"

#include "src/battle/BattleLinks.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/ui/WindowUI.h"

void ChooseSkillProxy_Register(int32_t type, int32_t level) { ChooseSkillProxy::Register(type, level); }

BattleScreenLinks& BattleScreenLinks::Get() {
  static BattleScreenLinks links;
  return links;
}

void BattleScreenLinks::InstallFlowLinks() {
  BattleLinks::Get().OpenChooseSkill = [](int32_t type) {
    Get().RegisterChooseSkillProxy(type, 0);
    WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
  };
}
