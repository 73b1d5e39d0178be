#include "tests/screens/BattleScreensTestSupport.h"

#include <unistd.h>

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
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/hub/HoldManager.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/NoEnemiesMaker.h"

// The requested name is ignored: whatever is asked for becomes a "Monster" holding only an
// EntityBase.
engine::GameObject* BattleScreensTest::NoEnemies::InstantiateEntity(const std::string&, engine::Transform* parent) {
  engine::GameObject* o = engine::GameObject::Create("Monster", parent);
  o->AddComponent<EntityBase>();
  return o;
}

// The reference binds to what the owner holds, so noEnemiesOwner has to be declared before
// noEnemies.
BattleScreensTest::BattleScreensTest()
    : noEnemiesOwner(std::make_unique<NoEnemies>()), noEnemies(*noEnemiesOwner) {}

BattleScreensTest::~BattleScreensTest() = default;

void BattleScreensTest::SetUp() {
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

void BattleScreensTest::TearDown() {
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

BattleModuleData& BattleScreensTest::Data() { return *hold->BattleData(); }

void BattleScreensTest::StartBattle(GameMode mode) {
  // The mode goes in before the window opens, because the panel is picked by it.
  Data().SetMode(mode, BattleSource::eWorld);
  WindowUI::ShowWindow(WindowID::WindowID_Battle);
}

EntityHero* BattleScreensTest::BareHero(int32_t level) {
  EntityHero* hero = engine::GameObject::Create("Hero")->AddComponent<EntityHero>();
  GameLogic::Release()->Entity()->SetSelf(hero);
  hero->m_Type = EntityType::Hero;
  hero->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;
  hero->m_EntityData->Init(hero, 0, &none);
  hero->m_EntityData->ExcuteAttributes("HPMax", 100);
  hero->m_EntityData->CurrentHP = 100;
  // Written straight into the data, so no experience is gained on the way to this level.
  hero->m_EntityData->Level = level;
  return hero;
}

void BattleScreensTest::Seconds(float seconds) {
  // Rounds to the nearest frame at 60 a second: 0.33 s is 19.8, plus 0.5 gives 20 frames, where
  // plain truncation would give 19.
  engine::UiTestDriver::Frames(static_cast<int32_t>(seconds * 60.0f + 0.5f));
}

std::string BattleScreensTest::TextOf(engine::GameObject* root, const std::string& path) {
  engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
  auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

void BattleScreensInDataDirTest::SetUp() {
  BattleScreensTest::SetUp();
  // Process id and test name keep test processes running side by side out of each other's folder.
  dataDir = std::filesystem::temp_directory_path() /
            ("dorvelin-resume-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  previousDataDir = engine::Paths::DataDir();
  engine::Paths::SetDataDir(dataDir.string());
}

void BattleScreensInDataDirTest::TearDown() {
  // The base goes first, while the temporary folder is still the data directory; only then is the
  // old path restored and the folder deleted.
  BattleScreensTest::TearDown();
  engine::Paths::SetDataDir(previousDataDir);
  std::filesystem::remove_all(dataDir);
}
