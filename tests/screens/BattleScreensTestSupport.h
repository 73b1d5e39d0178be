// The battle screens headless: the window tests' scene (the shipped UI root, texts, tables, holder and
// links), the battle registry beside the holder (the run's hero built into it), the battle screens and the
// joystick registered, and the rooms built by the battle's room builder with no enemy in them: a map's
// monsters are plain entities left out of the registry.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Registries.h"
#include "src/core/Updater.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/screens/main/GuideManager.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

class BattleScreensTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    engine::RegisterWorldComponents();
    engine::RegisterPhysicsComponents();
    Registries::Game().Fill({RegisterEntity, RegisterScreensBattle});
    BattleScreenLinks::InstallFlowLinks();
    BattleModuleMediator::ResetForTest();
    BattleScreenLinks::Reset();
    ScrollCircle::OnDoubleClick = nullptr;
    engine::GameObject* root = engine::GameObject::Find("GameRoot");
    hold = root->GetComponent<HoldManager>();
    root->AddComponent<ReleaseManager>()->MapCreatorCtrl()->SetEntityMaker(&noEnemies);
    hold->Guide()->bBattleNeedGuide = false;
  }
  void TearDown() override {
    if (ReleaseManager* release = GameLogic::Release()) release->Release();
    BattleModuleMediator::ResetForTest();
    BattleScreenLinks::Reset();
    ScrollCircle::OnDoubleClick = nullptr;
    ScrollCircle::On_JoyTouchStart.Clear();
    ScrollCircle::On_JoyTouching.Clear();
    ScrollCircle::On_JoyTouchEnd.Clear();
    GameLogic::SetInGame(false);
    UiWindowTest::TearDown();
  }

  BattleModuleData& Data() { return *hold->BattleData(); }
  void StartBattle(GameMode mode) {
    Data().SetMode(mode, BattleSource::eWorld);
    WindowUI::ShowWindow(WindowID::WindowID_Battle);
  }
  // A bare hero as the battle's hero: numbers only, at the level given.
  EntityHero* BareHero(int32_t level = 1) {
    EntityHero* hero = engine::GameObject::Create("Hero")->AddComponent<EntityHero>();
    GameLogic::Release()->Entity()->SetSelf(hero);
    hero->m_Type = EntityType::Hero;
    hero->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    hero->m_EntityData->Init(hero, 0, &none);
    hero->m_EntityData->ExcuteAttributes("HPMax", 100);
    hero->m_EntityData->CurrentHP = 100;
    hero->m_EntityData->Level = level;
    return hero;
  }
  static void Seconds(float seconds) {
    engine::UiTestDriver::Frames(static_cast<int32_t>(seconds * 60.0f + 0.5f));
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  // A map's monsters as plain entities that stay out of the registry.
  class NoEnemies : public MapCreator::EntityMaker {
   public:
    engine::GameObject* InstantiateEntity(const std::string&, engine::Transform* parent) override {
      engine::GameObject* o = engine::GameObject::Create("Monster", parent);
      o->AddComponent<EntityBase>();
      return o;
    }
  };

  HoldManager* hold = nullptr;
  NoEnemies noEnemies;
};

// The same with a data folder of the test's own, for runs that write and read the resume snapshot.
class BattleScreensInDataDirTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    dataDir = std::filesystem::temp_directory_path() /
              ("dorvelin-resume-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    previousDataDir = engine::Paths::DataDir();
    engine::Paths::SetDataDir(dataDir.string());
  }
  void TearDown() override {
    BattleScreensTest::TearDown();
    engine::Paths::SetDataDir(previousDataDir);
    std::filesystem::remove_all(dataDir);
  }

  std::filesystem::path dataDir;
  std::string previousDataDir;
};
