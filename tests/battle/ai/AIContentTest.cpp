// The shipped monster rows and the behaviours hold together: every monster row of the chapters names a
// behaviour class (or is meant to stand still), a template, a model with the clips the trees send and a
// drop row; every id a behaviour names beside its row has its own row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/world/WorldComponents.h"
#include "engine/base/ClassRegistry.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/EntityAttachSettings.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

constexpr int32_t kFirstMonster = 3001, kLastMonster = 3141;
// Monster kinds meant to stand where the room puts them: the ids of the last family that have no class.
const std::set<int32_t> kStandStill = {3124, 3125, 3129, 3130, 3131, 3132, 3133};

// The shipped tables, and the component types the templates are read with: a template is parsed once
// and kept, so one read before its types are known would stay without its components for every test after.
void LoadShipped() {
  tables_test::LoadShippedTables();
  engine::RegisterSceneComponents();
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterWorldComponents();
  Registries::Game().Fill({RegisterEntity, RegisterWeapon});
}

TEST(AIContent, EveryMonsterRowNamesABehaviourATemplateAModelAndADrop) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  engine::ClassRegistry<AIBase> behaviours;
  RegisterAI3001_3040(behaviours);
  RegisterAI3041_3090(behaviours);
  RegisterAI3091_3141(behaviours);
  for (const CharacterStat& kind : m.CharacterStatModel().GetAllBeans()) {
    const int32_t id = kind.CharID;
    if (id < kFirstMonster || id > kLastMonster) continue;
    const std::string name = "AI" + std::to_string(id);
    EXPECT_TRUE(behaviours.Has(name) || kStandStill.count(id) > 0) << id << " has no behaviour and is not meant to stand";
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Soldier/SoldierNode" + std::to_string(id)), nullptr) << id;
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Models/" + kind.ModelID), nullptr) << id << " model " << kind.ModelID;
    for (const char* clip : {"Run", "Skill", "Call", "AttackPrev", "AttackEnd", "Continuous"}) {
      const std::string path = "Game/Models/Clips/" + kind.ModelID + "/" + clip;
      EXPECT_TRUE(engine::Resources::FindFile(path, {".json"}).has_value()) << id << " clip " << path;
    }
    EXPECT_NE(m.SoldierModel().GetBeanById(id), nullptr) << id;
    if (kind.WeaponID != 0) { EXPECT_NE(m.WeaponStatModel().GetBeanById(kind.WeaponID), nullptr) << id; }
  }
  // The first two families are shipped whole, so each of their behaviours can be met in a room.
  for (int32_t id = 3001; id <= 3090; ++id) EXPECT_NE(m.CharacterStatModel().GetBeanById(id), nullptr) << id;
  // Stationary shooters stand: the summon grid and the moves read Speed 0 as "stands".
  for (int32_t id : {3003, 3004, 3016}) EXPECT_EQ(m.CharacterStatModel().GetBeanById(id)->Speed, 0) << id;
}

TEST(AIContent, TheIdsTheBehavioursNameBesideTheirRowsExist) {
  tables_test::LoadShippedTables();
  LocalModelManager& m = LocalModelManager::Instance();
  for (int32_t attack : {1089, 1090, 1096, 1100, 5062, 3008, 1040, 1048, 1091, 1092, 1098, 1101, 5038, 1050, 1093, 1094, 1095, 1097, 1099}) EXPECT_NE(m.WeaponStatModel().GetBeanById(attack), nullptr) << attack;
  for (int32_t child : {3002, 3009, 3010, 3011, 3006, 3059, 3060, 3062, 3074, 3103, 3107, 3109, 3111, 3056}) EXPECT_NE(m.CharacterStatModel().GetBeanById(child), nullptr) << child;
  for (int32_t skill : {1000156, 1100014}) EXPECT_NE(m.SkillBattleModel().GetBeanById(skill), nullptr) << skill;
  for (const char* effect : {"Game/Bullet/Bullet1102_RedLine", "Game/PrevEffect/TowerPrev_3057"})
    EXPECT_TRUE(engine::Resources::Exists(effect)) << effect;
  for (int32_t fx : {3100008, 3100009}) EXPECT_NE(m.FxModel().GetBeanById(fx), nullptr) << fx;
  EXPECT_NE(m.SoundModel().GetBeanById(5100005), nullptr);
}

// The hero's side: every part body and pet row has its behaviour, its template and model, its weapon and
// a cap on how many live at once; the skills that make or carry them name rows that exist.
TEST(AIContent, EveryPartBodyAndPetRowHasABehaviourATemplateAndAModel) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  engine::ClassRegistry<AIBase> behaviours;
  RegisterAI1801_2012(behaviours);
  std::vector<int32_t> bodies = {1801, 1802, 1803, 1804, 1805, 1806, 1807};
  for (int32_t hero = 10010; hero <= 10120; hero += 10) bodies.push_back(hero);
  auto common = [&m](int32_t id, const std::string& node) {
    const CharacterStat* kind = m.CharacterStatModel().GetBeanById(id);
    ASSERT_NE(kind, nullptr) << id;
    EXPECT_NE(engine::Resources::LoadPrefab(node + std::to_string(id)), nullptr) << id;
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Models/" + kind->ModelID), nullptr) << id << " model " << kind->ModelID;
    if (kind->WeaponID != 0) { EXPECT_NE(m.WeaponStatModel().GetBeanById(kind->WeaponID), nullptr) << id; }
  };
  for (int32_t id : bodies) {
    EXPECT_TRUE(behaviours.Has("AI" + std::to_string(id))) << id;
    common(id, "Game/PartBody/PartBodyNode");
    EXPECT_GT(EntityAttachSettings::Get().partBodyCaps.count(id), 0u) << id;
  }
  // The bodies that fight from where they stand need a weapon; the hero's shoot through their own press.
  for (int32_t id : {1801, 1804, 1805, 1806, 1807}) EXPECT_GT(m.CharacterStatModel().GetBeanById(id)->WeaponID, 0) << id;
  engine::ClassRegistry<EntityAttackBase> attacks;
  RegisterEntityAttacks(attacks);
  for (int32_t hero = 10010; hero <= 10120; hero += 10)
    EXPECT_TRUE(attacks.Has("EntityAttack" + std::to_string(m.CharacterStatModel().GetBeanById(hero)->WeaponID))) << hero;
  for (int32_t id = 2001; id <= 2012; ++id) {
    EXPECT_TRUE(behaviours.Has("AI" + std::to_string(id))) << id;
    common(id, "Game/Baby/BabyNode");
    EXPECT_GT(m.CharacterStatModel().GetBeanById(id)->WeaponID, 0) << id;
  }
  // The pet skill makes a pet, and the pet's own skill exists.
  const SkillBattle* pet = m.SkillBattleModel().GetBeanById(1100004);
  ASSERT_NE(pet, nullptr);
  ASSERT_FALSE(pet->Args.empty());
  const int32_t petId = std::stoi(pet->Args[0]);
  EXPECT_GE(petId, 2001);
  EXPECT_LE(petId, 2017);
  EXPECT_NE(m.SkillBattleModel().GetBeanById(1100012), nullptr);
}

}  // namespace
