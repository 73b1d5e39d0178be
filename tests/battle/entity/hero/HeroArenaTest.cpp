// The save's selected hero built from its template in a small walled arena with one plain target: it
// stands, picks the target and shoots; every hit takes what the hero's attack and the weapon row give
// (no crit, dodge or block under the fixed rolls). The frame is saved as a PNG.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameNode.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/entity/EntityTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

class HeroArenaTest : public entity_test::EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    battle_test::PhoneCamera(engine::Vector3::zero(), 7.0f, engine::Color(0.16f, 0.2f, 0.14f, 1));
    uitest::MakeCanvas("HP");
    // Fixed rolls: every chance roll comes out high (no crit, dodge or block), every spread in the middle.
    GameLogic::ScriptedFloat = [](float min, float max) { return min + (max - min) * 0.999f; };
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
  }
  void TearDown() override {
    EntityTest::TearDown();
  }
  static void Wall(engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* w = engine::GameObject::Create("Wall");
    w->SetLayer(LayerManager::MapOutWall);
    w->transform()->SetPosition(at);
    w->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* r = w->AddComponent<engine::MeshRenderer>();
    r->body.shape = engine::DrawnBody::Shape::Box;
    r->body.size = {size.x, size.z};
    r->body.color = engine::Color(0.45f, 0.38f, 0.3f, 1);
    r->SetSortingLayerName("Ground");
  }
};

TEST_F(HeroArenaTest, TheSelectedHeroStandsTargetsAndHitsByTheFormula) {
  Registries::Game().Fill({RegisterWeapon});
  InstallEngineLinks();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  InstallHeroSaveLinks();
  Wall({0, 0, 5.5f}, {8, 1, 1});
  Wall({0, 0, -5.5f}, {8, 1, 1});
  Wall({-3.5f, 0, 0}, {1, 1, 12});
  Wall({3.5f, 0, 0}, {1, 1, 12});

  engine::GameObject* node = engine::Resources::Instantiate("Game/Player/PlayerNode", GameNode::m_Battle());
  ASSERT_NE(node, nullptr);
  ReleaseModeManager::InitHero(node, save->GetHeroID(), 0, false);
  EntityHero* hero = BattleLogic::Self();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->gameObject(), node);
  hero->SetPosition({0, 0, -3});
  EXPECT_TRUE(hero->Coin_Absorb);
  ASSERT_NE(hero->m_Weapon, nullptr);
  const WeaponStat* weaponRow = hero->m_Weapon->m_Data;
  ASSERT_NE(weaponRow, nullptr);

  EntityBase* target = Build(3001, {0.0f, 0, 3.0f});
  target->m_EntityData->ExcuteAttributes("HPMax", 100000);
  target->m_EntityData->CurrentHP = target->m_EntityData->MaxHP;
  Registry()->Add(target);
  std::vector<int64_t> hits;
  target->OnChangeHPAction.Add([&hits](int64_t, int64_t, float, int64_t change, int64_t) { hits.push_back(change); });
  Frames(2);
  if (target->m_Body != nullptr) target->m_Body->bVisible = true;

  // The formula for a plain arrow on a soldier standing on the ground, no modifiers: the hero's attack
  // with the row's attack added, rounded up, taken whole.
  const int64_t expected = -MathQor::CeilToInt(static_cast<float>(hero->m_EntityData->GetAttack(weaponRow->Attack)));
  for (int i = 0; i < 240 && hits.size() < 3; ++i) Frames(1);
  EXPECT_EQ(hero->m_HatredTargetRaw(), target);
  ASSERT_GE(hits.size(), 2u);
  for (int64_t h : hits) EXPECT_EQ(h, expected);
  EXPECT_LT(target->m_EntityData->CurrentHP, target->m_EntityData->MaxHP);
  EXPECT_FALSE(hero->GetIsDead());

  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(battle_test::SaveArenaPicture("HeroArena.png"));
}

}  // namespace
