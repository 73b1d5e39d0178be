/*
 * Makes the battle windows known by name: mediator classes go into the window registry passed in,
 * view components into ComponentTypes, which is reached without an object. A component entry
 * usually pairs a name with the type's ReadFields function, which handles the fields declared for
 * the prefab. RegisterScreensBattle drives it all, calling the helper for the flow windows and
 * handing the same window registry to the encounter and map-edit registrations. A window such as
 * the pause has entries on both sides, one for its mediator and one for each component.
 */
#include "src/screens/battle/RegisterBattleScreens.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/screens/battle/BattleLevelUICtrl.h"
#include "src/screens/battle/BattleLoadUICtrl.h"
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"
#include "src/screens/battle/MatchDefenceTimeUICtrl.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/BattleRebornUICtrl.h"
#include "src/core/Registries.h"
#include "src/screens/battle/ChooseSkillUICtrl.h"
#include "src/screens/battle/encounters/RegisterEncounters.h"
#include "src/screens/battle/GameOverModesCtrl.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/battle/PauseUICtrl.h"
#include "src/screens/battle/TestHeroSkillUICtrl.h"
#include "src/screens/battle/BattleDefenceUICtrl.h"
#include "src/screens/battle/TowerChooseSkillUICtrl.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/screens/main/RateModuleMediator.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/screens/battle/HPChanger.h"
#include "src/screens/battle/MapEditUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"

namespace {

// Local to this file, so other code can reach it only through the registry. The first argument
// repeats the key used in the registration below, the second names the panel.
class BattleLoadMediator : public MediatorBase {
 public:
  BattleLoadMediator() : MediatorBase("BattleLoadMediator", "BattleLoadUIPanel") {}
};

// Holds just the pair of names and overrides nothing, so it behaves exactly as MediatorBase
// defines.
class CheckBattleInMediator : public MediatorBase {
 public:
  CheckBattleInMediator() : MediatorBase("CheckBattleInMediator", "CheckBattleInUIPanel") {}
};

}  // namespace

namespace {

// The components of the skill choice, pause, revive and game-over windows.
void RegisterFlowWindowComponents() {
  using engine::ComponentTypes;
  // The string is typed by hand next to the type and the compiler does not compare the two, so a
  // renamed class keeps its old key until the string is changed as well.
  ComponentTypes::Register<ChooseSkillOneCtrl>("ChooseSkillOneCtrl", &ChooseSkillOneCtrl::ReadFields);
  ComponentTypes::Register<ChooseSkillColumnCtrl>("ChooseSkillColumnCtrl");
  ComponentTypes::Register<ChooseSkillButtonCtrl>("ChooseSkillButtonCtrl");
  ComponentTypes::Register<ChooseSkillUICtrl>("ChooseSkillUICtrl", &ChooseSkillUICtrl::ReadFields);
  // Registered without a field reader: PauseUISkillIconCtrl declares no prefab fields and finds
  // its image and text by child path in Awake.
  ComponentTypes::Register<PauseUISkillIconCtrl>("PauseUISkillIconCtrl");
  // The reader comes from the PREFAB_FIELDS macro in the class. An entry without one still
  // compiles, as the line above shows, but this window's buttons and texts would then not be read,
  // and its null checks would skip the work silently.
  ComponentTypes::Register<PauseUICtrl>("PauseUICtrl", &PauseUICtrl::ReadFields);
  ComponentTypes::Register<BattleRebornUICtrl>("BattleRebornUICtrl", &BattleRebornUICtrl::ReadFields);
  ComponentTypes::Register<GameOverChallengeCtrl>("GameOverChallengeCtrl", &GameOverChallengeCtrl::ReadFields);
  ComponentTypes::Register<GameOver_NoNetCtrl>("GameOver_NoNetCtrl", &GameOver_NoNetCtrl::ReadFields);
  ComponentTypes::Register<GameOverLevelCtrl>("GameOverLevelCtrl", &GameOverLevelCtrl::ReadFields);
  ComponentTypes::Register<GameOverTowerCtrl>("GameOverTowerCtrl", &GameOverTowerCtrl::ReadFields);
  ComponentTypes::Register<GameOverBossEvent>("GameOverBossEvent", &GameOverBossEvent::ReadFields);
  ComponentTypes::Register<GameOverMatchDefenceTimeCtrl>("GameOverMatchDefenceTimeCtrl", &GameOverMatchDefenceTimeCtrl::ReadFields);
  // The skill picker needs three entries: the window component refers to the list, and the list
  // looks for a TestSkillPoolOne on each view of its grid.
  ComponentTypes::Register<TestSkillPoolOne>("TestSkillPoolOne", &TestSkillPoolOne::ReadFields);
  ComponentTypes::Register<TestSkillPoolLoopList>("TestSkillPoolLoopList", &TestSkillPoolLoopList::ReadFields);
  ComponentTypes::Register<TestHeroSkillUICtrl>("TestHeroSkillUICtrl", &TestHeroSkillUICtrl::ReadFields);
  ComponentTypes::Register<BattleDefenceUICtrl>("BattleDefenceUICtrl", &BattleDefenceUICtrl::ReadFields);
  // One type serves the two windows below, both as offered card and as pick slot.
  ComponentTypes::Register<TowerSkillVO>("TowerSkillVO", &TowerSkillVO::ReadFields);
  ComponentTypes::Register<TowerChooseSkillUICtrl>("TowerChooseSkillUICtrl", &TowerChooseSkillUICtrl::ReadFields);
  // EventChooseSkillUICtrl declares no prefab fields of its own, so its parent's reader covers it.
  // If it gained fields, it would need its own PREFAB_FIELDS and that reader named here.
  ComponentTypes::Register<EventChooseSkillUICtrl>("EventChooseSkillUICtrl", &TowerChooseSkillUICtrl::ReadFields);
}

}  // namespace

