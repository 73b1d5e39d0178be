// Every skill effect class and every buff class the skill folder registers, each on a fixture monster of
// its own (with the Args of the first shipped row that uses it), its owner ended in each way an entity
// ends (a poison tick, a bullet, a split, a room switch, the battle's release) in the frame where its
// one-second clocks and its per-frame steps fall due, then the battle stepped on. Nothing the classes
// registered may be left behind or call into a freed class (the sanitizers of ./test watch the calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/Registries.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "tests/battle/TeardownSupport.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;
using teardown_test::End;

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ";") + p;
  return out;
}

// The id in a registered name ("SkillAlone1067" -> 1067), 0 when the rest is not a number.
int32_t IdOf(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0) return 0;
  int32_t id = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  auto [end, error] = std::from_chars(first, last, id);
  return error == std::errc() && end == last ? id : 0;
}

class SkillTeardownTest : public SkillEffectsTest, public ::testing::WithParamInterface<End> {
 protected:
  static constexpr float kFrame = 0.25f;  // exact in binary: one-second clocks and the poison fall due together
  static constexpr int kKillFrame = 8;

  void SetUp() override {
    SkillEffectsTest::SetUp();
    engine::Time::SetMaximumDeltaTime(10.0f);
  }
  void TearDown() override {
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    SkillEffectsTest::TearDown();
  }

  // One grant per registered effect class, with the Args of the first shipped rows that use it.
  static std::vector<EffectDef> EveryEffect() {
    LocalModelManager& m = LocalModelManager::Instance();
    std::vector<EffectDef> defs;
    for (const std::string& name : SkillAloneBase::Registry().Names()) {
      const int32_t id = IdOf(name, "SkillAlone");
      if (id == 0) continue;
      std::string s, e, attrs;
      for (const SkillBattle& row : m.SkillBattleModel().GetAllBeans()) {
        if (std::find(row.Effects.begin(), row.Effects.end(), id) == row.Effects.end()) continue;
        s = Joined(row.Args);
        break;
      }
      if (const SkillAlone* alone = m.SkillAloneModel().GetBeanById(id)) {
        e = Joined(alone->Args);
        attrs = Joined(alone->Attributes);
      }
      defs.emplace_back(id, s, e, attrs);
    }
    return defs;
  }
  // Every registered buff class that has a row.
  static std::vector<int32_t> EveryBuff() {
    std::vector<int32_t> ids;
    for (const std::string& name : engine::ClassRegistry<BuffAloneBase>::Instance().Names()) {
      const int32_t id = IdOf(name, "BuffAlone");
      if (id != 0 && LocalModelManager::Instance().BuffAloneModel().GetBeanById(id) != nullptr) ids.push_back(id);
    }
    return ids;
  }

  EntityHero* hero = nullptr;
};

