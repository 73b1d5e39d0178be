// The hero's rules on a bare hero: the skill pool and its offers, extra skills, the pick-up throttle,
// the frontal shield, the same-attacker reduction, death and revive, and run bubbles.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/GameNode.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/tables/BattleTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowID.h"
#include "tests/battle/entity/EntityTestSupport.h"
#include "tests/tables/TablesTestSupport.h"
#include "tests/ui/NoteRecorder.h"

namespace {

class CountingGenerator : public RoomGenerateBase {
 public:
  void PlayerDead() override { ++dead; }
  int dead = 0;
};

class HeroRulesTest : public entity_test::EntityTest {
 protected:
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    EntityTest::TearDown();
  }
  // The hero of a chapter battle with a pool of the given rows.
  EntityHero* PoolHero(const std::vector<Skill>& rows) {
    EntityHero* hero = BareHero(1000, 1000);
    hero->gameMode = static_cast<int32_t>(GameMode::eLevel);
    hero->BuildSkillPool(rows, 0, 1);
    return hero;
  }
  static std::vector<int32_t> Ids(const std::vector<Skill>& pool) {
    std::vector<int32_t> ids;
    for (const Skill& s : pool) ids.push_back(s.SkillID);
    return ids;
  }
  // Draws answered from a list (each r taken in turn, clamped below the bound).
  void ScriptDraws(std::vector<int32_t> draws) {
    auto list = std::make_shared<std::vector<int32_t>>(std::move(draws));
    auto at = std::make_shared<size_t>(0);
    GameLogic::ScriptedRange = [list, at](int32_t min, int32_t max) {
      const int32_t v = *at < list->size() ? (*list)[(*at)++] : min;
      return std::clamp(v, min, std::max(min, max - 1));
    };
  }
};

TEST_F(HeroRulesTest, ThePoolLeavesOutTheWeaponSkillEquipmentSkillsLaterChaptersAndWeightZero) {
  const std::vector<Skill> rows = {{1000033, 50, 1}, {1000001, 100, 1}, {1000002, 80, 1},
                                   {1000005, 60, 5}, {1000006, 0, 1},   {1000007, 40, 1}};
  struct Case {
    const char* name;
    int32_t weaponType;
    int32_t chapter;
    std::vector<int32_t> pool;
  };
  const Case cases[] = {
      {"bow type 102 in chapter 4", 102, 4, {1000001, 1000002, 1000007}},
      {"bow type 102 in chapter 5", 102, 5, {1000001, 1000002, 1000005, 1000007}},
      {"type 101 keeps 1000033", 101, 4, {1000033, 1000001, 1000002, 1000007}},
      {"an unknown type excludes nothing", 999, 5, {1000033, 1000001, 1000002, 1000005, 1000007}},
  };
  EntityHero* hero = BareHero(1000, 1000);
  hero->equipskills = {1000002};  // a worn piece's skill is never offered
  for (const Case& c : cases) {
    hero->equipskills = {};
    std::vector<Skill> withEquip = rows;
    hero->BuildSkillPool(withEquip, EntityHero::GetExcludedSkill(c.weaponType), c.chapter);
    std::vector<int32_t> expected = c.pool;
    EXPECT_EQ(Ids(hero->SkillPool()), expected) << c.name;
    hero->equipskills = {1000002};
    hero->BuildSkillPool(withEquip, EntityHero::GetExcludedSkill(c.weaponType), c.chapter);
    std::erase(expected, 1000002);
    EXPECT_EQ(Ids(hero->SkillPool()), expected) << c.name << " with the equipment skill";
  }
  // The shipped chapter table in chapter 1: its sixteen chapter-1 rows (the link line, the trail, the ring,
  // the clouds, the dodge volley and the death ring among them), none of those unlocked at 2.
  hero->equipskills = {};
  hero->gameMode = static_cast<int32_t>(GameMode::eLevel);
  BattleLinks::Get().BattleData()->Level_CurrentChapter(1);
  hero->InitSkillPool();
  EXPECT_EQ(hero->SkillPool().size(), 16u);
  EXPECT_EQ(hero->WeightAll, 100 + 100 + 80 + 60 + 60 + 50 + 50 + 40 + 40 + 40 + 40 + 5 * 40);
  for (const Skill& s : hero->SkillPool()) EXPECT_LE(s.UnlockStage, 1) << s.SkillID;
}

