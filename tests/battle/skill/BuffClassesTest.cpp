/*
 * Sends buffs from small test rows to arena entities and reads the outcome from what these record:
 * hits and amounts, sounds, the body model, and the pools' counts of bullets and beams. RunTo
 * takes the moment to reach, not a span, so the times in a test count from its start. The buff
 * classes must be registered before a row is sent, which the fixture's SetUp sees to. The last
 * test leaves the arena aside and holds the registered classes against the shipped table.
 */
#include <gtest/gtest.h>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/Registries.h"
#include "tests/battle/skill/BuffTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Shared by the fixture and the registry test, which has no fixture to register the classes for
// it.
void EnsureBuffClasses() { Registries::Game().Fill({RegisterSkill}); }

constexpr const char* kLifeLine = "Effect/Attributes/LifeLine";

class BuffClassesTest : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    EnsureBuffClasses();
    Registries::Game().Fill({RegisterPresent, RegisterWeapon});
    // The second last field is the buff's life in milliseconds, 0 for one without an end. A term
    // such as Spread + 1500/1 comes due every 1.5 s.
    Rows({
        "1002|sound on refresh|0|0|0|0|||||||2000|0",
        "1006|scaled|0|0|0|0||FixedDamage - 10|||||2000|0",
        "1009|aura|0|0|0|0|||Spread + 1000/1;Spread + 1500/1||3||0|0",
        "1010|aura burn|0|1|0|0||FixedDamage - 1|||||250|0",
        "1015|turret|0|0|0|0|||Shoot + 1000/1||5||0|0",
        "1016|life line|0|0|0|0|||Drain + 1000/1||4;10;50||0|0",
        "1101|chicken|0|0|0|0|||||||2000|0",
    });
  }
};

TEST_F(BuffClassesTest, SoundsAndScaledAmounts) {
  ArenaEntity* e = Make();
  Send(e, 1002);
  RunTo(0.5f);
  // The buff lasts 2 s, so both of these sends meet it still running; each must sound again, which
  // makes three with the first.
  Send(e, 1002);
  Send(e, 1002);
  EXPECT_EQ(sound.played, (std::vector<int32_t>{5000012, 5000012, 5000012}));
  ArenaEntity* plain = Make(10);
  ArenaEntity* doubled = Make(20);
  Send(plain, 1006);
  // The argument 2 multiplies the row's amount of 10, hence -20 against the plain -10.
  Send(doubled, 1006, nullptr, {2});
  EXPECT_EQ(plain->Amounts(), (std::vector<int64_t>{-10}));
  EXPECT_EQ(doubled->Amounts(), (std::vector<int64_t>{-20}));
}

TEST_F(BuffClassesTest, AuraSpreadsItsBuffAtEachRhythm) {
  ArenaHero* hero = MakeHero(0);
  ArenaEntity* near = Make(2);
  ArenaEntity* far = Make(10);
  // Row 1010 is a stacking buff, so the two sends that fall together at 3 s both hit; a refreshed
  // buff would give its first effect only once.
  Send(hero, 1009);
  // Each 1010 sent is one hit (its first effect): at 1 s, 1.5 s, 2 s and twice at 3 s.
  RunTo(1.0f);
  EXPECT_EQ(near->hits.size(), 1u);
  EXPECT_EQ(near->hits[0].source, hero);
  RunTo(1.5f);
  EXPECT_EQ(near->hits.size(), 2u);
  RunTo(3.0f);
  EXPECT_EQ(near->hits.size(), 5u);
  // The row's reach is 3: the entity at 2 is hit, the one at 10 is not, and the carrier is spared
  // by its own aura.
  EXPECT_TRUE(far->hits.empty());
  EXPECT_TRUE(hero->hits.empty());
}

TEST_F(BuffClassesTest, TurretShootsOnlyWithATarget) {
  // Every bullet the battle's pool handed out (only the turret shoots here), flying or back.
  auto shots = [this] {
    BulletManager* pool = release->Bullet();
    return pool->OutCount() + static_cast<size_t>(pool->IdleCount(3002));
  };
  ArenaHero* hero = MakeHero(0);
  Send(hero, 1015);
  RunTo(1.0f);
  EXPECT_EQ(shots(), 0u);
  // The tick at 1 s found nobody and shot nothing. With an enemy at 3, inside the reach of 5, the
  // tick at 2 s gives exactly one bullet, so the missed shot is not made up for.
  Make(3);
  RunTo(2.0f);
  EXPECT_EQ(shots(), 1u);
}

