// A monster that dies of poison frees its skills inside the poison's tick, in the middle of the frame's
// walk over the updater's list: an aura's per-frame step or a skill's clock due later in that walk must
// call nothing of the freed effect. The shipped rows: 1301067 (the aura, range 2, debuff 1002) and
// 1301079 (every second every entity gets debuff 1005); poison is buff 1005.
#include <gtest/gtest.h>

#include "src/battle/entity/BattleLogic.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

namespace {

class FreedSkillTest : public SkillEffectsTest {
 protected:
  static constexpr int32_t kPoison = 1005;
  static constexpr int32_t kAuraSkill = 1301067;
  static constexpr int32_t kEveryoneSkill = 1301079;
  static constexpr float kFrame = 0.25f;  // exact in binary: the poison and a one-second clock fall due together

  void SetUp() override {
    SkillEffectsTest::SetUp();
    engine::Time::SetMaximumDeltaTime(10.0f);
  }
  void TearDown() override {
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    SkillEffectsTest::TearDown();
  }

  struct Scene {
    EntityBase* monster = nullptr;    // poisoned to death, with the skill under test
    RecordingCtrl* near = nullptr;   // what a monster beside it receives
  };
  // The poison goes on first, so its tick runs before the skill's step in every frame's walk; the
  // monster's HP is one tick of it.
  Scene Poisoned(int32_t skillId) {
    auto* hero = Make<entity_test::TestHero>(1, {5, 0, 0});
    hero->m_EntityData->ExcuteAttributes("Attack", 1000);
    Scene s;
    s.monster = Hittable(Fighter(11, {0, 0, 0}));
    EntityBase* other = Fighter(11, {1, 0, 0});
    Registry()->Add(s.monster);
    Registry()->Add(other);
    s.near = other->AddController<RecordingCtrl>();
    BattleLogic::SendBuff(s.monster, hero, kPoison, {});
    SetHP(s.monster, 1);
    s.monster->AddSkillOverLying(skillId, {});
    EXPECT_EQ(s.monster->skillsOverlyingList.size(), 1u) << skillId;
    return s;
  }
  // Frames until the monster dies; what the neighbour received in the frames before and in that frame.
  struct Outcome {
    size_t before = 0;
    size_t deathFrame = 0;
    bool died = false;
    int frame = 0;  // the frame of the death, counted from 1
  };
  static Outcome RunToDeath(const Scene& s, int32_t buffid) {
    Outcome o;
    for (int frame = 0; frame < 12 && !o.died; ++frame) {
      s.near->buffs.clear();
      Frames(1, kFrame);
      size_t got = 0;
      for (const BattleStruct::BuffStruct& b : s.near->buffs) got += b.buffId == buffid ? 1 : 0;
      o.died = s.monster->GetIsDead();
      (o.died ? o.deathFrame : o.before) += got;
      o.frame = frame + 1;
    }
    return o;
  }
};

TEST_F(FreedSkillTest, AnAuraMonsterPoisonedToDeathStopsItsAuraInThatFrame) {
  Scene s = Poisoned(kAuraSkill);
  const Outcome o = RunToDeath(s, 1002);
  ASSERT_TRUE(o.died);
  EXPECT_GT(o.before, 0u);  // the aura worked while its owner lived
  EXPECT_EQ(o.deathFrame, 0u);
  const size_t updates = Updater::GetUpdater()->UpdateCount();
  Frames(4, kFrame);
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updates);
  EXPECT_TRUE(s.near->buffs.empty() || s.near->buffs.back().buffId != 1002);
}

TEST_F(FreedSkillTest, ATimedSkillWhoseOwnerDiesInTheFrameItsClockIsDueCallsNothing) {
  const size_t clocks = TimeClock::Count();
  Scene s = Poisoned(kEveryoneSkill);
  EXPECT_EQ(TimeClock::Count(), clocks + 1);
  const Outcome o = RunToDeath(s, kPoison);
  ASSERT_TRUE(o.died);
  // The poison's first tick comes one second in, when the one-second clock has counted four exact
  // quarters: it is due in the death frame, after its owner was freed earlier in the same walk.
  EXPECT_EQ(o.frame, 4);
  EXPECT_EQ(o.before, 0u);
  EXPECT_EQ(o.deathFrame, 0u);
  EXPECT_EQ(TimeClock::Count(), clocks);
  s.near->buffs.clear();
  Frames(8, kFrame);
  EXPECT_TRUE(s.near->buffs.empty());
}

}  // namespace
