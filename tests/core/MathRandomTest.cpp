/*
 * Checks the rounding and angle helpers, the bounded random draws, the weighted pools and the
 * seeded XRandom generator. Tests that draw from the shared engine generator mostly fix its seed
 * first, and they check ranges, streaks or frequencies instead of exact values. XRandom keeps its
 * own state, so its tests compare exact sequences.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>

#include "engine/base/Random.h"
#include "src/core/Extentions.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/WeightRandom.h"
#include "src/core/XRandom.h"
#include "tests/core/CoreTestSupport.h"

namespace {

TEST(MathQor, RoundingAndSigns) {
  struct Case {
    float v;
    int32_t round, ceilBig, toInt;
  };
  // Ties round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. CeilBig moves away from zero,
  // so 2.1 gives 3 and -2.1 gives -3. ToInt agrees with RoundToInt in every row.
  const Case cases[] = {{2.5f, 2, 3, 2},   {3.5f, 4, 4, 4},   {-2.5f, -2, -3, -2}, {0.5f, 0, 1, 0},
                        {1.5f, 2, 2, 2},   {-0.5f, 0, -1, 0}, {-1.5f, -2, -2, -2}, {2.1f, 2, 3, 2},
                        {-2.1f, -2, -3, -2}, {0.0f, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MathQor::RoundToInt(c.v), c.round) << c.v;
    EXPECT_EQ(MathQor::CeilBig(c.v), c.ceilBig) << c.v;
    EXPECT_EQ(MathExtentions::ToInt(c.v), c.toInt) << c.v;
  }
  // Zero counts as negative for GetSymbol, yet GetSymbolString gives it a plus.
  EXPECT_EQ(MathQor::GetSymbol(0.0f), -1);
  EXPECT_EQ(MathQor::GetSymbol(int32_t{0}), -1);
  EXPECT_EQ(MathQor::GetSymbol(int64_t{3}), 1);
  EXPECT_EQ(MathQor::GetSymbolString(0), "+");
  EXPECT_EQ(MathQor::GetSymbolString(-1), "-");
  EXPECT_FLOAT_EQ(MathQor::Clamp(5.0f, 10.0f, 0.0f), 10.0f);  // the lower bound is tested first
  EXPECT_NEAR(MathQor::Sin(90), 1.0f, 1e-6);
  // The layer number wraps at 32: 33 tests bit 1, which is set in the mask, and 32 tests bit 0,
  // which is not.
  EXPECT_TRUE(MaskExtentions::LayerInMask(0b10, 33));
  EXPECT_FALSE(MaskExtentions::LayerInMask(0b10, 32));
  EXPECT_FALSE(ExtensionMethods::Contains(static_cast<int32_t>(0x80000000u), 31));
}

TEST(MathQor, SteeringTakesTheShortWayRound) {
  // From 350 to 10 the short way is 20 degrees up through 0, so a step of 5 gives 355. A step of
  // 30 would overshoot and stops on the target. At exactly 180 degrees apart the turn goes
  // upwards.
  EXPECT_FLOAT_EQ(MathQor::MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(MathQor::MoveTowardsAngle(350, 10, 30), 10);
  EXPECT_FLOAT_EQ(MathQor::MoveTowardsAngle(10, 350, 5), 5);
  EXPECT_FLOAT_EQ(MathQor::MoveTowardsAngle(0, 180, 10), 10);
}

TEST(GameLogicRandom, RangesAndTheirEdges) {
  engine::Random::InitState(3);
  EXPECT_EQ(GameLogic::Random(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    int32_t up = GameLogic::Random(0, 3);
    EXPECT_TRUE(up >= 0 && up < 3);
    int32_t down = GameLogic::Random(5, 2);  // between max (exclusive) and min (inclusive)
    // With the bounds swapped the results are 3, 4 and 5: the first argument can come up and the
    // second cannot.
    EXPECT_TRUE(down > 2 && down <= 5) << down;
    float f = GameLogic::Random(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
  }
}

TEST(WeightRandom, PicksByWeightAndRaisesWhenEmpty) {
  WeightRandom<> pool;
  pool.Add(7, 0);
  pool.Add(9, 5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pool.GetRandom(), 9);
  // An entry of weight 0 is never drawn but stays in the pool and is listed.
  EXPECT_EQ(pool.ToString(), "7:0 9:5 ");
  WeightRandom<> empty;
  EXPECT_THROW(empty.GetRandom(), std::runtime_error);
  WeightRandom<> zero;
  // The pool has an entry but a total weight of 0, which raises just as an empty pool does.
  zero.Add(1, 0);
  EXPECT_THROW(zero.GetRandom(), std::runtime_error);

  WeightRandom<AttackCallData> attacks;
  attacks.Add(AttackCallData(3001, 1.5f, 0), 0);
  attacks.Add(AttackCallData(3002, 0.5f, 0), 4);
  EXPECT_EQ(attacks.GetAllWeight(), 4);
  AttackCallData& pick = attacks.GetRandom();
  EXPECT_EQ(pick.id, 3002);
  EXPECT_FLOAT_EQ(pick.hitratio, 0.5f);
  // The weight given to Add can be read back from the drawn item.
  EXPECT_EQ(pick.weight, 4);
}

TEST(WeightRandom, DistributionFollowsTheWeights) {
  engine::Random::InitState(11);
  WeightRandom<> pool;
  pool.Add(1, 1);
  pool.Add(2, 3);
  std::map<int, int> counts;
  for (int i = 0; i < 8000; ++i) counts[pool.GetRandom()]++;
  // Id 2 has 3 of the total weight of 4, hence 0.75. Over 8000 draws the standard deviation is
  // about 0.005, so 0.03 leaves wide room for chance.
  EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.03);
}

TEST(WeightRandomCount, NoIdComesUpMoreThanTheLimitInARow) {
  engine::Random::InitState(5);
  // The first argument is the limit in a row and the second fills the pool with ids from 0, here 0
  // and 1.
  WeightRandomCount pool(2, 2);
  int last = -1, streak = 0;
  for (int i = 0; i < 2000; ++i) {
    int id = pool.GetRandom();
    streak = id == last ? streak + 1 : 1;
    last = id;
    ASSERT_LE(streak, 2);
  }
}

TEST(WeightRandomCount, ASingleDrawableIdAtItsLimitStillComesBack) {
  // Only id 4 has weight: once it reaches the limit no other id can come up. It is given anyway instead
  // of drawing for ever.
  WeightRandomCount pool(1);
  pool.Add(3, 0);
  pool.Add(4, 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pool.GetRandom(), 4);
  // With limit 0 every id is at its limit from the start, and a draw must still return one of
  // them.
  WeightRandomCount limitZero(0, 3);
  for (int i = 0; i < 5; ++i) {
    int id = limitZero.GetRandom();
    EXPECT_TRUE(id >= 0 && id < 3);
  }
}

TEST(WeightRandomCount, ARejectedDrawGoesToTheOtherIds) {
  engine::Random::InitState(9);
  WeightRandomCount pool(1);
  // Id 0 outweighs the other two by 1000 to 2, so simply drawing again would nearly always repeat
  // it. With limit 1, each 0 must still be followed by 1 or 2.
  pool.Add(0, 1000);
  pool.Add(1, 1);
  pool.Add(2, 1);
  int last = pool.GetRandom();
  for (int i = 0; i < 300; ++i) {
    int id = pool.GetRandom();
    ASSERT_NE(id, last);
    last = id;
  }
}

TEST(XRandom, SequencesDependOnlyOnTheSeed) {
  XRandom a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.nextInt(), b.nextInt());
  // Reference values of this generator family.
  XRandom r42(42);
  EXPECT_EQ(r42.nextInt(), -1170105035);
  EXPECT_EQ(r42.nextInt(), 234785527);
  XRandom r0(0);
  // The seed field does not hold the argument as given: for 0 it already contains a constant.
  EXPECT_EQ(r0.seed, 0x5DEECE66DLL);
  EXPECT_EQ(r0.nextInt(), -1155484576);
  // A new generator for each kind of draw, because every draw moves the state on and would shift
  // the reference values.
  XRandom d(42);
  EXPECT_DOUBLE_EQ(d.nextDouble(), 0.7275636800328681);
  XRandom g(42);
  EXPECT_DOUBLE_EQ(g.nextGaussian(), 1.1419053154730547);
}

TEST(XRandom, BoundedDraws) {
  XRandom r(7);
  // seed is the running state, so comparing it shows whether a draw took place.
  int64_t before = r.seed;
  EXPECT_EQ(r.nextInt(5, 5), 5);
  EXPECT_EQ(r.seed, before);  // nothing drawn
  for (int i = 0; i < 500; ++i) {
    int32_t v = r.nextInt(-3, 4);
    ASSERT_TRUE(v >= -3 && v < 4);
    // The two bounds cover a power of two, 16, and one that is not, 10.
    int32_t p = r.nextInt(16);
    ASSERT_TRUE(p >= 0 && p < 16);
    int32_t q = r.nextInt(10);
    ASSERT_TRUE(q >= 0 && q < 10);
    float f = r.nextFloat();
    ASSERT_TRUE(f >= 0 && f < 1);
  }
  EXPECT_THROW(r.nextInt(0), std::invalid_argument);
  XRandom s(42), t(42);
  // Setting the same seed again must give the state the constructor gives, or the next draws would
  // differ.
  s.setSeed(42);
  EXPECT_EQ(s.nextLong(), t.nextLong());
  std::vector<uint8_t> bytes(6);
  XRandom u(1);
  u.nextBytes(bytes);
  XRandom v(1);
  int32_t first = v.nextInt();
  // The bytes of a draw are stored lowest first: byte 0 is its low end and byte 3 its top eight
  // bits.
  EXPECT_EQ(bytes[0], static_cast<uint8_t>(first));
  EXPECT_EQ(bytes[3], static_cast<uint8_t>(first >> 24));
}

}  // namespace
