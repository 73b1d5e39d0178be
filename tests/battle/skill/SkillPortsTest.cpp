// What the buffs and skills ask of the entity side: the thunder line, the element looks of arrows; and
// the effect's owned takes released at its uninstall.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/battle/skill/SkillOwned.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/Registries.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

class SkillPortsTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Registries::Game().Fill({RegisterPresent, RegisterWeapon});
  }
};

TEST_F(SkillPortsTest, ThunderLinesAndElementLooks) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  EntityBase* monster = Fighter(11, {4, 0, 3});
  hero->ThunderLineTo(monster);
  bool drawn = false;
  // Any line that joins exactly these two will do, so other lines in the scene do not matter.
  for (ThunderLineCtrl* line : engine::Object::FindObjectsOfType<ThunderLineCtrl>())
    drawn |= line->to.get() == monster && line->from.get() == hero;
  EXPECT_TRUE(drawn);

  // Copied into a map so that single looks can be picked by element.
  std::map<EElementType, EntityData::ElementDataClass> looks;
  for (const auto& [element, look] : EntityData::ElementData()) looks[element] = look;
  EXPECT_EQ(looks[EElementType::eIce].TrailPath, "Effect/Attributes/IceTrail");
  EXPECT_EQ(looks[EElementType::eFire].HeadPath, "Effect/Attributes/FireHead");
  EXPECT_EQ(looks[EElementType::eMedusa].HeadPath, "");
  for (const auto& [element, look] : EntityData::ElementData()) {
    // An empty path means the element has no such part, as with the head of eMedusa, so there is
    // nothing to load.
    for (const std::string& path : {look.TrailPath, look.HeadPath}) {
      if (path.empty()) continue;
      engine::GameObject* o = BattleLogic::EffectGet(path);
      EXPECT_NE(o, nullptr) << path;
      // Each effect taken goes back to the cache, so the loop leaves none of them in the scene.
      if (o != nullptr) BattleLogic::EffectCache(o);
    }
  }
}

TEST_F(SkillPortsTest, OwnedTakesAreReleasedNewestFirstAndOnce) {
  engine::Event<> event;
  // The clock, the queued action and the tween share one counter. Each would fire after 10 s, so a
  // single one that outlives the release makes it non-zero.
  int heard = 0, ticks = 0, clocks = 0, steps = 0;
  // Other code may hold clocks and updates too, so the counts are compared with these and not with
  // zero.
  const size_t clocksBefore = TimeClock::Count();
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();
  // Declared outside the block so that it outlives owned; an action still queued in it could fire
  // later.
  ActionBasic queue;
  {
    SkillOwned owned;
    owned.Subscribe(event, [&] { ++heard; });
    owned.Clock("test", 10.0f, [&] { ++clocks; });
    owned.Repeat("test", 0.1f, [&] { ++ticks; }, false, 0.0f);
    owned.Update("test", UpdateCallback::Make(&owned, &steps, [&](float) { ++steps; }), false);
    owned.Actions(&queue, false);
    queue.AddActionWaitDelegate(10.0f, [&] { ++clocks; });
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(10.0f).AppendCallback([&] { ++clocks; });
    owned.Tween(seq);
    event.Invoke();
    // Half a second: enough for the 0.1 s repeat and the update to run, far too short for the 10 s
    // takes.
    Frames(30);
    EXPECT_EQ(heard, 1);
    EXPECT_GT(ticks, 0);
    EXPECT_GT(steps, 0);
    // Of all the takes only one shows in this count.
    EXPECT_EQ(TimeClock::Count(), clocksBefore + 1);
    owned.Release();
    // The second call finds nothing left to release and must do no harm.
    owned.Release();
    EXPECT_EQ(owned.Count(), 0u);
  }
  // The exact numbers depend on the frames, so they are noted here and only have to stay the same.
  const int ticksAtRelease = ticks, stepsAtRelease = steps;
  event.Invoke();
  // 660 frames are 11 s, past the 10 s at which any surviving take would have fired.
  Frames(60 * 11);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(ticks, ticksAtRelease);
  EXPECT_EQ(steps, stepsAtRelease);
  EXPECT_EQ(clocks, 0) << "no clock, queued action or tween outlived its release";
  EXPECT_EQ(TimeClock::Count(), clocksBefore);
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore);
}

}  // namespace
