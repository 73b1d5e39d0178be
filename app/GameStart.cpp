#include "app/GameStart.h"

#include "app/BattleScreenProviders.h"
#include "app/RunDataProviders.h"  // --- wholegame --- end wholegame ---

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/EntitySkillInstall.h"  // --- entskills ---
#include "engine/base/ClassRegistry.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"  // --- behaviours --- end behaviours ---
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/hub/GameLinks.h"
#include "src/launch/RegisterLaunch.h"
#include "src/screens/main/RegisterBattlePage.h"  // --- battlepage ---
#include "src/screens/main/GuideScreens.h"  // --- tutorial --- end tutorial ---
#include "src/save/LocalSave.h"
#include "src/ui/RegisterUiWidgets.h"
#include "src/ui/standins/RegisterUiStandIns.h"
// --- home: the home screen's windows and its links ---
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/screens/main/MainScreenLinks.h"
// --- end home ---
#include "src/screens/battle/RegisterBattleScreens.h"  // battleui
// --- ai1 ---
#include "src/battle/ai/AIBase.h"
// --- end ai1 ---

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    RegisterUiWidgets();
    RegisterEntityComponents();
    RegisterEntitySkillComponents();  // --- entskills: line effects, super skills --- end entskills ---
    RegisterWeaponFolder();
    // --- ai1: the monster AI's classes by name ---
    RegisterAIFolder();
    // --- end ai1 ---
    RegisterAIBehaviours();  // --- behaviours: the monster behaviours --- end behaviours ---
    RegisterGoods();
    RegisterPresentComponents();  // --- present ---
    RegisterSkill(engine::ClassRegistry<BuffAloneBase>::Instance());
    // Every library's links and the checks that the content and the save folder can be used; the tables
    // and the save are loaded by the launcher once the account flow has settled.
    if (std::string problem = StartGameData(); !problem.empty()) {
      engine::AppHost::FailStart(problem);
      return;
    }
    RegisterLaunch();
    // --- home: the home screen's windows and its links ---
    RegisterMainScreens({[] { return GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr; },
                         &ApplicationEvent::OnOnlyMain});
    // --- end home ---
    RegisterBattleScreens();  // --- battleui: the battle window, loading screen and resume dialog ---
    InstallBattleScreenProviders();
    InstallRunDataProviders();  // --- wholegame: the run data the entities ask for --- end wholegame ---
    RegisterBattlePage();  // --- battlepage: the battle page, the chapter windows and the key window ---
    RegisterGuideScreens();  // --- tutorial: the Guide window, the overlay and the floor arrow --- end tutorial ---
    RegisterUiStandIns();
    // The one scene: the UI root, the holders, the application events, the notifications and the launcher.
    engine::GameObject* scene = engine::Resources::Instantiate(GameScenePath);
    if (scene == nullptr) {
      engine::AppHost::FailStart(std::string("The scene ") + GameScenePath + " cannot be loaded; reinstall the game");
      return;
    }
    AddHolders(scene);
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}
