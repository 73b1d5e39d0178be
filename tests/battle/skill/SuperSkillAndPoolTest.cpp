// The super skills' strikes (reached only here: no flow grants one) and the encounter pools.
#include <gtest/gtest.h>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Log.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameNode.h"
#include "tests/battle/skill/SkillTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Swaps the static bullet maker for a recorder, so a strike is judged by the id, angle and place
// it asks for and no bullet is flown. The skill gets null back for each shot.
class SuperSkillTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    saved = SuperSkillBase::CreateBullet();
    SuperSkillBase::CreateBullet() = [this](EntityHero*, int32_t id, engine::Vector3 at, float angle) -> BulletBase* {
      shots.push_back({id, angle, at});
      return nullptr;
    };
  }
  // The maker is shared by the whole process and the recorder captures this fixture, so it must be
  // put back before the fixture goes.
  void TearDown() override {
    SuperSkillBase::CreateBullet() = saved;
    SkillTest::TearDown();
  }
  // Makes a skill by its registered name and binds it to the hero without the hero holding it: the
  // caller owns it, and an unregistered name gives null.
  std::unique_ptr<SuperSkillBase> Skill(EntityHero* hero, const std::string& name) {
    std::unique_ptr<SuperSkillBase> s = SuperSkillBase::Registry().Create(name);
    if (s != nullptr) s->Init(hero, name);
    return s;
  }
  struct Shot {
    int32_t id;
    float angle;
    engine::Vector3 at;
  };
  std::vector<Shot> shots;
  SuperSkillBase::BulletMaker saved;
};

// Sixteen shots 22.5 degrees apart close the circle: the last is at 15 x 22.5 = 337.5, so none
// doubles the first at 0.
TEST_F(SuperSkillTest, RingFiresSixteenBulletsTheLastAt337AndAHalf) {
  auto* hero = Fighter<entity_test::TestHero>(1, {2, 0, 3});
  auto ring = Skill(hero, "SuperSkill1001");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->SkillID, 1001);
  ring->UseSkill();
  ASSERT_EQ(shots.size(), 16u);
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i].id, 8901);
    EXPECT_FLOAT_EQ(shots[i].angle, 22.5f * static_cast<float>(i));
  }
  EXPECT_FLOAT_EQ(shots.back().angle, 337.5f);
  EXPECT_FLOAT_EQ(shots[0].at.y, hero->position().y + 1.0f) << "raised by one unit";
}

// A second use while the first still fires adds to the queue: two uses make 20 shots in all,
// spread over frames. The early count is kept loose (2 to 9) because only the spreading matters
// there.
TEST_F(SuperSkillTest, BurstUsedTwiceQueuesTwentyShotsOneAfterAnother) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  auto burst = Skill(hero, "SuperSkill1004");
  burst->UseSkill();
  burst->UseSkill();
  Frames(12);  // 0.2 s
  EXPECT_LT(shots.size(), 10u);
  EXPECT_GE(shots.size(), 2u);
  Frames(120);
  EXPECT_EQ(shots.size(), 20u);
  // Ending the skill stops what is still queued.
  shots.clear();
  burst->UseSkill();
  Frames(6);
  burst->DeInit();
  // Counted after DeInit, so any shot in the next 60 frames would show as a difference.
  const size_t fired = shots.size();
  Frames(60);
  EXPECT_EQ(shots.size(), fired);
}

// One registered entity stands for each reason to be passed over: no HP left, an inactive object,
// and the hero as parent. All four carry a recorder, so a missing buff means that it was not sent.
TEST_F(SuperSkillTest, EnemyBuffSparesAlliesTheDeadAndTheHidden) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  auto* enemy = Fighter(11, {1, 0, 0});
  auto* dead = Fighter(11, {2, 0, 0});
  auto* hidden = Fighter(11, {3, 0, 0});
  auto* ally = Fighter(31, {4, 0, 0});
  ally->parent = hero;
  dead->m_EntityData->CurrentHP = 0;
  hidden->gameObject()->SetActive(false);
  std::map<EntityBase*, RecordingCtrl*> rec;
  for (EntityBase* e : std::vector<EntityBase*>{enemy, dead, hidden, ally}) {
    Registry()->Add(e);
    rec[e] = e->AddController<RecordingCtrl>();
  }
  CoreLinks::Get().RoomRunning = [] { return true; };
  const int32_t shakes = GameNode::CameraShakeCount();
  Skill(hero, "SuperSkill1003")->UseSkill();
  auto buffed = [&](EntityBase* e) {
    // The hero must be named as the buff's source, not just the buff id matched.
    for (const auto& b : rec[e]->buffs)
      if (b.buffId == 1024 && b.entity == hero) return true;
    return false;
  };
  EXPECT_TRUE(buffed(enemy));
  EXPECT_FALSE(buffed(dead));
  EXPECT_FALSE(buffed(hidden));
  EXPECT_FALSE(buffed(ally));
  // The shake counter is global and keeps earlier shakes, so only its growth is compared.
  EXPECT_EQ(GameNode::CameraShakeCount(), shakes + 1);
}

