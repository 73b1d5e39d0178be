/*
 * Connects four buttons and two keys to the cheat panel and the tuning window. Start hooks each
 * button that is set to one CheatManager method through Bind, and Update polls the keys each
 * frame.
 */
#include "src/tools/cheat/CheatPanelCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/battle/entity/CheatManager.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowUI.h"

void CheatPanelCtrl::ReadFields(CheatPanelCtrl& c, const engine::FieldReader& f) {
  f.Ref("cheat", c.cheat);
  f.Ref("btnShowCheat", c.btnShowCheat);
  f.Ref("btnAddMonster", c.btnAddMonster);
  f.Ref("btnAddEquip", c.btnAddEquip);
  f.Ref("btnAddSkill", c.btnAddSkill);
}

void CheatPanelCtrl::Start() {
  Bind(btnShowCheat, &CheatManager::ShowCheat);
  Bind(btnAddMonster, &CheatManager::AddMonster);
  Bind(btnAddEquip, &CheatManager::AddDropEquip);
  Bind(btnAddSkill, &CheatManager::AddSkill);
}

void CheatPanelCtrl::Bind(const engine::Ref<engine::Button>& button, void (CheatManager::*op)()) {
  if (!button) return;
  // The handler holds its own copy of the reference and not this component, so assigning cheat
  // after Start does not redirect the buttons.
  const engine::Ref<CheatManager> target = cheat;
  button->onClick.Add([target, op] {
    if (target) (target.get()->*op)();
  });
}

void CheatPanelCtrl::Update() {
  // F1 needs a cheat panel to act on; F2 below works without one.
  if (engine::Input::GetKeyDown(engine::KeyCode::F1) && cheat) cheat->ShowCheat();
  if (engine::Input::GetKeyDown(engine::KeyCode::F2)) WindowUI::ShowWindow(WindowID::WindowID_SettingDebug);
}