TEST_F(HeroRulesTest, OffersDrawFromOnePoolAndLearnedSkillsLeaveIt) {
  EntityHero* hero = PoolHero({{1, 10, 1}, {2, 20, 1}, {3, 30, 1}, {4, 40, 1}, {5, 50, 1}});
  // Nine draws from a pool of five: every skill once, then the draws stop (no walk of an empty pool).
  ScriptDraws({0, 0, 0, 0, 0});
  EXPECT_EQ(hero->GetBattleLevelUpSkill(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hero->SkillPool().size(), 5u);
  EXPECT_EQ(hero->WeightAll, 150);
  // A second offer draws from the same pool: unchosen skills are still there, moved to its end.
  ScriptDraws({35, 0});  // 35 falls on skill 3 (10 + 20 <= 35 < 60)
  const std::vector<int32_t> six = hero->GetTowerSkill();
  ASSERT_GE(six.size(), 2u);
  EXPECT_EQ(six[0], 3);
  EXPECT_EQ(Ids(hero->SkillPool()).back(), six.back());
  // Learning skill 4 takes it out and its weight off and installs it on the hero (a SkillBattle row of
  // the test's own); no later offer holds it.
  tables_test::OwnModels own;
  const auto rows = tables_test::TableFrom<ConfigSkillBattle>(
      {"SkillID|Show|SkillIcon|Attributes|Effects|Buffs|Debuffs|LearnEffectID|Args|AttsLang", "4|0|1|||||0||"});
  own->SkillBattleModel().Init(*rows);
  hero->LearnSkill(4);
  EXPECT_EQ(hero->WeightAll, 110);
  EXPECT_EQ(hero->GetSkillList(), (std::vector<int32_t>{4}));
  ScriptDraws({});
  for (int i = 0; i < 3; ++i) {
    const std::vector<int32_t> offer = hero->GetBattleLevelUpSkill();
    EXPECT_EQ(offer.size(), 4u);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 4), 0);
  }
}

TEST_F(HeroRulesTest, AnEmptyPoolOffersNothingAndItsRandomSkillIsZeroWithAReport) {
  EntityHero* hero = PoolHero({});
  EXPECT_TRUE(hero->GetBattleLevelUpSkill().empty());
  engine::LogCapture log;
  EXPECT_EQ(hero->GetRandomSkill(), 0);
  EXPECT_NE(log.Text().find("EntityHero_Skill"), std::string::npos) << log.Text();
  hero->BuildSkillPool({{7, 5, 1}}, 0, 1);
  EXPECT_EQ(hero->GetRandomSkill(), 7);
}

TEST_F(HeroRulesTest, WithOneExtraSkillTheFirstLearnedSkillIsTheExtraOne) {
  EntityHero* hero = PoolHero({{1, 10, 1}, {2, 10, 1}});
  hero->m_EntityData->ExcuteAttributes("ExtraSkill", 1);
  hero->LearnSkill(1);
  hero->LearnSkill(2);
  EXPECT_EQ(hero->ExtraLearnedSkills(), (std::vector<int32_t>{1}));
  EXPECT_EQ(hero->LearnedSkills(), (std::vector<int32_t>{2}));
  EXPECT_EQ(hero->GetLearnSkillCount(), 1);
  // Outside a chapter battle there are no extra skills.
  EntityHero* tower = PoolHero({});
  tower->gameMode = static_cast<int32_t>(GameMode::eTower);
  tower->m_EntityData->ExcuteAttributes("ExtraSkill", 1);
  tower->LearnSkill(1);
  EXPECT_TRUE(tower->ExtraLearnedSkills().empty());
}

