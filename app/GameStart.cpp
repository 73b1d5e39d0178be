#include "app/GameStart.h"


#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/ai/RegisterAI.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/run/RegisterRun.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/online/BackendClient.h"
#include "src/online/OnlineSettings.h"
#include "src/launch/RegisterLaunch.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/hub/LanguageManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/TableLoadReport.h"
#include "src/tables/TablesInBackground.h"
#include "src/ui/RegisterUi.h"
#ifdef DORVELIN_DEVTOOLS
#include "src/tools/RegisterTools.h"
#endif

void AttachGameStart() {
  // Once a process: a second call (one more run in the same process) must not start the game twice.
  static bool attached = false;
  if (attached) return;
  attached = true;
  engine::AppHost::OnStart() += [] {
    // The save's and the preferences' cipher sets itself up beside the start's own work, which waits for
    // it before it returns, whichever way it ends.
    engine::Crypto::PrepareInBackground();
    struct Prepared {
      ~Prepared() { engine::Crypto::WaitPrepared(); }
    } prepared;
    // The tables load beside everything else the start does, from its beginning: their load is the
    // longest step of a start, and the launcher waits for it when it first needs them (the text model
    // is built there too, as it reads nothing but its table). Content with no tables at all is refused
    // below, before any of them is looked for.
    const bool tablesThere = TableLoadReport::CheckContentHoldsTables(engine::Paths::ContentDir()).empty();
    if (tablesThere) LoadTablesInBackground();
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    // Every folder's classes by name; a name is taken once.
    Registries::Game().Fill({RegisterUi, RegisterEntity, RegisterWeapon, RegisterAI, RegisterGoods, RegisterPresent,
                             RegisterSkill, RegisterRun, RegisterDrop, RegisterLaunch, RegisterScreensMain,
                             RegisterScreensBattle, RegisterScreensHero});
#ifdef DORVELIN_DEVTOOLS
    Registries::Game().Fill({RegisterTools});
#endif
    // Every library's links and the checks that the content and the save folder can be used; the save is
    // loaded by the launcher once the account flow has settled.
    if (std::string problem = StartGameData(); !problem.empty()) {
      engine::AppHost::FailStart(problem);
      if (tablesThere) ConfigManager::Instance().LoadAllConfigLocal();  // the tables' thread ends before the game does
      return;
    }
    // The backend: the address --backend names (./run starts one), else the online settings' (empty: offline).
    const OnlineSettings& online = OnlineSettings::Get();
    const std::string& backendUrl = engine::AppHost::options().backendUrl;
    BackendClient::SetEndpoint(backendUrl.empty() ? online.backendUrl : backendUrl, online.titleId);
    // The screens' links: the home screen's, the battle flow's windows, the key window's source.
    MainScreenLinks mainLinks{[] { return GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr; },
                              &ApplicationEvent::OnOnlyMain};
    mainLinks.LanguageList = LanguageManager::languagedic;
    mainLinks.CurrentLanguage = [] {
      LanguageManager* language = GameLogic::Hold() != nullptr ? GameLogic::Hold()->Language() : nullptr;
      return language != nullptr ? language->GetLanguageString() : std::string(LanguageManager::EN);
    };
    mainLinks.ChangeLanguage = [](const std::string& code) {
      if (LanguageManager* language = GameLogic::Hold() != nullptr ? GameLogic::Hold()->Language() : nullptr) language->ChangeLanguage(code);
    };
    InstallMainScreenLinks(std::move(mainLinks));
    BattleScreenLinks::InstallFlowLinks();
    InstallBattlePageLinks();
    // The one scene: the UI root, the holders, the application events, the notifications and the launcher.
    engine::GameObject* scene = engine::Resources::Instantiate(GameScenePath);
    if (scene == nullptr) {
      engine::AppHost::FailStart(std::string("The scene ") + GameScenePath + " cannot be loaded; reinstall the game");
      ConfigManager::Instance().LoadAllConfigLocal();  // the tables' thread ends before the game does
      return;
    }
    AddHolders(scene);
#ifdef DORVELIN_DEVTOOLS
    // The developer's cheat panel over the game's own UI (F1 shows it, F2 opens the tuning window).
    // A missing template is reported by the asset store; the game runs without the panel.
    if (engine::Transform* root = GameNode::m_Root()) engine::Resources::Instantiate(CheatPanelPath, root);
#endif
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}
