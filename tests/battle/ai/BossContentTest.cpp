// The shipped boss rows and what the boss behaviours name hold together: every boss of the first twenty
// is a boss row with a template, a drop row, a weapon row and a model whose clips hold the states and the
// boss clips the behaviours play; every attack, bullet, summoned or split kind, skill and buff they name
// has its row, and every attack row has its weapon class and bullet template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

constexpr int32_t kFirstBoss = 5001, kLastBoss = 5020, kBossType = 21;

// The shipped tables, and the component types the templates are read with.
void LoadShipped() {
  tables_test::LoadShippedTables();
  engine::RegisterSceneComponents();
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterWorldComponents();
  RegisterEntityComponents();
  RegisterWeaponFolder();
}

TEST(BossContent, EveryBossRowNamesATemplateADropAWeaponAndAModelWithTheBossClips) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  for (int32_t id = kFirstBoss; id <= kLastBoss; ++id) {
    SCOPED_TRACE(id);
    const CharacterStat* row = m.CharacterStatModel().GetBeanById(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TypeID, kBossType);
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Boss/BossNode" + std::to_string(id)), nullptr);
    EXPECT_NE(m.SoldierModel().GetBeanById(id), nullptr);
    if (row->WeaponID != 0) EXPECT_NE(m.WeaponStatModel().GetBeanById(row->WeaponID), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Models/" + row->ModelID), nullptr) << row->ModelID;
    for (const char* clip : {"Idle", "Run", "Hitted", "Dead", "Call", "Skill", "Continuous", "Dizzy", "SkillEnd",
                             "AttackPrev", "AttackEnd", "Begin", "Buff", "Spawn"}) {
      const std::string path = "Game/Models/Clips/" + row->ModelID + "/" + clip;
      EXPECT_TRUE(engine::Resources::FindFile(path, {".json"}).has_value()) << path;
    }
  }
}

TEST(BossContent, EveryIdTheBossBehavioursNameHasItsRow) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  // The attacks, and the ring shot fired straight from the bullet pool.
  std::vector<int32_t> attacks;
  for (int32_t id = 5001; id <= 5007; ++id) attacks.push_back(id);
  for (int32_t id : {5009, 5011, 5012, 5013, 5014, 5016, 5017, 5018, 5025, 5026, 5027, 5028, 5029, 5032, 5033, 5034, 5035,
                     5038, 5040, 5041, 5042, 5044, 5045, 5057, 5070, 5071, 5072, 5125, 5126})
    attacks.push_back(id);
  for (int32_t id : attacks) {
    SCOPED_TRACE(id);
    EXPECT_NE(m.WeaponStatModel().GetBeanById(id), nullptr);
    EXPECT_TRUE(WeaponBase::Registry().Has("Weapon" + std::to_string(id)));
    EXPECT_TRUE(engine::Resources::Exists("Game/Bullet/Bullet" + std::to_string(id)));
  }
  for (int32_t kind : {3004, 3008, 3021, 3025, 3027, 3044, 3058, 3061}) {
    EXPECT_NE(m.CharacterStatModel().GetBeanById(kind), nullptr) << kind;
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Soldier/SoldierNode" + std::to_string(kind)), nullptr) << kind;
  }
  EXPECT_NE(m.SkillBattleModel().GetBeanById(1100013), nullptr);
  EXPECT_NE(m.BuffAloneModel().GetBeanById(1042), nullptr);
  // The wall guns of the floor button and the wave turret, with their bullets.
  for (int32_t gun = 8001; gun <= 8005; ++gun) {
    EXPECT_NE(m.CharacterStatModel().GetBeanById(gun), nullptr) << gun;
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Tower/TowerNode" + std::to_string(gun)), nullptr) << gun;
  }
  for (int32_t bullet : {1038, 4003}) EXPECT_NE(m.WeaponStatModel().GetBeanById(bullet), nullptr) << bullet;
}

}  // namespace