void RegisterScreensBattle(Registries& registries) {
  using engine::ComponentTypes;
  // A reference, not a copy: the entries have to land in the caller's registry.
  engine::ClassRegistry<WindowMediator>& windows = registries.windows;
  windows.Register<BattleModuleMediator>("BattleModuleMediator");
  windows.Register<BattleLoadMediator>("BattleLoadMediator");
  windows.Register<CheckBattleInMediator>("CheckBattleInMediator");
  windows.Register<ChooseSkillModuleMediator>("ChooseSkillModuleMediator");
  windows.Register<PauseModuleMediator>("PauseModuleMediator");
  windows.Register<BattleRebornMediator>("BattleRebornMediator");
  windows.Register<GameOverModuleMediator>("GameOverModuleMediator");
  windows.Register<RateModuleMediator>("RateModuleMediator");
  windows.Register<TestHeroSkillMediator>("TestHeroSkillMediator");
  // The key is the class's own constant here, so this entry follows NAME when that changes.
  windows.Register<BattleDefenceMediator>(BattleDefenceMediator::NAME);
  windows.Register<TowerChooseSkillMediator>("TowerChooseSkillMediator");
  windows.Register<EventChooseSkillMediator>("EventChooseSkillMediator");
  RegisterFlowWindowComponents();
  // The encounter windows join the same registry, and so share one set of names with the entries
  // above.
  RegisterEncounters(windows);

  ComponentTypes::Register<HPChanger>("HPChanger", &HPChanger::ReadFields);
  ComponentTypes::Register<BattleLevelUICtrl>("BattleLevelUICtrl", &BattleLevelUICtrl::ReadFields);
  ComponentTypes::Register<BattleMatchDefenceTimeCtrl>("BattleMatchDefenceTimeCtrl", &BattleMatchDefenceTimeCtrl::ReadFields);
  ComponentTypes::Register<MatchDefenceTimeUICtrl>("MatchDefenceTimeUICtrl", &MatchDefenceTimeUICtrl::ReadFields);
  ComponentTypes::Register<BattleMatchDefenceTime_ConditionCtrl>("BattleMatchDefenceTime_ConditionCtrl",
                                                                 &BattleMatchDefenceTime_ConditionCtrl::ReadFields);
  ComponentTypes::Register<BattleMatchDefenceTime_DeadCtrl>("BattleMatchDefenceTime_DeadCtrl", &BattleMatchDefenceTime_DeadCtrl::ReadFields);
  ComponentTypes::Register<BattleMatchDefenceTime_InfoCtrl>("BattleMatchDefenceTime_InfoCtrl", &BattleMatchDefenceTime_InfoCtrl::ReadFields);
  ComponentTypes::Register<DefenseModeInfoUICtrl>("DefenseModeInfoUICtrl", &DefenseModeInfoUICtrl::ReadFields);
  ComponentTypes::Register<BattleTestHeroUICtrl>("BattleTestHeroUICtrl", &BattleTestHeroUICtrl::ReadFields);
  ComponentTypes::Register<BattleExpCtrl>("BattleExpCtrl", &BattleExpCtrl::ReadFields);
  ComponentTypes::Register<BattleBossHPCtrl>("BattleBossHPCtrl", &BattleBossHPCtrl::ReadFields);
  ComponentTypes::Register<BattleGoldCtrl>("BattleGoldCtrl", &BattleGoldCtrl::ReadFields);
  ComponentTypes::Register<BattleLevelWaveCtrl>("BattleLevelWaveCtrl", &BattleLevelWaveCtrl::ReadFields);
  ComponentTypes::Register<BattleConditionUI1001>("BattleConditionUI1001", &BattleConditionUI1001::ReadFields);
  ComponentTypes::Register<BattleConditionUI1002>("BattleConditionUI1002", &BattleConditionUI1002::ReadFields);
  ComponentTypes::Register<BattleLevelAchieveCtrl>("BattleLevelAchieveCtrl", &BattleLevelAchieveCtrl::ReadFields);
  ComponentTypes::Register<BattleLoadUICtrl>("BattleLoadUICtrl", &BattleLoadUICtrl::ReadFields);
  ComponentTypes::Register<CheckBattleInUICtrl>("CheckBattleInUICtrl", &CheckBattleInUICtrl::ReadFields);
  RegisterMapEdit(windows);
}
