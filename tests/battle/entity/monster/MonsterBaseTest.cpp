// The monster base: the hit-back slide, contact damage, what a death gives (MP, the kill count, the
// death list by room state and kind), the elite's doubled room modifier, the behaviour by class name,
// and the room builder making monsters that the registry counts and clears.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/base/ClassRegistry.h"
#include "engine/physics/Collision.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/GameModeBase.h"
#include "src/core/LayerManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using monster_test::CountOf;
using monster_test::MonsterTest;

constexpr const char* kSlime = "Game/Soldier/SoldierNode3001";
constexpr const char* kElite = "Game/Soldier/SoldierNode3003";
constexpr const char* kSpider = "Game/Soldier/SoldierNode3004";
constexpr const char* kWarden = "Game/Boss/BossNode5001";
constexpr const char* kSlimeKing = "Game/Boss/BossNode5004";  // bosscontent: the splitting boss

TEST_F(MonsterTest, AHitBackSlidesAtThreeFallingSpeedsThenTheMonsterIsNormalAgain) {
  struct Case {
    float back;
    std::vector<float> speeds;  // HittedV after each physics step
  };
  for (const Case& c : {Case{0.5f, {15, 10, 5, 0}}, Case{1.0f, {30, 20, 10, 0}}, Case{2.0f, {60, 40, 20, 0}}}) {
    EntityMonsterBase* m = Spawn(kSlime, 3001);
    HittedData hit;
    hit.backtatio = c.back;
    ASSERT_TRUE(m->SetHitted(hit));
    EXPECT_EQ(m->State(), EntityState::Hitted);
    for (size_t i = 0; i < c.speeds.size(); ++i) {
      FixedSteps(1);
      EXPECT_FLOAT_EQ(m->HittedV, c.speeds[i]) << c.back << " step " << i;
      if (i == 1) {
        ASSERT_TRUE(m->SetHitted(hit));  // a hit during the slide starts no new one
        EXPECT_EQ(m->HittedBackIndexValue(), 1);
      }
    }
    EXPECT_EQ(m->State(), EntityState::Hitted);
    FixedSteps(1);
    EXPECT_EQ(m->State(), EntityState::Normal) << c.back;
    m->DeInit();
  }
  // No back ratio, no slide.
  EntityMonsterBase* still = Spawn(kSlime, 3001);
  HittedData none;
  none.backtatio = 0.0f;
  EXPECT_TRUE(still->SetHitted(none));
  EXPECT_EQ(still->State(), EntityState::Normal);
}

TEST_F(MonsterTest, StandingInContactCostsTheBodyDamageOnceEveryInterval) {
  EntityMonsterBase* m = Spawn(kSlime, 3001, {0, 0, 2});
  EntityHero* hero = BareHero(1000, 1000);
  hero->gameObject()->SetLayer(LayerManager::Player);
  GameLogic::ScriptedFloat = [](float min, float) { return min; };  // no miss, block or crit
  auto* record = hero->AddController<RecordingCtrl>();
  auto bodyHits = [&] {
    int n = 0;
    for (const HitStruct& hs : record->hits) n += hs.sourcetype == HitSourceType::eBody ? 1 : 0;
    return n;
  };
  Frames(80);  // battle time is past the interval: the first contact hit lands at once
  engine::Collision touch;
  touch.gameObject = hero->gameObject();
  m->SendCollisionEnter(touch);
  ASSERT_TRUE(m->IsInTrigger());
  Frames(1);
  EXPECT_EQ(bodyHits(), 1);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 1000 - 40);  // the slime's BodyAttack
  EXPECT_EQ(record->hits.back().soundid, 6);             // its Soldier row's BodyHitSoundID
  Frames(70);  // 1.2 s is 72 frames: not yet
  EXPECT_EQ(bodyHits(), 1);
  Frames(3);
  EXPECT_EQ(bodyHits(), 2);
  // Leaving and touching again within the interval waits for the rest of it.
  m->SendCollisionExit(touch);
  EXPECT_FALSE(m->IsInTrigger());
  Frames(10);
  m->SendCollisionEnter(touch);
  Frames(30);
  EXPECT_EQ(bodyHits(), 2);
  Frames(40);
  EXPECT_EQ(bodyHits(), 3);
  // A touch by one of its own side, or by an object that is no fighter, starts nothing.
  m->SendCollisionExit(touch);
  EntityMonsterBase* other = Spawn(kSpider, 3004, {3, 0, 3});
  other->gameObject()->SetLayer(LayerManager::Player);
  engine::Collision friendly;
  friendly.gameObject = other->gameObject();
  m->SendCollisionEnter(friendly);
  EXPECT_FALSE(m->IsInTrigger());
  // The hero's death ends the contact.
  m->SendCollisionEnter(touch);
  hero->m_EntityData->CurrentHP = 0;
  Frames(1);
  EXPECT_FALSE(m->IsInTrigger());
}

