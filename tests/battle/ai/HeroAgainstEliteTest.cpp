// The save's hero against an elite archer in one walled arena, both acting by their own logic: the hero
// stands, targets the elite and shoots it down hit by hit as the damage formula gives; the elite shoots
// back by its kind's behaviour; its death is counted, pays the hero's MP and drops its list.
#include <gtest/gtest.h>


#include "engine/assets/Resources.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameNode.h"
#include "src/core/MathQor.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI3001_3040Support.h"

namespace {

class HeroAgainstEliteTest : public ai_test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Fixed rolls: no crit, dodge or block; spreads at their lowest.
    GameLogic::ScriptedFloat = [](float min, float max) { return min + (max - min) * 0.999f; };
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
  }
  void TearDown() override {
    GameLogic::ScriptedFloat = nullptr;
    GameLogic::ScriptedRange = nullptr;
    FamilyTest::TearDown();
  }
  EntityHero* SavesHero(engine::Vector3 at) {
    InstallEngineLinks();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    InstallHeroSaveLinks();
    engine::GameObject* node = engine::Resources::Instantiate("Game/Player/PlayerNode", GameNode::m_Battle());
    EXPECT_NE(node, nullptr);
    if (node == nullptr) return nullptr;
    ReleaseModeManager::InitHero(node, save->GetHeroID(), 0, false);
    EntityHero* h = BattleLogic::Self();
    if (h != nullptr) h->SetPosition(at);
    return h;
  }
};

TEST_F(HeroAgainstEliteTest, TheSavesHeroShootsDownAnEliteArcherThatShootsBack) {
  DrawArena();
  EntityHero* me = SavesHero(Cell(5, 12));
  ASSERT_NE(me, nullptr);
  ASSERT_NE(me->m_Weapon, nullptr);
  const WeaponStat* weaponRow = me->m_Weapon->m_Data;
  ASSERT_NE(weaponRow, nullptr);
  Draw(me->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");

  EntityMonsterBase* elite = Monster(3003, Cell(5, 3), true);
  ASSERT_NE(elite, nullptr);
  ASSERT_NE(AIOf(elite), nullptr);
  elite->m_HatredTarget(me);
  Draw(elite->gameObject(), engine::DrawnBody::Shape::Circle, {0.9f, 1, 0.9f}, engine::Color(0.85f, 0.55f, 0.2f, 1), "Effect");
  std::vector<int64_t> hits;
  elite->OnChangeHPAction.Add([&hits](int64_t, int64_t, float, int64_t change, int64_t) {
    if (change < 0) hits.push_back(change);
  });
  bool shotBack = false;
  // A tougher elite, so that the fight lasts long enough for it to shoot back.
  elite->m_EntityData->ExcuteAttributes("HPMax", 2000);
  elite->m_EntityData->CurrentHP = elite->m_EntityData->MaxHP;
  const int64_t eliteHP = elite->m_EntityData->MaxHP;
  // The hero's MP from empty, room enough for every share it is paid.
  me->IsMpChargeable = true;
  me->m_EntityData->MaxMP = 1000000;
  me->m_EntityData->CurrentMP = 0;
  const int32_t killsBefore = Data().GetKillMonsters(3003);

  // A plain arrow on a monster on the ground, no modifiers: the hero's attack with the row's, rounded up.
  const int64_t expected = -MathQor::CeilToInt(static_cast<float>(me->m_EntityData->GetAttack(weaponRow->Attack)));
  const int64_t needed = (eliteHP + (-expected) - 1) / (-expected);
  for (int32_t f = 0; f < 3600 && !elite->GetIsDead(); ++f) {
    Frames(1);
    if (AIBase* ai = AIOf(elite); ai != nullptr && ai->CurrentAttack() != nullptr && elite->m_AttackCtrl.GetAttacking()) shotBack = true;
  }

  ASSERT_TRUE(elite->GetIsDead()) << "hits " << hits.size() << " of " << needed;
  EXPECT_EQ(me->m_HatredTargetRaw(), elite);
  ASSERT_EQ(static_cast<int64_t>(hits.size()), needed);
  // Every hit but the last takes the formula's amount; the last takes what was left.
  for (size_t i = 0; i + 1 < hits.size(); ++i) EXPECT_EQ(hits[i], expected) << i;
  EXPECT_TRUE(shotBack) << "the elite shoots back by its behaviour";
  EXPECT_EQ(Data().GetKillMonsters(3003), killsBefore + 1);
  EXPECT_GE(me->m_EntityData->CurrentMP, MonsterSettings::Get().mpKill) << "the kill's share of MP on top of the hits'";
  ASSERT_FALSE(scatters.empty());
  EXPECT_NEAR((scatters.back().position - elite->position()).magnitude(), 0.0f, 1e-4f) << "scattered where it fell";
  EXPECT_FALSE(scatters.back().list.empty());
  EXPECT_FALSE(me->GetIsDead());

  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(battle_test::SaveArenaPicture("HeroAgainstElite3003.png"));

}

}  // namespace