TEST_F(HeroRulesTest, Food3001TwiceWithinAThirdOfASecondPlaysItsEffectAndSoundOnce) {
  EntityHero* hero = BareHero(1000, 1000);
  int applied = 0;
  EntityHero::AbsorbData food;
  food.key = 3001;
  food.effectId = EntityHero::AbsorbDic().at(3001);
  food.soundId = 8;
  food.apply = [&applied] { ++applied; };
  // A play takes one effect out of the map-effect pool: one more active effect object, whether it is
  // new or one the pool recycled.
  auto live = [] {
    int n = 0;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(false))
      if (t->gameObject()->name() == "Effect/Absorb/Exp" && t->gameObject()->activeInHierarchy()) ++n;
    return n;
  };
  auto plays = [&] {
    const int before = live();
    hero->AbsorbFood(food, false);
    return live() - before;
  };
  Frames(30);
  EXPECT_EQ(plays(), 1);
  Frames(6);  // 0.1 s
  EXPECT_EQ(plays(), 0);
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), 8), 1);
  Frames(18);  // 0.4 s after the first
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(applied, 3);
  EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), 8), 2);
  EXPECT_EQ(EntityHero::AbsorbDic().count(9), 0u);  // a food not listed plays effect 0
}

TEST_F(HeroRulesTest, TheFrontalShieldKeepsFortyPercentOfAHeadOnBullet) {
  EntityHero* hero = BareHero(1000, 1000);
  struct Case {
    const char* name;
    int32_t shield;
    float facing, bulletAngle;
    bool through;
    EHittedType type;
    float ratio;
  };
  const Case cases[] = {
      {"head-on", 1, 0, 180, false, EHittedType::eDefence, 0.4f},
      {"from behind", 1, 0, 0, false, EHittedType::eNormal, 1.0f},
      {"from behind across 360", 1, 10, 350, false, EHittedType::eNormal, 1.0f},
      {"from the side", 1, 0, 95, false, EHittedType::eDefence, 0.4f},
      {"pass-through", 1, 0, 180, true, EHittedType::eNormal, 1.0f},
      {"no shield", 0, 0, 180, false, EHittedType::eNormal, 1.0f},
  };
  for (const Case& c : cases) {
    hero->m_EntityData->mFrontShieldCount = c.shield;
    hero->m_AttackCtrl.SetRotate(c.facing);
    hero->HittedLastTime = -1e9f;
    const HittedData d = hero->GetHittedData(c.through, c.bulletAngle);
    EXPECT_EQ(d.type, c.type) << c.name;
    EXPECT_FLOAT_EQ(d.hitratio, c.ratio) << c.name;
  }
}

TEST_F(HeroRulesTest, TheSameAttackerIsReducedThirtyPercentForOneSecond) {
  EntityHero* hero = BareHero(1000, 1000);
  hero->AddSkillSameDamageReduce(3000, 1.0f);
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.0f);  // first hit in full
  Frames(30);
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.3f);  // again within 1 s
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3002_5678"), 0.0f);  // another attacker
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce(""), 0.0f);
  Frames(40);  // the first name's second has passed
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.0f);
  // The reduction removed while a timer runs, then installed again: the old timer does nothing.
  hero->RemoveSkillSameDamageReduce(3000);
  hero->AddSkillSameDamageReduce(3000, 5.0f);
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.0f);
  Frames(90);
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.3f);
  hero->RemoveSkillSameDamageReduce(3000);
  Frames(400);  // every pending timer fires after its reduction is gone
  EXPECT_FLOAT_EQ(hero->GetSameDamageReduce("Entity_Soldier_3001_1234"), 0.0f);
}

