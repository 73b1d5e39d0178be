/*
 * Feeds attribute strings to an entity's data and checks what follows: a stored value, a follow-up
 * on pets or animation speed, gold and experience, or a recover command. Most cases go through
 * ExcuteAttributes, which takes a key and an integer and returns whether the key was handled;
 * percent keys take hundredths of a percent, so 500 means 5 %. The last tests leave the strings
 * and look at arrow elements and at the extra shots that Event_OnAttack sets off. The run's mode,
 * the self attribute's experience bonus and the current map are shared beyond one test, so the
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class AttributeStringTest : public EntityTest {};

TEST_F(AttributeStringTest, PrefixesRouteTheString) {
  EntityHero* hero = BareHero(100, 100);
  EntityData& d = *hero->m_EntityData;
  d.AddBaby(Bare(10, 10, EntityType::Baby));
  // The pet list keeps text, not numbers: a percent key is written in whole percents (500 becomes
  // "+ 5"), while a plain key such as HPMax keeps its 500.
  EXPECT_TRUE(d.ExcuteAttributes("Baby:Attack%", 500));
  EXPECT_TRUE(d.ExcuteAttributes("Baby:HPMax", 500));
  EXPECT_EQ(d.mBabyAttributes, (std::vector<std::string>{"Attack% + 5", "HPMax + 500"}));
  EXPECT_FALSE(d.ExcuteAttributes("EquipBaby:Attack", 5));
  // A true result means the string was accepted, not that it took effect: the pair waits in
  // mLevelUpAttributes and MaxHP stays at 100.
  EXPECT_TRUE(d.ExcuteAttributes("LevelUp:HPMax", 50));
  EXPECT_EQ(d.MaxHP, 100);  // kept for the later level-ups
  ASSERT_EQ(hero->mLevelUpAttributes.size(), 1u);
  EXPECT_EQ(hero->mLevelUpAttributes[0], (std::pair<std::string, int64_t>{"HPMax", 50}));
  // On a monster the level-up string goes to the attribute set under its full name: an unknown key.
  EntityBase* monster = Bare(100, 100);
  EXPECT_FALSE(monster->m_EntityData->ExcuteAttributes("LevelUp:HPMax", 50));
  EXPECT_FALSE(monster->m_EntityData->ExcuteAttributes("NoSuchKey", 50));
  EXPECT_TRUE(monster->m_EntityData->ExcuteAttributes("Gold", 50));
  // "Invincible" counts: twice on and once off leaves it on.
  monster->m_EntityData->ExcuteAttributes("Invincible", 1);
  monster->m_EntityData->ExcuteAttributes("Invincible", 1);
  monster->m_EntityData->ExcuteAttributes("Invincible", 0);
  EXPECT_EQ(monster->m_EntityData->InvincibleCount, 1);
}

TEST_F(AttributeStringTest, FollowUpsOfAttackSpeedAndPetCounts) {
  EntityBase* e = Bare(100, 100);
  EntityData& d = *e->m_EntityData;
  // The attack speed follow-up writes into the states of mAniCtrlBase, so the bare entity is given
  // its animation objects before the attribute changes.
  e->m_AniCtrl = std::make_unique<AnimatorBase>();
  e->mAniCtrlBase = std::make_unique<AnimationCtrlBase>();
  EXPECT_TRUE(d.ExcuteAttributes("AttackSpeed%", 2000));
  // 2000 hundredths of a percent is 20 %, stored as 0.2. Both attack clips then play at 1 + 0.2 =
  // 1.2 times their speed.
  EXPECT_FLOAT_EQ(d.attribute.AttackSpeed.Value, 0.2f);
  EXPECT_FLOAT_EQ(e->mAniCtrlBase->GetState("AttackPrev")->GetSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(e->mAniCtrlBase->GetState("AttackEnd")->GetSpeed(), 1.2f);
  d.ExcuteAttributes("BabyCountAttack%", 500);  // no pets: only the attribute itself
  EXPECT_EQ(d.attribute.AttackValue.mValuePercent, 0);
  for (int i = 0; i < 3; ++i) d.AddBaby(Bare(10, 10, EntityType::Baby));
  d.ExcuteAttributes("BabyCountAttack%", 500);
  // 3 pets x the second call's 500 = 1500. The first 500 came while there were no pets, and it is
  // not applied later when they join.
  EXPECT_EQ(d.attribute.AttackValue.mValuePercent, 1500);
}

TEST_F(AttributeStringTest, ExperienceByModeAndTheLevelCap) {
  BattleModuleData& run = *BattleLogic::RunData();
  // The run data outlives this test, so the mode is kept here and written back after the table.
  const int32_t mode = run.mMode;
  struct Case {
    const char* name;
    int32_t mode;
    // A negative value marks a row whose gold must not move; any other value selects the
    // comparison with the score rate, and the number itself is not used.
    float gold;
    float exp;
  } cases[] = {{"gold mode: nothing", 1010, -1, 0}, {"chapter mode at the score rate", 1001, 0, 10}};
  const float rate = LocalModelManager::Instance().ChapterStatModel().GetScoreRate();
  // With a rate of 0 the expected gold would be 0 as well, and the chapter row would pass without
  // proving anything.
  ASSERT_GT(rate, 0.0f);
  // 5000 is a bonus of 50 %, the factor 1.5 in the expected gold: 10 x 1.5 = 15 before the rate.
  BattleLogic::SelfAttribute()->InGameExp.InitValuePercent(5000);
  for (const Case& c : cases) {
    run.mMode = c.mode;
    const float before = run.GetGold();
    EntityHero* hero = BareHero(100, 100);
    hero->m_EntityData->ExcuteAttributes("Exp", 10);
    if (c.gold < 0) {
      EXPECT_FLOAT_EQ(run.GetGold(), before) << c.name;
    } else {
      EXPECT_FLOAT_EQ(run.GetGold() - before, 1.5f * 10 * rate) << c.name;  // 15 at the first chapter's rate
    }
    // The gain reaches the level bar's animator in hundredths.
    const ProgressAniManager* bar = hero->m_EntityData->exp_data.get();
    // The bonus does not reach the bar: 10 experience arrives as 10 x 100 = 1000, not 1500. A
    // missing bar counts as no gain, which is what the gold mode row expects.
    EXPECT_FLOAT_EQ(bar ? bar->currentaddvalue : 0.0f, c.exp * 100) << c.name;
  }
  run.mMode = mode;
  BattleLogic::SelfAttribute()->InGameExp.InitValuePercent(0);
  // At the maximum level experience is ignored until "MaxLevel" raises the cap.
  EntityHero* hero = BareHero(100, 100);
  EntityData& d = *hero->m_EntityData;
  d.Level = d.MaxLevel;
  d.AddExp(5);
  EXPECT_TRUE(d.exp_data == nullptr || d.exp_data->currentaddvalue == 0.0f);
  d.ExcuteAttributes("MaxLevel", 2);
  d.AddExp(5);
  ASSERT_NE(d.exp_data, nullptr);
  // 500 is the second gain of 5 in hundredths. The 5 given at the cap is lost, not saved up, or
  // the sum would be 1000.
  EXPECT_FLOAT_EQ(d.exp_data->currentaddvalue, 500);
}

TEST_F(AttributeStringTest, HealRowsGoOutAsRecoverCommands) {
  struct Case {
    const char* name;
    int64_t value;
    int64_t hpAfter;
  } cases[] = {
      {"HPRecoverFixed", 30, 130},
      {"HPRecoverFixed%", 1000, 200},  // 10 % of the base 1000
      {"HPRecover%", 1000, 200},       // 10 % of the maximum
      {"HPRecover", 10, 160},          // 10 + 5 % of the base
      {"HPRecoverBase%", -5000, 100},  // a recover command never carries damage
  };
  for (const Case& c : cases) {
    EntityBase* e = Bare(1000, 100);
    // The recorder has to be in place before the string is executed, since the command goes out
    // during that call.
    auto* rec = e->AddController<RecordingCtrl>();
    EXPECT_TRUE(e->m_EntityData->ExcuteAttributes(c.name, c.value)) << c.name;
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter) << c.name;
    // The negative row sends its command too; what it lacks is an effect, so HP stays at 100 while
    // one hit of type eRecover is still recorded.
    ASSERT_EQ(rec->hits.size(), 1u) << c.name;
    EXPECT_EQ(rec->hits[0].sourcetype, HitSourceType::eRecover) << c.name;
  }
}

// Fire and thunder show on the arrow's head and merge into a combined type, while ice and poison
// compete for the trail, where the higher priority wins.
TEST_F(AttributeStringTest, ArrowElements) {
  EntityData& d = *Bare(100, 100)->m_EntityData;
  d.AddElement(EElementType::eFire);
  EXPECT_EQ(d.ArrowHeadType, EElementType::eFire);
  d.AddElement(EElementType::eThunder);
  EXPECT_EQ(d.ArrowHeadType, EElementType::eThunderFire);
  d.RemoveElement(EElementType::eFire);
  EXPECT_EQ(d.ArrowHeadType, EElementType::eThunder);
  d.AddElement(EElementType::eIce);
  EXPECT_EQ(d.ArrowTrailType, EElementType::eIce);
  d.AddElement(EElementType::ePoison);
  EXPECT_EQ(d.ArrowTrailType, EElementType::ePoison);  // priority 20 over 10
  // Thunder, ice and poison: ice still counts although poison has taken its place on the trail.
  EXPECT_EQ(d.GetElementCount(), 3);
}

TEST_F(AttributeStringTest, ExtraShotsFromTheSky) {
  EntityBase* e = Bare(100, 100);
  EntityData& d = *e->m_EntityData;
  d.ExcuteAttributes("Attack", 100);
  // The last argument is both chance and weight: 10 + 15 gives a shot on 25 % of the attacks,
  // shared between the two ids as 10 to 15, or 2 to 3. The middle one scales the owner's attack:
  // 1.5 x 100 = 150 for id 7001.
  d.AddAttackMeteorite(AttackCallData(7001, 1.5f, 10));
  d.AddAttackMeteorite(AttackCallData(7002, 1.0f, 15));
  std::map<int32_t, int> shots;
  int64_t attack = 0;
  release->Bullet()->Event_SlopeBullet += [&](EntityBase*, int32_t id, engine::Vector3 start, engine::Vector3, int64_t a) {
    ++shots[id];
    if (id == 7001) attack = a;
    EXPECT_FLOAT_EQ(start.y, 21.0f);
  };
  // The fixed seed makes the counted shares repeatable. About 1000 of the 4000 attacks should
  // fire, and the tolerance of 0.03 allows 120 more or fewer.
  engine::Random::InitState(12345);
  const int attacks = 4000;
  for (int i = 0; i < attacks; ++i) e->Event_OnAttack();
  const int fired = shots[7001] + shots[7002];
  EXPECT_NEAR(static_cast<float>(fired) / attacks, 0.25f, 0.03f);
  EXPECT_NEAR(static_cast<float>(shots[7001]) / static_cast<float>(shots[7002]), 2.0f / 3.0f, 0.12f);
  EXPECT_EQ(attack, 150);
}

// With no one to aim at, the shot from the sky falls on a cell within 7 of its owner's, two cells off the
// room's border. The stand-in that fired nothing said so once per process; no such line comes now.
TEST_F(AttributeStringTest, AShotFromTheSkyWithoutATargetFallsWithinSevenCells) {
  engine::LogCapture log;
  MapCreator map;
  map.GetGrids() = room_test::GridsOf(room_test::Open(11, 21));
  MapCreator::SetCurrent(&map);
  EntityBase* e = Bare(100, 100);
  e->SetPosition(map.GetWorldPosition(1, 18));
  // A chance of 100 makes each attack fire, so 200 attacks must give 200 end points.
  e->m_EntityData->AddAttackMeteorite(AttackCallData(7001, 1.0f, 100));
  std::vector<GridCell> ends;
  release->Bullet()->Event_SlopeBullet += [&](EntityBase*, int32_t, engine::Vector3, engine::Vector3 end, int64_t) {
    ends.push_back(map.GetRoomXY(end));
  };
  engine::Random::InitState(4321);
  for (int i = 0; i < 200; ++i) e->Event_OnAttack();
  // The map is a local of this test, so it is taken out before the first ASSERT, which could leave
  // the function early and keep a dangling pointer as the current map.
  MapCreator::SetCurrent(nullptr);
  ASSERT_EQ(ends.size(), 200u);
  bool wide = false;
  for (const GridCell& c : ends) {
    // The owner stands at (1, 18), inside the border strip, so x starts at 2 and not at its own
    // column; y starts at 18 - 7 = 11.
    EXPECT_TRUE(c.x >= 2 && c.x <= 7 && c.y >= 11 && c.y <= 19) << c.x << ", " << c.y;
    wide = wide || c.y < 15;
  }
  EXPECT_TRUE(wide) << "the shots spread over the range, not on the owner";
  // Once per process: an earlier test of this process may have said it already.
  const std::string text = log.Text();
  const std::string said = "CreateSlopeBullet: falling bullets do not fly yet";
  const size_t first = text.find(said);
  EXPECT_TRUE(first == std::string::npos || text.find(said, first + 1) == std::string::npos);
}

}  // namespace
