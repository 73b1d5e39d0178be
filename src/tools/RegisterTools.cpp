/*
 * Makes the developer components and windows known by name. Components go into the engine's
 * ComponentTypes, which is reached statically, while the two mediators go into the window registry
 * of the Registries object passed in.
 */
#include "src/tools/RegisterTools.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/CheatManager.h"
#include "src/core/Registries.h"
#include "src/tools/cheat/CheatPanelCtrl.h"
#include "src/tools/cheat/CheatWindowUICtrl.h"
#include "src/tools/testscenes/TestMediator.h"
#include "src/tools/testscenes/TestSceneComponents.h"
#include "src/ui/SettingDebugMediator.h"

void RegisterTools(Registries& registries) {
  using engine::ComponentTypes;
  // The name is a literal of its own, so renaming the class does not change what it is registered
  // as. The second argument is the function that fills the component's fields.
  ComponentTypes::Register<CheatManager>("CheatManager", &CheatManager::ReadFields);
  ComponentTypes::Register<CheatWindowUICtrl>("CheatWindowUICtrl", &CheatWindowUICtrl::ReadFields);
  ComponentTypes::Register<CheatPanelCtrl>("CheatPanelCtrl", &CheatPanelCtrl::ReadFields);
  // The base class is named as well because its ReadFields does the reading for this component.
  ComponentTypes::Register<TestUIPanelCtrl, MediatorCtrlBase>("TestUIPanelCtrl", &MediatorCtrlBase::ReadFields);
  // Registered without a field reader, like SkillTest_Ctrl below.
  ComponentTypes::Register<Test_TextCtrl>("Test_TextCtrl");
  ComponentTypes::Register<FPSDisplay>("FPSDisplay", &FPSDisplay::ReadFields);
  ComponentTypes::Register<PingTest>("PingTest", &PingTest::ReadFields);
  ComponentTypes::Register<Samples>("Samples", &Samples::ReadFields);
  ComponentTypes::Register<SkillTest_Ctrl>("SkillTest_Ctrl");
  ComponentTypes::Register<AnimationTest>("AnimationTest", &AnimationTest::ReadFields);
  ComponentTypes::Register<Test_GridInfinity>("Test_GridInfinity", &Test_GridInfinity::ReadFields);
  registries.windows.Register<SettingDebugMediator>("SettingDebugMediator");
  registries.windows.Register<TestMediator>("TestMediator");
}
