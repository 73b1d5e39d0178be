#include "src/battle/run/RunLinks.h"

#include "src/battle/room/BattleModuleData.h"
#include "src/battle/drop/DropManager.h"
#include "src/ui/WindowUI.h"

RunLinks& RunLinks::Get() {
  static RunLinks links;
  return links;
}

BattleModuleData* RunLinks::NeutralBattleData() {
  static BattleModuleData data;
  return &data;
}

DropManager* RunLinks::NeutralDrop() {
  static DropManager drop;
  return &drop;
}

void RunLinks::DefaultShowWindow(int32_t id) { WindowUI::ShowWindow(static_cast<WindowID>(id)); }
void RunLinks::DefaultCloseWindow(int32_t id) { WindowUI::CloseWindow(static_cast<WindowID>(id)); }

void RunLinks::NeutralReset() {
  // A new battle starts from a fresh record: the limits and counts of the last one do not carry over.
  *NeutralDrop() = DropManager();
  NeutralDrop()->Reset();
  NeutralBattleData()->Reset();
}
