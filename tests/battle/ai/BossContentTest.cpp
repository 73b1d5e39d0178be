// The shipped boss rows and what the boss behaviours name hold together: every boss of the first forty
// is a boss row with a template, a drop row, a weapon row and a model whose clips hold the states and the
// boss clips the behaviours play; every attack, bullet, summoned or split kind, skill and buff they name
// has its row, and every attack row has its weapon class and bullet template.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BodyMask.h"
#include "src/core/GameLogic.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

constexpr int32_t kFirstBoss = 5001, kLastBoss = 5040, kBossType = 21;
// The bodies drawn: the first twenty's models, which the later bosses wear too.
constexpr int32_t kLastDrawn = 5020;

// The shipped tables, and the component types the templates are read with.
void LoadShipped() {
  tables_test::LoadShippedTables();
  engine::RegisterSceneComponents();
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterWorldComponents();
  Registries::Game().Fill({RegisterEntity, RegisterWeapon});
}

// A boss's row: a boss with its template, its drop row and its weapon row where it names one.
const CharacterStat* BossRow(int32_t id) {
  LocalModelManager& m = LocalModelManager::Instance();
  const CharacterStat* row = m.CharacterStatModel().GetBeanById(id);
  EXPECT_NE(row, nullptr);
  if (row == nullptr) return nullptr;
  EXPECT_EQ(row->TypeID, kBossType);
  EXPECT_NE(engine::Resources::LoadPrefab("Game/Boss/BossNode" + std::to_string(id)), nullptr);
  EXPECT_NE(m.SoldierModel().GetBeanById(id), nullptr);
  if (row->WeaponID != 0) { EXPECT_NE(m.WeaponStatModel().GetBeanById(row->WeaponID), nullptr); }
  return row;
}

