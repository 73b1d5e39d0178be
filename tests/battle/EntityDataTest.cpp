#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/BattleLinks.h"
#include "src/tables/models/MapGoods.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// An entity that records what its numbers tell it.
class TraceEntity : public EntityBase {
 public:
  bool IsSelf() const override { return self; }
  void OnWillDead() override {
    trace.push_back("will dead");
    if (healOnWillDead) m_EntityData->CurrentHP = healOnWillDead;
  }
  void ExcuteCommend(EBattleAction action, const BattleStruct::DeadStruct& dead) override {
    if (dead.entity == this) trace.push_back(action == EBattleAction::EBattle_Action_Dead ? "dead" : "dead before");
  }
  void OnChangeHPAction(int64_t current, int64_t, float, int64_t counted, int64_t overflow) override {
    lastCurrent = current;
    lastCounted = counted;
    lastOverflow = overflow;
    ++changes;
  }
  void PlayEffect(int32_t fx) override { trace.push_back("fx " + std::to_string(fx)); }
  void PlaySound(int32_t sound) override { trace.push_back("sound " + std::to_string(sound)); }

  bool self = false;
  int64_t healOnWillDead = 0;
  std::vector<std::string> trace;
  int64_t lastCurrent = -1, lastCounted = 0, lastOverflow = 0;
  int changes = 0;
};

class EntityDataTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    EntityData::enemyHpMaxPercent = [] { return 0.0f; };
    EntityData::Challenge_RecoverHP = [] { return true; };
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    EntityData::enemyHpMaxPercent = [] { return 0.0f; };
    EntityData::Challenge_RecoverHP = [] { return true; };
    HubTest::TearDown();
  }
  // An entity with maxHP and hp, hero or not; no table row (reported, the empty set).
  TraceEntity* Make(int64_t maxHP, int64_t hp, bool self = false, int32_t type = 11) {
    TraceEntity* e = engine::GameObject::Create("Entity")->AddComponent<TraceEntity>();
    e->self = self;
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, self ? &none : nullptr);
    e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
    e->m_EntityData->CurrentHP = hp;
    return e;
  }
};

TEST_F(EntityDataTest, ChangeHPClampsAndReportsOverflow) {
  struct Case {
    const char* name;
    int64_t max, hp, change;
    int32_t type;
    int64_t hpAfter, counted, overflow;
  } cases[] = {
      {"-30 on 20", 100, 20, -30, 11, 0, -20, 0},
      {"+30 on 90 of 100", 100, 90, 30, 11, 100, 30, 20},
      {"a pet ignores changes", 100, 50, -30, 31, 50, 0, 0},
      {"the instant kill cannot overflow", 100, 50, -9223372036854775807, 11, 0, -50, 0},
      {"a huge heal cannot overflow", 100, 50, INT64_MAX, 11, 100, INT64_MAX, INT64_MAX - 100},
  };
  for (const Case& c : cases) {
    TraceEntity* e = Make(c.max, c.hp, false, c.type);
    EXPECT_EQ(e->m_EntityData->ChangeHP(nullptr, c.change), c.counted) << c.name;
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter) << c.name;
    EXPECT_EQ(e->lastOverflow, c.overflow) << c.name;
    EXPECT_EQ(e->changes, 1) << c.name;  // a pet still raises the change event
  }
}

TEST_F(EntityDataTest, DeathRunsTheDeadCommandsOnce) {
  TraceEntity* e = Make(100, 20);
  e->m_EntityData->ChangeHP(nullptr, -30);
  EXPECT_EQ(e->trace, (std::vector<std::string>{"will dead", "dead before", "dead"}));
  // A skill that heals in OnWillDead saves the entity.
  TraceEntity* saved = Make(100, 20);
  saved->healOnWillDead = 5;
  saved->m_EntityData->ChangeHP(nullptr, -30);
  EXPECT_EQ(saved->m_EntityData->CurrentHP, 5);
  EXPECT_EQ(saved->trace, (std::vector<std::string>{"will dead"}));
}

TEST_F(EntityDataTest, HeroSafetyRules) {
  struct Case {
    const char* name;
    int64_t hp, damage;
    bool undead;
    int32_t roll;  // the d100 of the free recovery (below the Logic threshold succeeds)
    int64_t minHP, maxHP;
  } cases[] = {
      {"overkill 25 %, roll succeeds", 100, -350, false, 0, 1, 49},
      {"overkill 25 %, roll fails", 100, -350, false, 99, 0, 0},
      {"overkill 40 % never recovers", 100, -500, false, 0, 0, 0},
      {"undead stays at 1", 100, -100000, true, 99, 1, 1},
  };
  for (const Case& c : cases) {
    TraceEntity* e = Make(1000, c.hp, true);
    e->m_EntityData->mUnDead = c.undead;
    GameLogic::ScriptedRange = [&](int32_t min, int32_t max) { return min == 0 && max == 100 ? c.roll : min; };
    e->m_EntityData->ChangeHP(nullptr, c.damage);
    EXPECT_GE(e->m_EntityData->CurrentHP, c.minHP) << c.name;
    EXPECT_LE(e->m_EntityData->CurrentHP, c.maxHP) << c.name;
    if (!c.undead) {
      EXPECT_EQ(e->m_EntityData->mDeadRecover, c.damage == -500 ? 1 : 0) << c.name;
    }
  }
}

