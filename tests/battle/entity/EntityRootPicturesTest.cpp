// The entity root, continued: the developer's attack key, a fight drawn with the shield and the death
// effect, every shipped model and effect template, and the picture of the buff and skill effects.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityRootTestFixture.h"

namespace {

using entity_root_test::CountingWeapon;
using entity_root_test::EntityRootTest;

}  // namespace

namespace {

TEST_F(EntityRootTest, TheAttackKeyIsADeveloperSwitchAndNeverFiresWhilePaused) {
  EntityBase* e = Build(3001);
  int shots = 0;
  auto weapon = std::make_unique<CountingWeapon>();
  weapon->shots = &shots;
  e->m_Weapon = std::move(weapon);
  engine::Input::KeyDown(engine::KeyCode::Space);
  engine::Input::BeginFrame();  // the host applies input before each frame
  Frames(2, 0.1f);
  EXPECT_EQ(shots, 0);  // off by default
  EntityBase::bDebugSpaceAttack = true;
  Frames(2, 0.1f);
  EXPECT_EQ(shots, 2);
  GameLogic::SetPause(true);
  Frames(2, 0.1f);
  GameLogic::SetPause(false);
  EXPECT_EQ(shots, 2);
}

}  // namespace

namespace {

// The fixture's two bodies drawn top down: the left one under its HP shield, the right one's death
// effect where it fell. The picture goes to the temporary folder.
TEST_F(EntityRootTest, AFightDrawnWithTheShieldAndTheDeathEffect) {
  engine::Screen::SetSize(1080, 1920);
  engine::WorldSettings::Reload();
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5.0f);
  camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
  EntityBase* left = Build(3001, {-2, 0, 0});
  EntityBase* right = Build(3001, {2, 0, 0});
  ASSERT_NE(right->m_Body, nullptr);  // the model's body, where the death effect plays
  left->m_EntityData->UpdateHpShieldValue(50, "KillBossShield");
  ASSERT_TRUE(left->m_EntityData->mShieldObj);
  BattleLogic::SendHit_Skill(right, -1000);
  Frames(9, 0.1f);
  engine::GameObject* die = FindByName("Effect/Battle/eff_die", false);
  ASSERT_NE(die, nullptr);
  EXPECT_NEAR(die->transform()->position().x, 2.0f, 1e-3f);
  // Both effect templates load without a report.
  engine::LogCapture log;
  EXPECT_NE(engine::Resources::LoadPrefab("Effect/Battle/eff_die"), nullptr);
  EXPECT_NE(engine::Resources::LoadPrefab("Effect/Battle/Shield"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-entity-fight.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "entity picture: " << path << "\n";
}

}  // namespace

namespace {

// Every shipped model and every effect row's template builds with no report: a field a loader does not
// know is a body or an effect drawn wrong in every battle that meets it.
TEST_F(EntityRootTest, EveryShippedModelAndEffectTemplateLoadsWithNoReport) {
  std::vector<std::string> paths;
  for (const std::string& file : engine::Files::List(std::string(DORVELIN_CONTENT_DIR) + "/Game/Models")) {
    if (file.size() > 7 && file.substr(file.size() - 7) == ".prefab") paths.push_back("Game/Models/" + file.substr(0, file.size() - 7));
  }
  ASSERT_GT(paths.size(), 20u);
  ASSERT_TRUE(ConfigManager::Instance().configFx);
  for (const ConfigFxRecord& row : ConfigManager::Instance().configFx->GetAllConfig()) paths.push_back(row.Path);
  for (const std::string& path : paths) {
    engine::LogCapture log;
    EXPECT_NE(engine::Resources::LoadPrefab(path), nullptr) << path;
    EXPECT_EQ(log.ErrorCount(), 0) << path << ": " << log.Text();
  }
}

// The buff, learn, chicken and revive effects drawn from their pictures beside a body, left to right:
// burning, frozen, a skill learned, turned into a chicken, revived. The picture goes to the temporary folder.
TEST_F(EntityRootTest, PictureOfTheBuffAndSkillEffects) {
  engine::Screen::SetSize(1080, 1920);
  engine::WorldSettings::Reload();
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(8.5f);
  camera->SetBackgroundColor(engine::Color(0.2f, 0.32f, 0.2f, 1));
  const char* effects[] = {"Effect/Buff/Burn", "Effect/Buff/Freeze", "Effect/Skill/Learn", "Effect/Buff/ChickenPuff",
                           "Effect/Battle/Reborn"};
  float x = -3.6f;
  for (const char* path : effects) {
    Build(3001, {x, 0, 1.5f});
    engine::GameObject* fx = engine::Resources::Instantiate(path);
    ASSERT_NE(fx, nullptr) << path;
    fx->transform()->SetPosition({x, 0.8f, -0.5f});
    x += 1.8f;
  }
  Frames(2, 0.05f);
  engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-buff-effects.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "effects picture: " << path << "\n";
}

}  // namespace