TEST_F(HeroRulesTest, ADeathWithoutRevivesEndsTheRunOnce) {
  LocalSave* save = LocalSave::Instance();
  save->BattleIn_CheckInit();
  ASSERT_NE(save->BattleIn(), nullptr);
  save->BattleIn_SetHaveBattle(true);
  EntityHero* hero = BareHero(100, 100);
  CountingGenerator generator;
  release->Mode()->RoomGenerate = &generator;
  BattleLinks::Get().BattleData()->SetRebornCount(0);
  int deinits = 0;
  hero->Event_DeInit.Add([&deinits] { ++deinits; });
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  engine::Ref<EntityHero> alive = hero;
  hero->ChangeHP(nullptr, -500);
  EXPECT_EQ(generator.dead, 1);
  EXPECT_FALSE(save->BattleIn()->GetHaveBattle());
  Frames(120);  // past the 1.5 s wait
  EXPECT_EQ(generator.dead, 1);  // not handled a second time
  EXPECT_EQ(notes.notes(), (std::vector<std::string>{"BATTLE_GAMEOVER"}));
  EXPECT_EQ(deinits, 1);
  EXPECT_FALSE(alive);
  release->Mode()->RoomGenerate = nullptr;
}

TEST_F(HeroRulesTest, ARevivedHeroStandsWithFullHPEvenWhereHealingIsForbidden) {
  LocalSave::Instance();
  EntityHero* hero = BareHero(100, 100);
  BattleLinks::Get().BattleData()->SetRebornCount(1);
  ForbidHealing(true);
  std::vector<int32_t> opened;
  BattleLinks::Get().ShowWindow = [&opened](int32_t id) { opened.push_back(id); };
  hero->ChangeHP(nullptr, -500);
  Frames(120);
  EXPECT_EQ(opened, (std::vector<int32_t>{static_cast<int32_t>(WindowID::WindowID_BattleReborn)}));
  hero->DoReborn();
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 100);
  EXPECT_FALSE(hero->GetIsDead());
  EXPECT_EQ(BattleLinks::Get().BattleData()->GetRebornCount(), 0);
  // The second death is handled again: without a revive left the revive window's choice ends the run.
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  hero->HittedLastTime = -1e9f;
  hero->ChangeHP(nullptr, -500);
  hero->DoReborn();
  EXPECT_EQ(notes.notes().size(), 1u);
}

TEST_F(HeroRulesTest, AReleasedHeroTearsDownEachStepOnce) {
  EntityHero* hero = BareHero(100, 100);
  int deinits = 0;
  hero->Event_DeInit.Add([&deinits] { ++deinits; });
  hero->DeInit();
  EXPECT_EQ(deinits, 1);
  Frames(2);
  EXPECT_TRUE(engine::Object::FindObjectsOfType<EntityHero>(true).empty());
}

TEST_F(HeroRulesTest, WalkingFiveUnitsDropsTwoBubblesAndKeepsOne) {
  EntityHero* hero = BareHero(100, 100);
  auto bubbles = [] {
    int n = 0;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(false))
      if (t->gameObject()->name() == "Game/Player/RunBubble") ++n;
    return n;
  };
  hero->DoRunBubble(1.5f);
  EXPECT_EQ(bubbles(), 0);
  hero->DoRunBubble(3.5f);
  EXPECT_EQ(bubbles(), 2);
  EXPECT_FLOAT_EQ(hero->mBubbleDistance, 1.0f);
  // Dropped where they fell: they sit under the pool parent, not on the hero.
  for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(false))
    if (t->gameObject()->name() == "Game/Player/RunBubble") { EXPECT_EQ(t->parent(), GameNode::m_PoolParent()); }
  // Moving by an offset counts its length.
  hero->SetPositionByInternal({0.6f, 0, 0.8f});
  EXPECT_EQ(bubbles(), 3);
}

}  // namespace