TEST_F(EntityDataTest, HealBanAndHealEffects) {
  TraceEntity* hero = Make(100, 50, true);
  EntityData::Challenge_RecoverHP = [] { return false; };
  EXPECT_EQ(hero->m_EntityData->ChangeHP(nullptr, 20), 0);
  EXPECT_EQ(hero->m_EntityData->ChangeHP(nullptr, -20), -20);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 30);
  EntityData::Challenge_RecoverHP = [] { return true; };
  hero->trace.clear();
  hero->m_EntityData->ChangeHP(nullptr, 20);
  EXPECT_EQ(hero->trace, (std::vector<std::string>{"fx 3100010", "sound 5000006"}));
}

TEST_F(EntityDataTest, ReviveRestoresOnceAndNeverAboveMaximum) {
  struct Case {
    const char* name;
    int64_t rebornHP, rebornPercent, max, hpAfter;
  } cases[] = {
      {"100 + 20 % of 1000", 100, 2000, 1000, 300},
      {"worth nothing still restores 1, spending one revive", 0, 0, 1000, 1},
      {"worth more than the maximum", 5000, 0, 1000, 1000},
  };
  for (const Case& c : cases) {
    TraceEntity* e = Make(c.max, 10);
    e->m_EntityData->ExcuteAttributes("RebornCount", 2);
    e->m_EntityData->ExcuteAttributes("RebornHP", c.rebornHP);
    e->m_EntityData->ExcuteAttributes("RebornHP%", c.rebornPercent);
    e->m_EntityData->ChangeHP(nullptr, -100);
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter) << c.name;
    EXPECT_EQ(e->m_EntityData->attribute.RebornCount.Value, 1) << c.name;
    e->m_EntityData->DeInit();
  }
}

TEST_F(EntityDataTest, ReviveSlowMotionEndsOnTheEarlierScaleAndYieldsToPause) {
  TraceEntity* e = Make(1000, 10);
  e->m_EntityData->ExcuteAttributes("RebornCount", 1);
  e->m_EntityData->ExcuteAttributes("RebornHP", 100);
  GameLogic::SetBulletTime(0.8f);
  e->m_EntityData->ChangeHP(nullptr, -100);
  Frames(2, 0.25f);
  GameLogic::SetPause(true);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // a pause wins over the slow motion
  GameLogic::SetPause(false);
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(GameLogic::bBulletTime, 0.8f);
  GameLogic::SetBulletTime(1.0f);
}

TEST_F(EntityDataTest, MaximumHPChangesKeepHPInRange) {
  // A monster under +50 % room HP: a row of 1000 starts at 1500, and raising the maximum by 100
  // (150 scaled) grows HP by 150, not past the maximum.
  EntityData::enemyHpMaxPercent = [] { return 0.5f; };
  TraceEntity* e = Make(1000, 0);
  EXPECT_EQ(e->m_EntityData->MaxHP, 1500);
  e->m_EntityData->CurrentHP = 1500;
  e->m_EntityData->ExcuteAttributes("HPMax", 100);
  EXPECT_EQ(e->m_EntityData->MaxHP, 1650);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 1650);
  e->m_EntityData->ExcuteAttributes("HPMax", -2000);
  EXPECT_EQ(e->m_EntityData->MaxHP, 1);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 1);
}

TEST_F(EntityDataTest, StandingStillResist) {
  TraceEntity* e = Make(100, 100);
  EntityData& d = *e->m_EntityData;
  d.ExcuteAttributes("StaticReduce%", 2000);
  d.OnMoveEvent(false);
  d.OnMoveEvent(false);
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.2f);
  d.OnMoveEvent(true);
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.0f);
  d.OnMoveEvent(false);
  d.ExcuteAttributes("StaticReduce%", 1000);
  d.OnMoveEvent(false);
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.3f);
}

TEST_F(EntityDataTest, AttackNumbersAndHitBoost) {
  TraceEntity* e = Make(100, 50);
  EntityData& d = *e->m_EntityData;
  d.ExcuteAttributes("Attack", 100);
  d.ExcuteAttributes("AttackValue%", 5000);
  EXPECT_EQ(d.GetAttackBase(20), 180);
  d.Modify_HP2Attack(1.0f);
  d.ExcuteAttributes("AttackModify%", 10000);
  EXPECT_EQ(d.GetAttack(0), 450);  // (1 + 1 x 0.5) x 2 x 150
  d.Modify_Hit2Boost(2, 10, 5);
  for (int i = 0; i < 3; ++i) d.ExcuteHitBoost(false);
  EXPECT_EQ(d.attribute.AttackSpeed.mValuePercent, 2000);
  d.ExcuteHitBoost(true);
  EXPECT_EQ(d.attribute.AttackSpeed.mValuePercent, 0);
  EXPECT_EQ(d.attribute.MoveSpeed.mValuePercent, 0);
}

}  // namespace

namespace {

TEST_F(EntityDataTest, AttributeStringsReachALiveEntity) {
  InstallBattleLinks();
  TraceEntity* e = Make(100, 100);
  MapGoods::GetAttribute(*e, "Attack% + 10");
  EXPECT_EQ(e->m_EntityData->attribute.AttackValue.mValuePercent, 1000);
}

}  // namespace