TEST_F(MonsterTest, ADeathGivesMpAndIsCountedAndDropsOnlyInARunningRoom) {
  struct Case {
    const char* name;
    const char* path;
    int32_t id;
    bool running;
    bool summoned;
    float kill;     // the kill's MP; the killing hit adds its share of the maximum HP
    bool boss;
    size_t goods;   // entries of the death list; 0: nothing scattered
    bool split = false;  // a splitting kind: gone at once, without the death delay
  };
  const Case cases[] = {
      {"elite in a running room", kElite, 3003, true, false, 35, false, 3 + 2},
      {"elite in a room not running", kElite, 3003, false, false, 35, false, 0},
      {"summoned elite", kElite, 3003, true, true, 35, false, 0},
      {"boss", kWarden, 5001, true, false, 85, true, 8 + 2},
      {"splitting boss", kSlimeKing, 5004, true, false, 85, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scatters.clear();
    BattleLinks::Get().BattleDataReset();
    release->Game()->SetRoomState(c.running ? RoomState::Runing : RoomState::Wait);
    EntityMonsterBase* m = Spawn(c.path, c.id, {1, 0, 1}, false, c.summoned);
    EntityHero* hero = BareHero(100, 100);
    WatchMP(hero);
    // The health-orb draws, made only for a list that is rolled: below 60 and 30 drops the first two orbs
    // of the elite, and both of the boss's 50s.
    std::optional<tables_test::ScriptedDraws> draws;
    if (c.goods > 0) draws.emplace(std::initializer_list<int32_t>{}, std::initializer_list<float>{10, 20, 30});
    // The hit's share is 30 x damage / MaxHP, read once the death has run: a boss's row skill that raised
    // its maximum is taken back by then, so a whole-maximum hit on a boss is worth more than 30.
    const int64_t damage = m->m_EntityData->MaxHP;
    m->ChangeHP(hero, -damage);
    EXPECT_TRUE(m->GetIsDead());
    ASSERT_NE(m->m_EntityData, nullptr);
    const float share = 30.0f * static_cast<float>(damage) / static_cast<float>(m->m_EntityData->MaxHP);
    if (!c.boss) { EXPECT_FLOAT_EQ(share, 30.0f); }
    if (c.boss) { EXPECT_GT(share, 30.0f); }
    EXPECT_NEAR(hero->m_EntityData->CurrentMP, share + c.kill, 1e-3f);
    EXPECT_EQ((c.boss ? Data().killboss : Data().killmonsters)[c.id], 1);
    if (c.goods == 0) {
      EXPECT_TRUE(scatters.empty());
    } else {
      ASSERT_EQ(scatters.size(), 1u);
      EXPECT_EQ(scatters[0].list.size(), c.goods);
      EXPECT_EQ(scatters[0].radius, m->m_SoldierData()->DropRadius);
      const int32_t exp = m->m_SoldierData()->Exp;
      EXPECT_EQ(CountOf(scatters[0].list, FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp02)), exp / 10);
      EXPECT_EQ(CountOf(scatters[0].list, FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp01)), exp % 10);
    }
    draws.reset();
    engine::Ref<EntityMonsterBase> body = m;
    Frames(1);
    EXPECT_EQ(static_cast<bool>(body), !c.split);
    Frames(60);
  }
}

TEST_F(MonsterTest, HealthOrbsFollowTheirThreeChancesAndTheChallengeRules) {
  // Elite 3003: HPDrop 60, 30, 0.
  struct Case {
    std::vector<float> draws;
    int32_t orbs;
  };
  for (const Case& c : {Case{{59.9f, 29.9f, 0.0f}, 2}, Case{{60.0f, 30.0f, 0.0f}, 0}, Case{{0.0f, 99.0f, 0.0f}, 1}}) {
    scatters.clear();
    EntityMonsterBase* m = Spawn(kElite, 3003);
    tables_test::ScriptedDraws draws({}, {c.draws[0], c.draws[1], c.draws[2]});
    m->ChangeHP(nullptr, -10000);
    ASSERT_EQ(scatters.size(), 1u);
    EXPECT_EQ(CountOf(scatters[0].list, FoodType::eHP, static_cast<int32_t>(FoodOneType::eHP0020)), c.orbs);
  }
}