TEST_F(BuffClassesTest, LifeLineDrainsForThePetsOwnerAndLeavesWithItsBuff) {
  // The beams drawn, and those back in the effect pool.
  auto lines = [] {
    int n = 0;
    for (LifeLineCtrl* line : engine::Object::FindObjectsOfType<LifeLineCtrl>()) n += line->Running() ? 1 : 0;
    return n;
  };
  auto cached = [this] { return release->Effect()->IdleCount(kLifeLine); };
  ArenaHero* hero = MakeHero(0);
  hero->m_EntityData->attribute.HPValue.InitValueCount(500);
  ArenaEntity* pet = MakePet(hero);
  pet->m_EntityData->attribute.AttackValue.InitValueCount(100);
  ArenaEntity* enemy = Make(3);
  Send(pet, 1016);
  RunTo(1.0f);
  EXPECT_EQ(enemy->Amounts(), (std::vector<int64_t>{-50}));
  EXPECT_EQ(hero->Amounts(), (std::vector<int64_t>{50}));
  // The pet carries the buff, but its owner gets the 50, and the pet itself has no hit at all.
  EXPECT_TRUE(pet->hits.empty());
  EXPECT_EQ(lines(), 1);
  enemy->transform()->SetPosition({9, 0, 0});
  RunTo(2.0f);
  EXPECT_EQ(lines(), 0);  // no target: the line goes, nothing is sent
  EXPECT_EQ(cached(), 1);
  EXPECT_EQ(enemy->hits.size(), 1u);
  // Back in reach, the enemy is picked up again by the next tick, at 3 s, with the buff never sent
  // anew.
  enemy->transform()->SetPosition({3, 0, 0});
  RunTo(3.0f);
  EXPECT_EQ(lines(), 1);
  pet->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, BattleStruct::BuffStruct{nullptr, 1016, {}});
  EXPECT_EQ(lines(), 0);  // the removal takes its line along
  // One idle beam, not two: the line drawn at 3 s was the one returned at 2 s, taken from the pool
  // again.
  EXPECT_EQ(cached(), 1);
}

TEST_F(BuffClassesTest, ChickenForbidsTheHerosAttacksUntilItEnds) {
  int cancels = 0;
  ArenaHero* hero = MakeHero(0);
  hero->OnForceCancelSkill += [&cancels] { ++cancels; };
  // Read before the send, because this is the model that must come back when the buff ends.
  const std::string own = hero->BodyName();
  Send(hero, 1101);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(hero->BodyName(), "Game/Models/chicken_model");
  EXPECT_FALSE(hero->m_AttackCtrl.CanAttack());
  RunTo(2.0f);
  EXPECT_TRUE(hero->m_AttackCtrl.CanAttack());
  EXPECT_EQ(hero->BodyName(), own);
}

// Every class can be reached from a shipped row, and so can every buff an aura spreads; any other shipped
// row runs as the plain base.
TEST(BuffRegistryTest, EveryClassAndSpreadBuffHasAShippedRow) {
  EnsureBuffClasses();
  tables_test::LoadShippedTables();
  const auto& registry = engine::ClassRegistry<BuffAloneBase>::Instance();
  const BuffAloneModel& rows = LocalModelManager::Instance().BuffAloneModel();
  // A fixed count, so a class that is added or fails to register shows up here and the number has
  // to be changed with it.
  EXPECT_EQ(registry.Names().size(), 22u);
  // The row's id is what follows the BuffAlone prefix: BuffAlone1009 would give 1009. A name
  // without digits there makes std::stoi throw, which fails the test too.
  for (const std::string& name : registry.Names())
    EXPECT_NE(rows.GetBeanById(std::stoi(name.substr(std::string("BuffAlone").size()))), nullptr) << name;
  for (int32_t spread : {1010, 1012, 1014, 1040}) EXPECT_NE(rows.GetBeanById(spread), nullptr) << spread;
}

}  // namespace
