// Every behaviour class of the AI folder on its shipped monster, boss, tower or pet, bound by the entity's
// own model creation as in a battle, and every attack controller, with the moves running; each fixture ended in
// every way an entity ends, mid-move, in the frame where its one-second clocks fall due, and the battle
// stepped on. Nothing a behaviour, a move or an attack registered may be left behind or call into what
// was freed (the sanitizers of ./test watch the calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/core/TimeClock.h"
#include "tests/battle/TeardownSupport.h"
#include "tests/battle/ai/AITestSupport.h"

using teardown_test::End;

namespace {

// The entity template each kind of behaviour lives on, by the id's thousands; none for a kind no fixture
// here makes yet (the test then says which to add).
const char* PrefabOf(int32_t id) {
  switch (id / 1000) {
    case 1:
    case 10: return "Game/PartBody/PartBodyNode";
    case 3: return "Game/Soldier/SoldierNode";
    case 5: return "Game/Boss/BossNode";
    case 8: return "Game/Tower/TowerNode";
    default: return nullptr;
  }
}

// The id in a behaviour's name ("AI3001": 3001); 0 for a base registered by its own name, which no
// entity binds (an entity asks for "AI" + its id).
int32_t IdOf(const std::string& name) {
  if (name.size() <= 2 || name.rfind("AI", 0) != 0) return 0;
  int32_t id = 0;
  auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), id);
  return error == std::errc() && end == name.data() + name.size() ? id : 0;
}

class AITeardownTest : public ai_test::AITest, public ::testing::WithParamInterface<End> {
 protected:
  static constexpr float kFrame = 0.25f;
  static constexpr int32_t kEndFrame = 12;  // three seconds in: most behaviours are in a move or an attack
  static constexpr int32_t kAttacker = 3001;  // the soldier that carries each attack controller

  void SetUp() override {
    AITest::SetUp();
    engine::Time::SetMaximumDeltaTime(10.0f);
    RegisterAIFamilies(families);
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

  // Every behaviour the folder registers: the families and the shared ones the game's registry holds.
  std::vector<std::string> EveryBehaviour() const {
    std::vector<std::string> names = families.Names();
    for (const std::string& name : AIBase::Registry().Names())
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
  }

  engine::ClassRegistry<AIBase> families;
  std::vector<std::unique_ptr<engine::ClassRegistry<AIBase>::ScopedOverride>> overrides;
};

// Every behaviour on its shipped entity, and every attack controller started on a soldier two frames
// before the end.
TEST_P(AITeardownTest, EveryBehaviourAndAttackLetsGoOfItsEntityOnEveryEndPath) {
  const End how = GetParam();
  entity_test::TestHero* h = Hero(Cell(5, 13));
  h->AddController<EntityLifeCtrl>();
  h->m_EntityData->ExcuteAttributes("Attack", 1000000000);
  std::vector<engine::Ref<EntityBase>> fixtures, pets;
  teardown_test::Ender ender(how, kEndFrame, h, &fixtures, release);
  teardown_test::OpenPools(release);
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();
  const size_t clocksBefore = TimeClock::Count();
  // Pets take no hits and follow the hero into every room: they end when taken away, as a split leaves,
  // or with the battle's release. Their ender is made before they register anything, as the hero's is.
  std::unique_ptr<teardown_test::Ender> petEnder;
  if (how != End::eRelease) petEnder = std::make_unique<teardown_test::Ender>(End::eSplit, kEndFrame, h, &pets, release);

  std::vector<std::string> names;
  int32_t n = 0;
  auto place = [&] { return Cell(1 + n % 9, 1 + (n / 9) % 10); };
  for (const std::string& name : EveryBehaviour()) {
    const int32_t id = IdOf(name);
    if (id == 0) continue;
    if (id / 1000 == 2) {
      EntityBabyBase* pet = Pet(id, place());
      ASSERT_NE(pet, nullptr) << name;
      EXPECT_NE(pet->GetAI(), nullptr) << name << " was not bound by its pet";
      pets.emplace_back(pet);
      ++n;
      continue;
    }
    const char* prefab = PrefabOf(id);
    // Part bodies take no hits either: they end as the pets do.
    if (prefab != nullptr && (id / 1000 == 1 || id / 1000 == 10)) {
      auto* body = Spawn<EntityCallBase>(prefab + std::to_string(id), id, place());
      ASSERT_NE(body, nullptr) << name;
      EXPECT_NE(body->GetAI(), nullptr) << name << " was not bound by its part body";
      pets.emplace_back(body);
      ++n;
      continue;
    }
    if (prefab == nullptr) {
      ADD_FAILURE() << name << ": no fixture makes this kind of entity; add its template to PrefabOf";
      continue;
    }
    auto* m = Spawn<EntityCallBase>(prefab + std::to_string(id), id, place());
    ASSERT_NE(m, nullptr) << name;
    ++n;
    EXPECT_NE(m->GetAI(), nullptr) << name << " was not bound by its entity";
    m->m_HatredTarget(h);
    fixtures.emplace_back(m);
    names.push_back(name);
  }
  ASSERT_GE(n, 65);  // the three families, each with its template, and the wisps

  std::vector<int32_t> attacks;
  for (const std::string& name : EntityAttackBase::Registry().Names()) attacks.push_back(std::stoi(name.substr(12)));
  ASSERT_GT(attacks.size(), 10u);
  std::vector<EntityCallBase*> attackers;
  for (int32_t attack : attacks) {
    auto* m = Spawn<EntityCallBase>(PrefabOf(kAttacker) + std::to_string(kAttacker), kAttacker, place());
    ASSERT_NE(m, nullptr);
    ++n;
    m->m_HatredTarget(h);
    fixtures.emplace_back(m);
    names.push_back("EntityAttack" + std::to_string(attack));
    attackers.push_back(m);
  }

  Frames(kEndFrame - 2, kFrame);
  for (size_t i = 0; i < attackers.size(); ++i)
    if (AIBase* ai = attackers[i]->GetAI()) ai->AttackSpecial(attacks[i], true);
  Frames(18, kFrame);

  std::ostringstream alive;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    EntityBase* e = fixtures[i].get();
    if (e != nullptr && !e->GetIsDead()) alive << " " << names[i];
  }
  for (const auto& ref : pets)
    if (ref && !ref->GetIsDead()) alive << " pet or part body " << ref->ClassID;
  EXPECT_EQ(alive.str(), "") << "fixtures that did not end";
  if (how != End::eRelease) {
    // What the fixtures summoned or split into lives on, and so do the drops of the dead: the room's
    // end takes them.
    release->Entity()->MonstersClear();
    BattleDeadGoods().DeInit();
    petEnder.reset();
    // A shot that ended in the last frames waits out its dead delay (0.15 s for the monsters' bolts) before
    // its pool takes it back: that wait is the bullet's own, not a fixture's.
    Frames(12, kFrame);
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore) << "updater callbacks left behind";
    EXPECT_EQ(TimeClock::Count(), clocksBefore) << "clocks left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, AITeardownTest, ::testing::ValuesIn(teardown_test::AllEnds()),
                         [](const ::testing::TestParamInfo<End>& info) { return teardown_test::NameOf(info.param); });

}  // namespace