// These skills buff their own hero and pass no source entity. The list is emptied before each use,
// so a skill that sends nothing fails instead of matching the buff of the case before.
TEST_F(SuperSkillTest, HeroBuffsAndUnknownIds) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  RecordingCtrl* rec = hero->AddController<RecordingCtrl>();
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"SuperSkill1002", 1001}, {"SuperSkill1006", 1025}, {"SuperSkill1007", 1026},
      {"SuperSkill1008", 1027}, {"SuperSkill1010", 1028}};
  for (const auto& [name, buff] : cases) {
    rec->buffs.clear();
    Skill(hero, name)->UseSkill();
    ASSERT_FALSE(rec->buffs.empty()) << name;
    EXPECT_EQ(rec->buffs.back().buffId, buff) << name;
    EXPECT_EQ(rec->buffs.back().entity, nullptr) << name << ": no source";
  }
  engine::LogCapture log;
  // An id with no class gives null and a logged line, not a crash.
  EXPECT_EQ(SuperSkillBase::Create(hero, 1011), nullptr);
  EXPECT_TRUE(log.Contains("SuperSkillBase:no class SuperSkill1011"));
  EXPECT_NE(SuperSkillBase::Create(hero, 1005), nullptr);
}

class EncounterPoolTest : public SkillTest {};

// Covers a pool's whole cycle: a draw by weight, the fallbacks when there is nothing to weigh, and
// an entry taken out until Release.
TEST_F(EncounterPoolTest, WeightedDrawsRemovalsAndRelease) {
  GameFormManager form;
  EXPECT_EQ(form.weightList.size(), 4u);
  EXPECT_FALSE(form.weightList[GameFormManager::AngelSkill].empty()) << "built from the tables";
  auto& pool = form.weightList[GameFormManager::DemonSkill];
  pool = {{1, 10}, {2, 0}, {3, 30}};
  EXPECT_EQ(GameFormManager::GetSum(pool), 40);
  // The draws sit on the edges of the weights: 0 and 9 fall in the first entry's 10, 10 and 39 in
  // the third's 30, and the second, with weight 0, is never reached.
  for (int32_t r : {0, 9, 10, 39}) {
    tables_test::ScriptedDraws draw({r});
    EXPECT_EQ(form.GetRandomID(GameFormManager::DemonSkill), r < 10 ? 1 : 3) << "r = " << r;
  }
  pool = {{4, 0}, {5, 0}};
  EXPECT_EQ(form.GetRandomID(GameFormManager::DemonSkill), 4) << "all weights 0: the first entry";
  pool.clear();
  // An empty pool has no first entry to fall back on and gives id 0.
  EXPECT_EQ(form.GetRandomID(GameFormManager::DemonSkill), 0);

  auto& magician = form.weightList[GameFormManager::MagicianSkill];
  const int32_t taken = magician.front().EventID;
  form.RemoveID(GameFormManager::MagicianSkill, taken);
  for (int i = 0; i < 50; ++i) EXPECT_NE(form.GetRandomID(GameFormManager::MagicianSkill), taken);
  form.Release();
  bool back = false;
  // Looks in the list itself, since a random draw could miss the entry even when it is back.
  for (const auto& d : form.weightList[GameFormManager::MagicianSkill]) back |= d.EventID == taken;
  EXPECT_TRUE(back) << "after Release it can come again";
}

}  // namespace

namespace {

// The capture starts after the first, valid id, so the single error counted belongs to 4242. Both
// an unknown id and an explicit end leave the held id at 0.
TEST_F(SuperSkillTest, TheHeroHoldsOneSuperSkillByIdAndNoneForAnUnknownId) {
  InstallHeroSaveLinks();
  auto* hero = Fighter<entity_test::TestHero>(1, {2, 0, 3});
  hero->InitSuperSkill(1004);
  EXPECT_EQ(hero->mSuperSkill, 1004);
  engine::LogCapture log;
  hero->InitSuperSkill(4242);  // the held one ends first; the unknown id gives none
  EXPECT_EQ(hero->mSuperSkill, 0);
  EXPECT_EQ(log.ErrorCount(), 1);
  hero->InitSuperSkill(1001);
  hero->DeInitSuperSkill();
  EXPECT_EQ(hero->mSuperSkill, 0);
}

}  // namespace
