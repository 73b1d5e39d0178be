// Every behaviour class of the AI folder on its shipped monster, boss or tower, bound by the entity's own
// model creation as in a battle, with its attack controllers and moves running; each fixture ended in
// every way an entity ends, mid-move, in the frame where its one-second clocks fall due, and the battle
// stepped on. Nothing a behaviour, a move or an attack registered may be left behind or call into what
// was freed (the sanitizers of ./test watch the calls).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/core/TimeClock.h"
#include "tests/battle/TeardownSupport.h"
#include "tests/battle/ai/AITestSupport.h"

using teardown_test::End;

namespace {

class AITeardownTest : public ai_test::AITest, public ::testing::WithParamInterface<End> {
 protected:
  static constexpr float kFrame = 0.25f;
  static constexpr int32_t kEndFrame = 12;  // three seconds in: most behaviours are in a move or an attack

  void SetUp() override {
    AITest::SetUp();
    engine::Time::SetMaximumDeltaTime(10.0f);
    for (const Family& f : Families()) f.registration(families);
    // In the game's registry for this test only, so that each entity's model creation binds its own.
    for (const std::string& name : families.Names())
      overrides.push_back(std::make_unique<engine::ClassRegistry<AIBase>::ScopedOverride>(
          AIBase::Registry(), name, [this, name] { return families.Create(name); }));
  }
  void TearDown() override {
    overrides.clear();
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    AITest::TearDown();
  }

  struct Family {
    void (*registration)(engine::ClassRegistry<AIBase>&);
    const char* prefab;  // + the id
  };
  static const std::vector<Family>& Families() {
    static const std::vector<Family> families = {{RegisterAI3001_3040, "Game/Soldier/SoldierNode"},
                                                 {RegisterAI5001_5020, "Game/Boss/BossNode"},
                                                 {RegisterAI8001_8005, "Game/Tower/TowerNode"}};
    return families;
  }

  engine::ClassRegistry<AIBase> families;
  std::vector<std::unique_ptr<engine::ClassRegistry<AIBase>::ScopedOverride>> overrides;
};

TEST_P(AITeardownTest, EveryBehaviourLetsGoOfItsEntityOnEveryEndPath) {
  const End how = GetParam();
  entity_test::TestHero* h = Hero(Cell(5, 13));
  h->AddController<EntityLifeCtrl>();
  h->m_EntityData->ExcuteAttributes("Attack", 1000000000);
  std::vector<engine::Ref<EntityBase>> fixtures;
  teardown_test::Ender ender(how, kEndFrame, h, &fixtures, release);
  teardown_test::OpenPools(release);
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();
  const size_t clocksBefore = TimeClock::Count();

  std::vector<std::string> names;
  int32_t n = 0;
  for (const Family& f : Families()) {
    engine::ClassRegistry<AIBase> family;
    f.registration(family);
    for (const std::string& name : family.Names()) {
      const int32_t id = std::stoi(name.substr(2));
      auto* m = Spawn<EntityCallBase>(f.prefab + std::to_string(id), id, Cell(1 + n % 9, 1 + (n / 9) % 10));
      ASSERT_NE(m, nullptr) << name;
      ++n;
      EXPECT_NE(m->GetAI(), nullptr) << name << " was not bound by its entity";
      m->m_HatredTarget(h);
      fixtures.emplace_back(m);
      names.push_back(name);
    }
  }
  ASSERT_GE(n, 60);  // the three families, each with its template

  Frames(kEndFrame + 16, kFrame);

  std::ostringstream alive;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    EntityBase* e = fixtures[i].get();
    if (e != nullptr && !e->GetIsDead()) alive << " " << names[i];
  }
  EXPECT_EQ(alive.str(), "") << "fixtures that did not end";
  if (how != End::eRelease) {
    // What the fixtures summoned or split into lives on, and so do the drops of the dead: the room's
    // end takes them.
    release->Entity()->MonstersClear();
    BattleDeadGoods().DeInit();
    Frames(1, kFrame);
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore) << "updater callbacks left behind";
    EXPECT_EQ(TimeClock::Count(), clocksBefore) << "clocks left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, AITeardownTest, ::testing::ValuesIn(teardown_test::AllEnds()),
                         [](const ::testing::TestParamInfo<End>& info) { return teardown_test::NameOf(info.param); });

}  // namespace