class HPMaxMode : public GameModeLevel {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override { return {"HPMax% + 10"}; }
};

TEST_F(MonsterTest, AnEliteDoublesTheRoomsMaximumHpModifierOnTopOfAWholeExtraMaximum) {
  Data().mModeData = std::make_unique<HPMaxMode>();
  EntityMonsterBase* plain = Spawn(kElite, 3003);
  EntityMonsterBase* elite = Spawn(kElite, 3003, {}, true);
  // +10 % is 1000 in hundredths of a percent; the elite's becomes 2 x 1000 + 10000 = 12000 (+120 %).
  EXPECT_EQ(plain->m_EntityData->attribute.HPValue.mValuePercent, 1000);
  EXPECT_EQ(elite->m_EntityData->attribute.HPValue.mValuePercent, 12000);
  EXPECT_EQ(plain->m_EntityData->MaxHP, 330);
  EXPECT_EQ(elite->m_EntityData->MaxHP, 660);
  EXPECT_EQ(elite->HPSliderName, "HPSlider_Elite");
  EXPECT_EQ(plain->HPSliderName, "HPSlider_Monster");
}

// A behaviour that records the summons it is told are gone.
class RecordingAI : public AIBase {
 public:
  void RemoveCall(const RemoveCallData& data) override { removed.push_back(data); }
  std::vector<RemoveCallData> removed;
};

TEST_F(MonsterTest, TheBehaviourIsTheClassAIPlusTheIdAndAMonsterWithoutOneStands) {
  auto recording = engine::ClassRegistry<AIBase>::Instance().Override<RecordingAI>("AI3004");  // in place of the shipped AI3004
  EntityMonsterBase* parent = Spawn(kSpider, 3004, {0, 0, 0});
  ASSERT_NE(parent->GetAI(), nullptr);
  EXPECT_EQ(parent->GetAI()->GetEntity(), parent);
  EntityMonsterBase* child = Spawn(kSlime, 3001, {2, 0, 1});
  EXPECT_EQ(child->GetAI(), nullptr);
  const engine::Vector3 at = child->position();
  Frames(30);
  EXPECT_EQ(child->position(), at);  // no behaviour: it stands, and nothing fails
  child->SetParent(parent);
  child->DeInit();
  auto* ai = static_cast<RecordingAI*>(parent->GetAI());
  ASSERT_EQ(ai->removed.size(), 1u);
  EXPECT_EQ(ai->removed[0].entityId, 3001);
  EXPECT_EQ(ai->removed[0].deadpos, at);
}

TEST_F(MonsterTest, TheRoomBuilderMakesMonstersFromTheirTemplatesAndTheRegistryCountsAndClearsThem) {
  MapCreator creator;
  creator.SetEntityMaker(&MonsterMapMaker::Get());
  MapCreator::CreateData d;
  d.entityid = 3003;
  d.m_bElite = true;
  d.x = 1;
  d.y = 2;
  EntityBase* elite = creator.CreateEntity(d);
  ASSERT_NE(elite, nullptr);
  EXPECT_NE(dynamic_cast<EntityMonsterBase*>(elite), nullptr);
  EXPECT_TRUE(elite->IsElite());
  EXPECT_EQ(elite->ClassID, 3003);
  EXPECT_TRUE(elite->GetColliderEnable());
  EntityMonsterBase* called = creator.CreateEntityCall(3002, 0, 0);
  ASSERT_NE(called, nullptr);
  EXPECT_EQ(called->ClassName, "EntitySoldier3002");
  EXPECT_TRUE(called->bCall);
  EXPECT_EQ(called->showhpcount, 0);  // a summoned monster's bar shows after a short delay
  Frames(25);
  EXPECT_EQ(called->showhpcount, 1);
  EXPECT_EQ(Registry()->GetActiveEntityCount(), 2);
  Registry()->MonstersClear();
  EXPECT_EQ(Registry()->GetActiveEntityCount(), 0);
}

}  // namespace