TEST_P(SkillTeardownTest, EveryClassLetsGoOfItsOwnerOnEveryEndPath) {
  Registries::Game().Fill({RegisterWeapon});
  const std::vector<EffectDef> defs = EveryEffect();
  const std::vector<int32_t> buffs = EveryBuff();
  ASSERT_GT(defs.size(), 50u);
  ASSERT_GT(buffs.size(), 5u);
  Define(defs);
  const End how = GetParam();
  // Every draw comes out highest: no chance to live on saves an owner, and each run plays the same.
  GameLogic::ScriptedRange = [](int32_t min, int32_t max) { return std::max(min, max - 1); };

  hero = Hittable(Fighter<entity_test::TestHero>(1, {0, 0, -8}));
  hero->m_EntityData->ExcuteAttributes("Attack", 1000000000);
  hero->m_EntityData->InitAfter();
  std::vector<engine::Ref<EntityBase>> fixtures;
  teardown_test::Ender ender(how, kKillFrame, hero, &fixtures, release);
  teardown_test::OpenPools(release);
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();
  const size_t clocksBefore = TimeClock::Count();

  auto fixture = [&](size_t i) {
    EntityBase* e = Hittable(Fighter(11, {static_cast<float>(i % 12) - 6.0f, 0, static_cast<float>(i / 12)}, 1000));
    Registry()->Add(e);
    fixtures.emplace_back(e);
    return e;
  };
  for (size_t i = 0; i < defs.size(); ++i) ASSERT_NE(Grant(fixture(i), i), nullptr) << defs[i].effect;
  for (size_t i = 0; i < buffs.size(); ++i) BattleLogic::SendBuff(fixture(defs.size() + i), hero, buffs[i], {});
  for (const auto& ref : fixtures) ref->m_EntityData->InitAfter();

  Frames(kKillFrame + 16, kFrame);

  std::ostringstream alive;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    EntityBase* e = fixtures[i].get();
    if (e == nullptr || e->GetIsDead()) continue;
    // An undying owner outlives any hit by its rule; it goes when its room does.
    if (!e->m_EntityData->mUnDead)
      alive << " " << (i < defs.size() ? "effect " + std::to_string(defs[i].effect)
                                       : "buff " + std::to_string(buffs[i - defs.size()]));
    e->DeInit();
  }
  Frames(1, kFrame);
  EXPECT_EQ(alive.str(), "") << "fixtures that did not end";
  if (how != End::eRelease) {
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore) << "updater callbacks left behind";
    EXPECT_EQ(TimeClock::Count(), clocksBefore) << "clocks left behind";
  } else {
    EXPECT_EQ(TimeClock::Count(), 0u);
  }
}

// Every super skill held by a hero of its own and used the frame before its hero ends: a burst still
// queued then must go with the hero.
TEST_P(SkillTeardownTest, EverySuperSkillLetsGoOfItsHeroOnEveryEndPath) {
  Registries::Game().Fill({RegisterWeapon});
  const End how = GetParam();
  EntityBase* foe = Hittable(Fighter(11, {0, 0, -8}));
  foe->m_EntityData->ExcuteAttributes("Attack", 1000000000);
  std::vector<engine::Ref<EntityBase>> fixtures;
  teardown_test::Ender ender(how, kKillFrame, foe, &fixtures, release);
  teardown_test::OpenPools(release);
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();
  const size_t clocksBefore = TimeClock::Count();

  std::vector<int32_t> ids;
  for (const std::string& name : SuperSkillBase::Registry().Names()) ids.push_back(IdOf(name, "SuperSkill"));
  ASSERT_GE(ids.size(), 10u);
  std::vector<EntityHero*> heroes;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto* h = Hittable(Fighter<entity_test::TestHero>(1, {static_cast<float>(i) - 5.0f, 0, 0}));
    Registry()->Add(h);
    h->InitSuperSkill(ids[i]);
    ASSERT_NE(h->mSuperSkillHeld, nullptr) << ids[i];
    fixtures.emplace_back(h);
    heroes.push_back(h);
  }
  Frames(kKillFrame - 1, kFrame);
  for (EntityHero* h : heroes) h->mSuperSkillHeld->UseSkill();
  Frames(16, kFrame);

  std::ostringstream alive;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    EntityBase* e = fixtures[i].get();
    if (e != nullptr && !e->GetIsDead()) alive << " " << ids[i];
  }
  EXPECT_EQ(alive.str(), "") << "heroes that did not end";
  if (how != End::eRelease) {
    // A dead hero stays for the revive offer and the game over: the battle's end takes it.
    for (const auto& ref : fixtures)
      if (ref) ref->DeInit();
    Frames(1, kFrame);
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore) << "updater callbacks left behind";
    EXPECT_EQ(TimeClock::Count(), clocksBefore) << "clocks left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, SkillTeardownTest, ::testing::ValuesIn(teardown_test::AllEnds()),
                         [](const ::testing::TestParamInfo<End>& info) { return teardown_test::NameOf(info.param); });

}  // namespace