TEST(BossContent, EveryBossRowNamesATemplateADropAWeaponAndAModelWithTheBossClips) {
  LoadShipped();
  for (int32_t id = kFirstBoss; id <= kLastBoss; ++id) {
    SCOPED_TRACE(id);
    const CharacterStat* row = BossRow(id);
    ASSERT_NE(row, nullptr);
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
  // The second twenty's attacks and the shots they fire straight (thunder, floor shots, rain, opening
  // shots, meteors, the thunder chain's strike); some attacks fire as the plain weapon.
  for (int32_t id : {4501, 5047, 5049, 5050, 5052, 5054, 5055, 5056, 5058, 5060, 5062, 5066, 5067, 5068, 5069, 5073, 5074, 5075, 5076,
                     5078, 5079, 5080, 5081, 5083, 5085, 5087, 5088, 5090, 5091, 5093, 5094, 5096, 5097, 5098, 5099, 5100, 5101, 5103,
                     5104, 5105, 5108, 5110, 5111, 5112, 5113, 1083, 5064, 5082, 5086, 5106, 5109}) {
    SCOPED_TRACE(id);
    EXPECT_NE(m.WeaponStatModel().GetBeanById(id), nullptr);
    EXPECT_TRUE(engine::Resources::Exists("Game/Bullet/Bullet" + std::to_string(id)));
  }
  EXPECT_TRUE(engine::Resources::Exists("Game/PrevEffect/prev_circle"));
  for (int32_t kind : {3004, 3008, 3021, 3025, 3027, 3044, 3058, 3061, 3003, 3005, 3073}) {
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

// Every boss body built from its model: the anchors its shots leave from and the boss clips by name in
// its clip component; all twenty laid out in rows, facing down the picture, saved for a person to see.
TEST(BossContent, EveryBossModelHasItsAnchorsAndClipsAndIsDrawn) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  battle_test::PhoneCamera(engine::Vector3::zero(), 9.0f, engine::Color(0.32f, 0.4f, 0.28f, 1));
  for (int32_t id = kFirstBoss; id <= kLastDrawn; ++id) {
    SCOPED_TRACE(id);
    const CharacterStat* row = m.CharacterStatModel().GetBeanById(id);
    ASSERT_NE(row, nullptr);
    engine::GameObject* body = engine::Resources::Instantiate("Game/Models/" + row->ModelID);
    ASSERT_NE(body, nullptr);
    const int32_t n = id - kFirstBoss;
    body->transform()->SetPosition({-3.6f + 2.4f * static_cast<float>(n % 4), 0, 6.8f - 3.0f * static_cast<float>(n / 4)});
    body->transform()->SetLocalScale(engine::Vector3(1, 1, 1) * row->BodyScale * 0.8f);
    body->transform()->SetEulerAngles({0, 180, 0});
    const BodyMask* mask = body->GetComponent<BodyMask>();
    ASSERT_NE(mask, nullptr);
    for (const auto* anchor : {&mask->LeftBullet, &mask->BodyCenter, &mask->LeftWeapon, &mask->RightWeapon, &mask->Body})
      EXPECT_NE(anchor->get(), nullptr);
    const auto* clips = body->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(clips, nullptr);
    for (const char* clip : {"Begin", "Buff", "Spawn", "Skill", "Continuous", "Call", "SkillEnd"})
      EXPECT_NE(clips->GetClip(clip), nullptr) << clip;
  }
  engine::UiTestDriver::Frames(1);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/BossModels.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "boss models: " << png << "\n";
}

// The last bosses (5051 and 5055 have no behaviour and no row): each a boss row with its template, a drop
// row and a model that has the clips its behaviour plays; the attacks, bullets, summoned and split kinds,
// skill, buff and effects they name.
TEST(BossContent, TheLastBossesHaveTheirRowsAndWhatTheirBehavioursName) {
  LoadShipped();
  LocalModelManager& m = LocalModelManager::Instance();
  const std::vector<std::pair<int32_t, std::vector<const char*>>> bosses = {
      {5041, {}}, {5042, {}}, {5043, {}}, {5044, {}}, {5045, {}}, {5046, {}}, {5047, {}}, {5048, {}}, {5049, {}},
      {5050, {"Victory"}}, {5052, {}}, {5053, {"CastShieldPrev", "CastShieldEnd"}}, {5054, {}}, {5056, {}}, {5057, {}},
      {5058, {}}, {5059, {}}, {5060, {"SkillPrev", "Evil_Idle", "Evil_Walk", "Evil_Death"}}};
  for (const auto& [id, own] : bosses) {
    SCOPED_TRACE(id);
    const CharacterStat* row = BossRow(id);
    ASSERT_NE(row, nullptr);
    engine::GameObject* body = engine::Resources::Instantiate("Game/Models/" + row->ModelID);
    ASSERT_NE(body, nullptr) << row->ModelID;
    const auto* clips = body->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(clips, nullptr);
    std::vector<const char*> names = {"Idle", "Run", "Dead", "Call", "Skill", "SkillEnd", "AttackPrev", "AttackEnd"};
    names.insert(names.end(), own.begin(), own.end());
    for (const char* clip : names) EXPECT_NE(clips->GetClip(clip), nullptr) << clip;
    engine::Object::Destroy(body);
  }
  // Attacks (their weapon class where they have one) and the shots fired straight from the pool.
  for (int32_t id : {1071, 1079, 1080, 1102, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 5043, 5114, 5115, 5116, 5117,
                     5118, 5119, 5120, 5121, 5122, 5123, 5124, 5127, 5128, 5129, 5130, 5131}) {
    SCOPED_TRACE(id);
    EXPECT_NE(m.WeaponStatModel().GetBeanById(id), nullptr);
    EXPECT_TRUE(engine::Resources::Exists("Game/Bullet/Bullet" + std::to_string(id)));
  }
  for (int32_t kind : {3023, 3025, 3027, 3033, 3056, 3091, 3107, 3109, 3111, 3126, 3128, 3135, 3136, 3141}) {
    EXPECT_NE(m.CharacterStatModel().GetBeanById(kind), nullptr) << kind;
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Soldier/SoldierNode" + std::to_string(kind)), nullptr) << kind;
  }
  EXPECT_NE(m.SkillBattleModel().GetBeanById(1100013), nullptr);
  EXPECT_NE(m.BuffAloneModel().GetBeanById(1103), nullptr);
  for (const char* fx : {"Effect/Monster/3097_blue", "Effect/Monster/3097_red", "Effect/Monster/3097_base", "Game/PrevEffect/TowerPrev_3057",
                         "Game/Bullet/Bullet1102_RedLine", "effect/boss/FellowBlood", "Effect/Boss/FellowBloodExplore"})
    EXPECT_NE(engine::Resources::LoadPrefab(fx), nullptr) << fx;
}

}  // namespace
