#include <memory>
#include <set>

#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

using PayloadTest = WeaponTest;

TEST_F(PayloadTest, AttackStructRoundsTheScaledAttackUp) {
  struct Case {
    float ratio;
    int64_t attack;
    int64_t before;
  } cases[] = {{1.5f, 10, -15}, {1.25f, 10, -13}, {1.0f, 0, 0},
               // Beyond 32 bits the rounded attack stops at its bound, and the lowest one still negates.
               {1.0f, 3'000'000'000, -2147483647}, {1.0f, -3'000'000'000, 2147483648}, {-1.0f, 3'000'000'000, 2147483648}};
  for (const Case& c : cases) {
    BulletTransmit t(nullptr, 1001, false, true, true);
    t.attack = c.attack;
    t.attackratio = c.ratio;
    const HitStruct hs = t.GetAttackStruct();
    EXPECT_EQ(hs.before_hit, c.before) << c.ratio;
    EXPECT_EQ(hs.type, HitType::Normal);
    EXPECT_EQ(hs.source, nullptr);
  }
}

TEST_F(PayloadTest, ClearPayloadCarriesNothingOfTheOwnerButItsAttack) {
  Dummy* owner = Entity(1001, 0, 0);
  owner->m_EntityData->attribute.CritRate.InitValuePercent(5000);
  auto debuffs = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{7});
  EntityData& numbers = *owner->m_EntityData;
  numbers.mThroughEnemy = 1;
  numbers.mHitCreate2 = 1;
  numbers.mBulletSputter = 1;
  numbers.ArrowTrailType = EElementType::eFire;
  owner->DebuffList = debuffs;

  BulletTransmit clear(owner, 1001, true, true, true);
  EXPECT_EQ(clear.CritRate, 0.0f);
  EXPECT_FALSE(clear.GetThroughEnemy());
  EXPECT_FALSE(clear.GetHitCreate2());
  EXPECT_TRUE(clear.DebuffList().empty());
  EXPECT_EQ(clear.trailType, EElementType::eNone);
  EXPECT_GT(clear.attack, 0);

  BulletTransmit full(owner, 1001, false, true, true);
  EXPECT_FLOAT_EQ(full.CritRate, 0.5f);
  EXPECT_TRUE(full.GetThroughEnemy());
  EXPECT_TRUE(full.GetHitSputter());
  EXPECT_EQ(full.trailType, EElementType::eFire);
  // The shot keeps the owner's live list: a debuff gained while it flies counts at its hits...
  debuffs->push_back(8);
  EXPECT_EQ(full.DebuffList(), (std::vector<int32_t>{7, 8}));
  // ...but debuffs added to one shot never reach the owner's own list.
  full.AddDebuffs({9});
  EXPECT_EQ(*debuffs, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(full.DebuffList(), (std::vector<int32_t>{7, 8, 9}));

  Dummy* target = Entity(3001, 1, 1);
  full.mThunderRatio = 0.7f;
  full.AddDebuffsToTarget(target);
  ASSERT_EQ(target->buffs.size(), 3u);
  EXPECT_EQ(target->buffs[2].buffId, 9);
  EXPECT_EQ(target->buffs[0].entity, owner);
  EXPECT_EQ(target->buffs[0].args, std::vector<float>{0.7f});
}

TEST_F(PayloadTest, PayloadWithoutOwnerHasNoAttackAndNoDebuffs) {
  BulletTransmit t(nullptr, 1001, false, true, true);
  EXPECT_EQ(t.attack, 0);
  EXPECT_TRUE(t.DebuffList().empty());
  ASSERT_NE(t.attribute, nullptr);
}

class PoolTest : public WeaponTest {
 protected:
  // n idle objects of id queued in pool.
  static void Fill(BulletManager& pool, int32_t id, int n) {
    for (int i = 0; i < n; ++i) pool.Cache(id, engine::GameObject::Create("Idle"));
  }
};

TEST_F(PoolTest, TrimKeepsFewerObjectsTheLongerAnIdIsUnused) {
  struct Case {
    int32_t type;
    int32_t id;
    float idle;
    int32_t kept;
  } cases[] = {
      {0, 4001, 200, 5}, {1, 4001, 200, 15}, {0, 5092, 200, 20}, {0, 4001, 720, 4},  {1, 4001, 720, 14},
      {0, 5092, 720, 19}, {0, 4001, 1440, 0}, {1, 4001, 1440, 10}, {0, 5092, 1440, 15}, {0, 4001, 150, 30},
  };
  for (const Case& c : cases) {
    BulletManager pool(c.type);
    Fill(pool, c.id, 30);
    pool.SetLastUseTime(c.id, 0.0f);
    pool.CheckTrim(c.idle);
    EXPECT_EQ(pool.IdleCount(c.id), c.kept) << "type " << c.type << " id " << c.id << " idle " << c.idle;
    pool.Release();
  }
}

TEST_F(PoolTest, TicksCloserThanThreeSecondsRunOnePass) {
  BulletManager pool(0);
  Fill(pool, 4001, 10);
  pool.SetLastUseTime(4001, 0.0f);
  pool.CheckTrim(200.0f);
  EXPECT_EQ(pool.IdleCount(4001), 5);
  Fill(pool, 4001, 5);
  pool.CheckTrim(201.3f);
  EXPECT_EQ(pool.IdleCount(4001), 10);
  pool.CheckTrim(203.9f);
  EXPECT_EQ(pool.IdleCount(4001), 5);
}

TEST_F(PoolTest, ReturningTwiceQueuesOnceAndTheCapDestroysTheRest) {
  BulletManager pool(0);
  engine::GameObject* o = pool.Get(4001);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(pool.OutCount(), 1u);
  pool.Cache(4001, o);
  pool.Cache(4001, o);
  EXPECT_EQ(pool.IdleCount(4001), 1);
  EXPECT_EQ(pool.OutCount(), 0u);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(pool.Get(4001), o);

  Fill(pool, 4002, BulletManager::perCount + 3);
  EXPECT_EQ(pool.IdleCount(4002), BulletManager::perCount);
}

// A volley bigger than the cap: its first half back while the rest still flies waits for the next
// takes instead of being destroyed and built again; once the volley is over a trim pass takes the
// surplus back to the cap.
TEST_F(PoolTest, AVolleyBiggerThanTheCapIsReusedAndTrimmedWhenItEnds) {
  BulletManager pool(0);
  const int volley = 3 * BulletManager::perCount;
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < volley; ++i) out.push_back(pool.Get(4001));
  ASSERT_EQ(pool.OutCount(), static_cast<size_t>(volley));
  const int back = volley / 2;
  for (int i = 0; i < back; ++i) pool.Cache(4001, out[static_cast<size_t>(i)]);
  EXPECT_EQ(pool.IdleCount(4001), back);
  for (int i = 0; i < back; ++i) EXPECT_FALSE(out[static_cast<size_t>(i)]->destroyPending()) << i;
  std::set<engine::GameObject*> again;
  for (int i = 0; i < back; ++i) again.insert(pool.Get(4001));
  EXPECT_EQ(again, std::set<engine::GameObject*>(out.begin(), out.begin() + back)) << "the returned objects fly again";
  EXPECT_EQ(pool.IdleCount(4001), 0);
  // Everything back: what stays idle is bounded by what was out, and a pass trims it to the cap.
  for (engine::GameObject* o : out) pool.Cache(4001, o);
  EXPECT_EQ(pool.OutCount(), 0u);
  EXPECT_LE(pool.IdleCount(4001), volley / 2 + 1);
  EXPECT_GE(pool.IdleCount(4001), BulletManager::perCount);
  pool.CheckTrim(engine::Time::time() + BulletManager::kPassInterval + 1.0f);
  EXPECT_EQ(pool.IdleCount(4001), BulletManager::perCount);
  // A return of an object queued already stays one entry, however long the queue.
  engine::GameObject* idle = pool.Get(4001);
  pool.Cache(4001, idle);
  pool.Cache(4001, idle);
  EXPECT_EQ(pool.IdleCount(4001), BulletManager::perCount);
  pool.Release();
}

TEST_F(PoolTest, AHeroSideBulletGoesBackToTheHeroPoolAndTheOtherPoolForgetsIt) {
  DummyHero* hero = Hero();
  BulletManager* other = release->Bullet();
  BulletManager* mine = release->PlayerBullet();
  BulletBase* side = Fire(hero, 3001, 0, 0, 0);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(other->OutCount(), 1u);
  side->DeInitDelay(0);
  EXPECT_EQ(other->OutCount(), 0u);
  EXPECT_EQ(mine->IdleCount(3001), 1);
  EXPECT_EQ(other->IdleCount(3001), 0);
  // A new room recalls the other pool's bullets: the side bullet is not among them.
  mine->Get(3001);
  other->CacheAll();
  EXPECT_EQ(mine->OutCount(), 1u);
  EXPECT_TRUE(side->gameObject()->activeSelf());
}

TEST_F(PoolTest, ReleaseRecallsEveryBulletStillOutAndDestroysTheIdleOnes) {
  Dummy* monster = Entity(3001, 0, 0);
  BulletBase* a = Fire(monster, 4001, 0, 0, 0);
  BulletBase* b = Fire(monster, 4001, 1, 0, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  engine::Ref<BulletBase> ra = a, rb = b;
  release->Bullet()->Release();
  Frames(1);
  EXPECT_EQ(ra.get(), nullptr);
  EXPECT_EQ(rb.get(), nullptr);
}

TEST_F(PoolTest, APoolWithoutTemplateGivesNothing) {
  BulletManager pool(0);
  EXPECT_EQ(pool.Get(999999), nullptr);
  EXPECT_EQ(pool.Get(999999), nullptr);
  pool.Cache(999999, nullptr);
}

}  // namespace
}  // namespace weapon_test
