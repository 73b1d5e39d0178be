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
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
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
    if (kind.WeaponID != 0) EXPECT_NE(m.WeaponStatModel().GetBeanById(kind.WeaponID), nullptr) << id;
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

}  // namespace
