// The second monster family in the arena: each kind's tree as its spawned monster builds it, held against
// its row (elite and tutorial variants), then the runs that the trees alone do not show: the warning
// cross's headings and beat, the turning fans, the shots of the second queue, the elite turret's turns,
// the slowed heavy swing, the riding ring, the set-up skills, the death bursts and the split chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/behaviours/AI3041_3090.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace {

using ai_test::DescribeList;
using ai_test::Step;

class AI3041_3090Test : public ai_test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterAI3041_3090(behaviours);
  }
  void TearDown() override {
    BattleLinks::Get().BattleNeedGuide = BattleLinks().BattleNeedGuide;
    GameLogic::ScriptedRange = nullptr;
    FamilyTest::TearDown();
  }
  EntityMonsterBase* Fighter(int32_t id, bool elite = false, engine::Vector3 at = {}) {
    EntityMonsterBase* m = Monster(id, at == engine::Vector3() ? Cell(5, 4) : at, elite);
    EXPECT_NE(m, nullptr) << id;
    if (m != nullptr && hero != nullptr) m->m_HatredTarget(hero);
    return m;
  }
  static AIBase* AIOfEntity(EntityBase* e) {
    auto* m = dynamic_cast<EntityMonsterBase*>(e);
    return m != nullptr ? m->GetAI() : nullptr;
  }
  // The bullets in flight now (pooled ones wait inactive).
  static std::set<BulletBase*> Bullets() {
    std::set<BulletBase*> all;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy()) all.insert(b);
    return all;
  }
  // The headings (degrees in [0, 360), sorted) of the bullets that took off since the last call.
  std::vector<float> NewYaws() {
    std::vector<float> yaws;
    const std::set<BulletBase*> now = Bullets();
    for (BulletBase* b : now)
      if (flying_.count(b) == 0) yaws.push_back(Fold(b->transform()->eulerAngles().y));
    flying_ = now;
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
  // Steps n frames; each frame that made bullets gives their headings.
  std::vector<std::pair<int32_t, std::vector<float>>> Volleys(int32_t n) {
    std::vector<std::pair<int32_t, std::vector<float>>> out;
    NewYaws();
    for (int32_t f = 0; f < n; ++f) {
      Frames(1);
      std::vector<float> yaws = NewYaws();
      if (!yaws.empty()) out.push_back({engine::Time::frameCount(), yaws});
    }
    return out;
  }
  std::set<BulletBase*> flying_;
  static float Fold(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    return std::round(d * 10.0f) / 10.0f >= 360.0f ? 0.0f : d;
  }
  static std::vector<float> Folded(std::vector<float> yaws) {
    for (float& y : yaws) y = Fold(y);
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
  static void ExpectYaws(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    const std::vector<float> w = Folded(want);
    for (size_t i = 0; i < got.size(); ++i) {
      float d = std::fabs(got[i] - w[i]);
      d = std::min(d, 360.0f - d);
      EXPECT_LT(d, 0.6f) << what << " bullet " << i << ": " << got[i] << " vs " << w[i];
    }
  }
};

TEST_F(AI3041_3090Test, EachKindBuildsTheTreeOfItsRow) {
  Hero(Cell(5, 13));
  const std::string stroll = "Seq(Move1018(500, 1500); WaitRandom 200-400)";
  const std::string hops = "Move1034; Move1034; Move1034; Move1034; Wait 500; ";
  struct Case {
    int32_t id;
    bool elite;
    std::string tree;
  } cases[] = {
      {3041, false, "Loop(Wait 2000; Do; Wait 1000; Do; Wait 2000)"},
      {3042, false, "Loop(Move1052(3); Attack 4003)"},
      {3043, true, "Loop(" + hops + "AttackSpecial 4001)"},
      {3044, false, "Loop(Seq(Attack 4001; WaitRandom 1000-1000); Move1026(4))"},
      {3044, true, "Loop(Seq(Attack 4001; WaitRandom 0-0); Seq(Attack 1098; WaitRandom 0-0); Move1026(4))"},
      {3045, false, "Loop(Seq(Attack 4001; WaitRandom 1000-1000); Move1026(4))"},
      {3046, false, "Loop(Move1022(6); Seq(Attack 4003; WaitRandom 1000-1000))"},
      {3047, false, "Loop(Move1052(3); Seq(Attack 4003; WaitRandom 1500-1500))"},
      {3048, false, "Loop(Move1052(3); Attack 4001)"},
      {3049, false, "Loop(Wait 3000; Do)"},
      {3050, false, "Loop(Move1018(500, 1500); Seq(Attack 4003; WaitRandom 500-500))"},
      {3051, false, "Loop(" + hops + "AttackSpecial 4001)"},
      {3052, false, "Loop(Wait 2000; Do; Wait 2000)"},
      {3053, false, "Loop(Move1052(3); Attack 4001)"},
      {3054, false, "Loop(Move1052(4); Attack 4003)"},
      {3054, true, "Loop(Move1052(4); Attack 1096)"},
      {3055, false,
       "Loop(Move1022(6); Seq(Seq(Attack 4003; WaitRandom 0-0); Seq(Attack 4003; WaitRandom 0-0); Seq(Attack 4003; WaitRandom 0-0)))"},
      {3056, true, "Loop(Move1031(-1))"},
      {3058, false, "Loop(Move1007)"},
      {3059, false, "Loop(Move1007)"},
      {3060, false, "Loop(Move1007)"},
      {3061, false, "Loop(Wait 1000; " + hops + "AttackSpecial 5038; Do)"},
      {3062, false, "Loop(Wait 1000; " + hops + "AttackSpecial 1040; Do)"},
      {3063, false, "Loop(Move1052(3))"},
      {3064, false, "Loop(Move1002(1000, 1000))"},
      {3065, false, "Loop(Move1002(1000, 1000); Attack 4003)"},
      {3065, true, "Loop(Move1002(1000, 1000); Random{10 Attack 4003, 10 Attack 1101})"},
      {3066, false, "Loop(Seq(WaitRandom 300-600; [if] Seq(WaitRandom 300-600; Attack 1048; WaitRandom 100-500)))"},
      {3068, false, "Loop(Move1007)"},
      {3069, false, "Loop(Move1044; Attack 4001)"},
      {3070, false, "Loop(Move1044; Attack 4001)"},
      {3071, false, "Loop([if] Random{20 Seq(Move1045; WaitRandom 300-600), 10 Seq(Attack 4001; WaitRandom 300-600)})"},
      {3072, false, "Loop([if] Seq(WaitRandom 300-600; WaitRandom 300-600; Attack 4003; WaitRandom 100-500))"},
      {3072, true, "Loop([if] Seq(WaitRandom 200-400; WaitRandom 100-300; Do; Attack 4003; WaitRandom 100-200))"},
      {3073, false, "Loop(Seq(WaitRandom 200-400; [if] Seq(Move1004)))"},
      {3074, false, "Loop(Seq(WaitRandom 500-800; [if] Seq(Move1004)))"},
      {3075, false, "Loop(Move1006(800, 1000))"},
      {3076, true, "Loop(Move1056(0, 1000); WaitRandom 800-800)"},
      {3077, false, "Loop([if] Random{10 Seq(Move1002(800, 800); Wait 600), 20 [if] Seq(Attack 4003; WaitRandom 600-800)})"},
      {3078, true, "Loop([if] Random{10 Move1008(1, 400), 20 [if] Seq(Attack 4003; WaitRandom 600-800)})"},
      {3079, false, "Loop(Seq(Choose(Seq(Move1009; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000)))))"},
      {3080, false, "Loop(Seq(WaitRandom 500-800; [if] Seq(Move1004)))"},
      {3081, false, "Loop([if] Random{10 Seq(Attack 4003; WaitRandom 1000-1500; " + stroll + ")})"},
      {3082, false,
       "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1400), 10 Seq(Seq(Attack 4003; WaitRandom 1000-1000); Move1052(2); Wait 300)})"},
      {3083, false, "Loop([if] Random{10 Seq(Attack 4001; WaitRandom 1000-1500; " + stroll + ")})"},
      {3084, false, "Loop(WaitRandom 800-1600; Move1035; WaitRandom 600-1000)"},
      {3085, false, "Loop([if] Random{10 Seq(Attack 4001; WaitRandom 1000-1500; " + stroll + ")})"},
      {3085, true,
       "Loop([if] Random{10 Seq(Random{10 Seq(Do; Attack 1091; Do), 10 Attack 4001}; WaitRandom 200-400; Seq(Move1018(250, 750); "
       "WaitRandom 200-400))})"},
      {3086, false, "Loop(Move1006(1800, 2500))"},
      {3087, false, "Loop(Move1006(1800, 2500); Attack 4001)"},
      {3089, true, "Loop(Move1007)"},
      {3090, false, "Loop([if] Random{10 Seq(Move1002(600, 600); Wait 400), 20 Seq(Attack 4003; WaitRandom 200-600; Move1002(400, 800); Wait 400)})"},
      {3090, true, "Loop([if] Random{10 Seq(Move1002(600, 600); Wait 400), 20 Seq(Attack 1092; WaitRandom 200-400; Move1002(400, 800); Wait 200)})"},
  };
  for (const Case& c : cases) {
    EntityMonsterBase* m = Monster(c.id, Cell(1 + (c.id % 9), 2 + (c.id % 4)), c.elite);
    ASSERT_NE(m, nullptr) << c.id;
    ASSERT_NE(AIOf(m), nullptr) << c.id;
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id << (c.elite ? " elite" : "");
    m->gameObject()->SetActive(false);
  }
}

// The draws made at build: the tower's first wave, the wander of AI3067, the moves of AI3088's pass; and
// the tutorial's guard, read once at build.
TEST_F(AI3041_3090Test, BuildTimeDrawsAndTheTutorialShapeTheirTrees) {
  Hero(Cell(5, 13));
  GameLogic::ScriptedRange = [](int32_t min, int32_t max) { return min == 2 ? 3 : max - 1; };
  struct Case {
    int32_t id;
    bool guide;
    std::string tree;
  } cases[] = {
      {3057, false, "Loop(Wait 1499; Do; Wait 4501)"},
      {3067, false, "Loop(Move1002(799, 799))"},
      {3088, false, "Loop(Move1002(800, 1500); Move1002(800, 1500); Move1002(800, 1500); Do; Do)"},
      {3066, true, "Loop()"},
  };
  for (const Case& c : cases) {
    bool guide = c.guide;
    BattleLinks::Get().BattleNeedGuide = [&guide] { return guide; };
    EntityMonsterBase* m = Fighter(c.id);
    ASSERT_NE(m, nullptr);
    guide = false;  // the reading at build holds
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id;
    Frames(120);
    if (c.id == 3066) {
      EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id;
    }
    m->gameObject()->SetActive(false);
  }
}

TEST_F(AI3041_3090Test, TheWarningCrossShowsItsLinesASecondBeforeEachVolleyAlongThem) {
  Hero(Cell(5, 13));
  engine::Random::InitState(41);
  EntityMonsterBase* m = Fighter(3041, false, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  auto* ai = dynamic_cast<AI3041*>(AIOf(m));
  ASSERT_NE(ai, nullptr);
  int32_t shownAt = -1;
  std::vector<int32_t> shows, volleys;
  std::set<float> starts;
  NewYaws();
  for (int32_t f = 0; f < 60 * 26; ++f) {
    Frames(1);
    int32_t active = 0;
    for (const auto& line : ai->mLines) active += line.get() != nullptr && line->gameObject()->activeSelf() ? 1 : 0;
    if (active > 0 && shownAt < 0) {
      EXPECT_EQ(active, 4);
      shownAt = engine::Time::frameCount();
      shows.push_back(shownAt);
    }
    const std::vector<float> yaws = NewYaws();
    if (yaws.empty()) continue;
    EXPECT_EQ(active, 0) << "the lines are hidden as the volley leaves";
    volleys.push_back(engine::Time::frameCount());
    starts.insert(ai->startangle);
    const std::vector<float> want = ai->startangle == 0.0f ? std::vector<float>{0, 90, 180, 270} : std::vector<float>{40, 140, 220, 320};
    ExpectYaws(yaws, want, "start " + std::to_string(ai->startangle));
    ASSERT_GE(shownAt, 0);
    EXPECT_NEAR(engine::Time::frameCount() - shownAt, 60, 2) << "lines a second before the bullets";
    shownAt = -1;
  }
  ASSERT_GE(volleys.size(), 4u);
  for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i] - volleys[i - 1], 300, 6) << "volleys 5 s apart (a frame a step)";
  EXPECT_EQ(starts, (std::set<float>{0.0f, 45.0f})) << "both crosses drawn over five volleys";
  // Released with its entity: the lines go too.
  std::vector<engine::Ref<BulletRedLineCtrl>> lines = ai->mLines;
  m->gameObject()->SetActive(false);
  Drop(ai);
  Frames(1);
  for (const auto& line : lines) EXPECT_EQ(line.get(), nullptr);
}

TEST_F(AI3041_3090Test, TheFanTowerTurnsThirtyDegreesAVolleyForGood) {
  Hero(Cell(5, 13));
  EntityMonsterBase* m = Fighter(3052, false, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  const auto volleys = Volleys(60 * 4 * 12 + 90);
  ASSERT_GE(volleys.size(), 12u);
  auto fans = [](float a) {
    std::vector<float> y;
    for (float c : {a, a + 120, a + 240})
      for (float d : {-30.0f, 0.0f, 30.0f}) y.push_back(c + d);
    return y;
  };
  ExpectYaws(volleys[0].second, fans(0), "first volley");
  ExpectYaws(volleys[1].second, fans(30), "second volley");
  ExpectYaws(volleys[11].second, fans(330), "twelfth volley");
  // Four seconds apart, give or take the frames its tree's steps take (one a node).
  for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i].first - volleys[i - 1].first, 240, 6);
}

// The stalker's three shots are one node three times over, so a trace shows them as one attack step: it
// lasts three of the single shooter's attacks, nothing between them.
TEST_F(AI3041_3090Test, TheThreeShotsOfTheStalkerFollowEachOtherWithoutAPause) {
  Hero(Cell(5, 13));
  auto attackFrames = [this](int32_t id) {
    engine::Random::InitState(55);
    EntityMonsterBase* m = Fighter(id);
    const std::vector<Step> steps = Trace(m, 600);
    m->gameObject()->SetActive(false);
    std::vector<int32_t> frames;
    for (size_t i = 0; i + 1 < steps.size(); ++i)
      if (steps[i].label == "Attack 4003") frames.push_back(steps[i].frames);
    EXPECT_FALSE(frames.empty()) << id << ": " << ai_test::Join(steps);
    for (const Step& s : steps) EXPECT_NE(s.label, "WaitRandom 0-0") << id << ": the zero wait takes no frame";
    return frames;
  };
  const std::vector<int32_t> one = attackFrames(3046), three = attackFrames(3055);
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(three.empty());
  for (int32_t f : three) {
    EXPECT_GT(f, 5 * one[0] / 2);
    EXPECT_LE(f, 3 * one[0] + 3);
  }
}

TEST_F(AI3041_3090Test, TheFirstPassOfTheJellyChildrenTakesASecondMore) {
  Hero(Cell(5, 13));
  for (int32_t id : {3061, 3062}) {
    engine::Random::InitState(static_cast<uint64_t>(id));
    EntityMonsterBase* m = Fighter(id);
    ASSERT_NE(m, nullptr);
    const std::vector<Step> steps = Trace(m, 60 * 20);
    const std::string what = std::to_string(id) + ": " + ai_test::Join(steps);
    const int32_t waits = static_cast<int32_t>(std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.label == "Wait 1000"; }));
    const std::string special = id == 3061 ? "AttackSpecial 5038" : "AttackSpecial 1040";
    const int32_t passes = static_cast<int32_t>(std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.label == special; }));
    EXPECT_EQ(waits, 1) << what;
    EXPECT_EQ(steps[0].label, "Wait 1000") << what;
    EXPECT_GE(passes, 2) << what;
    EXPECT_EQ(DescribeList(AIOf(m)).find("Wait 1000"), std::string::npos) << "later passes start with the hops";
    m->gameObject()->SetActive(false);
  }
}

// The second queue: a shot every 2 s whatever the tree does; the aimed pair's offsets are drawn bullet by
// bullet; with no target the beat passes and the next one is armed.
TEST_F(AI3041_3090Test, TheTimedShotsLeaveEveryTwoSecondsAndTheAimedPairJittersEachBullet) {
  EntityMonsterBase* lone = Fighter(3063, false, Cell(5, 7));
  ASSERT_NE(lone, nullptr);
  EXPECT_TRUE(Volleys(60 * 5).empty()) << "no target, no shot";
  Hero(Cell(5, 13));
  std::set<float> offsets;
  const auto volleys = Volleys(60 * 9);
  ASSERT_GE(volleys.size(), 4u);
  for (size_t i = 0; i < volleys.size(); ++i) {
    ASSERT_EQ(volleys[i].second.size(), 2u);
    if (i > 0) {
      EXPECT_NEAR(volleys[i].first - volleys[i - 1].first, 120, 4);
    }
  }
  // While the room does not run the beat holds: no shot leaves, and it goes on once the room runs again.
  GameLogic::Release()->Game()->SetRoomState(RoomState::Wait);
  EXPECT_TRUE(Volleys(60 * 5).empty()) << "held while the room waits";
  GameLogic::Release()->Game()->SetRoomState(RoomState::Runing);
  EXPECT_FALSE(Volleys(60 * 3).empty());
  lone->gameObject()->SetActive(false);
  Drop(AIOf(lone));
  // Standing still, the aim of each pair is known.
  EntityMonsterBase* m = Fighter(3063, false, Cell(2, 7));
  ASSERT_NE(m, nullptr);
  AIOf(m)->actionList.clear();
  AIOf(m)->actionCount = 0;
  const float aim = Utils::getAngle(hero->position() - m->position());
  for (const auto& [frame, yaws] : Volleys(60 * 9)) {
    ASSERT_EQ(yaws.size(), 2u);
    const float left = Fold(aim - 15.0f), right = Fold(aim + 15.0f);
    for (float y : yaws) {
      auto off = [y](float c) {
        float d = std::fmod(y - c + 540.0f, 360.0f) - 180.0f;
        return d;
      };
      const float d = std::fabs(off(left)) < std::fabs(off(right)) ? off(left) : off(right);
      EXPECT_LE(std::fabs(d), 7.01f) << y;
      offsets.insert(std::round(d * 100.0f));
    }
  }
  EXPECT_GT(offsets.size(), 4u) << "each bullet draws its own offset";
  m->gameObject()->SetActive(false);
  Drop(AIOf(m));
  // The others' shots: the spray of fifteen and the diagonal four.
  for (auto [id, count] : {std::pair{3064, 15u}, std::pair{3067, 4u}}) {
    EntityMonsterBase* e = Fighter(id, false, Cell(8, 7));
    ASSERT_NE(e, nullptr);
    const auto shots = Volleys(60 * 5);
    ASSERT_GE(shots.size(), 2u) << id;
    for (const auto& [frame, yaws] : shots) EXPECT_EQ(yaws.size(), count) << id;
    if (id == 3067) ExpectYaws(shots[0].second, {45, 135, 225, 315}, "3067");
    e->gameObject()->SetActive(false);
    Drop(AIOf(e));
  }
}

TEST_F(AI3041_3090Test, TheEliteTurretTurnsAStepFurtherBeforeEachShot) {
  Hero(Cell(5, 13));
  engine::Random::InitState(72);
  EntityMonsterBase* m = Fighter(3072, true, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  std::vector<float> facings;
  ActionBasic::ActionBase* last = nullptr;
  for (int32_t f = 0; f < 60 * 40 && facings.size() < 14; ++f) {
    Frames(1);
    ActionBasic::ActionBase* leaf = ai_test::ActiveLeaf(AIOf(m));
    if (leaf != last && leaf != nullptr && ai_test::Describe(AIBase::Node(leaf, [](auto*) {})) == "Attack 4003")
      facings.push_back(m->m_AttackCtrl.GetHeroRotate());
    last = leaf;
  }
  ASSERT_EQ(facings.size(), 14u);
  for (size_t i = 0; i < facings.size(); ++i) EXPECT_NEAR(Fold(facings[i]), static_cast<float>((30 * i) % 360), 0.01f) << i;
}

TEST_F(AI3041_3090Test, SetUpSkillsGoToEveryEntityOrOnlyToElites) {
  Hero(Cell(5, 13));
  struct Case {
    int32_t id;
    bool elite;
    bool skill;
  } cases[] = {{3079, false, true}, {3079, true, true}, {3043, false, false}, {3043, true, true}, {3051, false, false}, {3051, true, true}};
  for (const Case& c : cases) {
    EntityMonsterBase* m = Fighter(c.id, c.elite);
    ASSERT_NE(m, nullptr);
    const auto& skills = m->GetSkillList();
    EXPECT_EQ(std::find(skills.begin(), skills.end(), 1100014) != skills.end(), c.skill) << c.id << (c.elite ? " elite" : "");
    m->gameObject()->SetActive(false);
  }
}

TEST_F(AI3041_3090Test, TheHeavyElitesSlowSwingIsUndoneAfterIt) {
  Hero(Cell(5, 13));
  engine::Random::InitState(85);
  EntityMonsterBase* m = Fighter(3085, true);
  ASSERT_NE(m, nullptr);
  AnimationCtrlBase* clips = m->mAniCtrlBase.get();
  ASSERT_NE(clips, nullptr);
  const float prev = clips->GetState("AttackPrev")->speed_in, end = clips->GetState("AttackEnd")->speed_in;
  int32_t heavy = 0, after = 0;
  bool inHeavy = false;
  for (int32_t f = 0; f < 60 * 40; ++f) {
    Frames(1);
    ActionBasic::ActionBase* leaf = ai_test::ActiveLeaf(AIOf(m));
    const std::string label = leaf != nullptr ? ai_test::Describe(AIBase::Node(leaf, [](auto*) {})) : "";
    if (label == "Attack 1091") {
      if (!inHeavy) ++heavy;
      inHeavy = true;
      EXPECT_NEAR(clips->GetState("AttackPrev")->speed_in, prev - 0.5f, 1e-4);
      EXPECT_NEAR(clips->GetState("AttackEnd")->speed_in, end - 0.2f, 1e-4);
    } else if (inHeavy && label != "Do" && !label.empty()) {
      inHeavy = false;
      ++after;
      EXPECT_NEAR(clips->GetState("AttackPrev")->speed_in, prev, 1e-4);
      EXPECT_NEAR(clips->GetState("AttackEnd")->speed_in, end, 1e-4);
    }
  }
  EXPECT_GE(heavy, 1);
  EXPECT_GE(after, 1);
}

TEST_F(AI3041_3090Test, TheRidingRingComesAfterTwoToFourWandersAndMovesWithItsEntity) {
  Hero(Cell(5, 13));
  engine::Random::InitState(88);
  EntityMonsterBase* m = Fighter(3088, false, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  std::set<int32_t> counts;
  std::string tree;
  bool checkedRide = false;
  for (int32_t f = 0; f < 60 * 60; ++f) {
    Frames(1);
    const std::string now = DescribeList(AIOf(m));
    if (now != tree) {
      tree = now;
      int32_t moves = 0;
      for (size_t p = tree.find("Move1002"); p != std::string::npos; p = tree.find("Move1002", p + 1)) ++moves;
      counts.insert(moves);
    }
    if (checkedRide) continue;
    std::vector<BulletBase*> riding;
    for (BulletBase* b : Bullets())
      if (b->transform()->parent() == m->transform()) riding.push_back(b);
    if (riding.empty()) continue;
    EXPECT_EQ(riding.size(), 4u);
    const engine::Vector3 offset = riding[0]->transform()->position() - m->position();
    const engine::Vector3 from = m->position();
    m->SetPosition(from + engine::Vector3(1, 0, 0));
    engine::Vector3 moved = riding[0]->transform()->position() - m->position();
    EXPECT_LT((moved - offset).magnitude(), 1e-3) << "the ring moves with its entity";
    m->SetPosition(from);
    checkedRide = true;
  }
  EXPECT_TRUE(checkedRide);
  ASSERT_GE(counts.size(), 2u);
  for (int32_t c : counts) {
    EXPECT_GE(c, 2);
    EXPECT_LE(c, 4);
  }
}

// Deaths as in a room: the monsters own their shipped behaviours, so their deaths run their kinds' hooks.
TEST_F(AI3041_3090Test, DeathsBurstAndSplitAsTheRowsSay) {
  const Death cases[] = {{3056, false, 0, 0, 4},    {3056, true, 0, 0, 4},     {3068, false, 0, 0, 6},    {3089, false, 3103, 2, 0},
                         {3089, true, 3103, 3, 0},  {3073, false, 3074, 2, 0}, {3076, false, 0, 0, 0},    {3076, true, 3006, 2, 0},
                         {3061, false, 3062, 3, 0}, {3060, false, 0, 0, 0}};
  const ai_test::ScopedBehaviours family(RegisterAI3041_3090);
  Hero(Cell(5, 12));
  for (const Death& c : cases) ExpectDeath(c);
}

TEST_F(AI3041_3090Test, TheBigOozeSplitsTwiceIntoSixAndNoMore) {
  const ai_test::ScopedBehaviours family(RegisterAI3041_3090);
  Hero(Cell(5, 12));
  std::vector<EntityBase*> children;
  maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
  auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3058", 3058, Cell(5, 3));
  ASSERT_NE(m, nullptr);
  Frames(30);
  m->ChangeHP(nullptr, -100000);
  Frames(30);
  ASSERT_EQ(children.size(), 2u);
  std::map<int32_t, int32_t> kinds;
  for (size_t i = 0; i < children.size(); ++i) {
    EntityBase* child = children[i];
    ++kinds[child->ClassID];
    ASSERT_NE(AIOfEntity(child), nullptr) << child->ClassID;
    child->ChangeHP(nullptr, -100000);
    Frames(30);
  }
  EXPECT_EQ(kinds, (std::map<int32_t, int32_t>{{3059, 2}, {3060, 4}}));
  EXPECT_EQ(children.size(), 6u);
}

TEST_F(AI3041_3090Test, TheOozeBossDyingSplitsIntoMovingOozes) {
  const ai_test::ScopedBehaviours all(RegisterAIFamilies);
  Hero(Cell(5, 12));
  std::vector<EntityBase*> children;
  maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
  auto* boss = Spawn<EntityMonsterBase>("Game/Boss/BossNode5014", 5014, Cell(5, 4));
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->GetAI(), nullptr);
  Frames(30);
  boss->ChangeHP(nullptr, -1000000);
  ASSERT_EQ(children.size(), 2u);
  for (EntityBase* c : children) {
    EXPECT_EQ(c->ClassID, 3058);
    ASSERT_NE(AIOfEntity(c), nullptr);
    EXPECT_EQ(AIOfEntity(c)->ClassName(), "AI3058");
  }
  Frames(60);
  std::vector<engine::Vector3> from;
  for (EntityBase* c : children) from.push_back(c->position());
  Frames(120);
  for (size_t i = 0; i < children.size(); ++i) EXPECT_GT((children[i]->position() - from[i]).magnitude(), 0.5f) << i;
}

// A tower of three units a wave, as the summoning base builds it.
class ThreeUnitTower : public AITowerCallBase {
 public:
  const std::vector<engine::Ref<engine::GameObject>>& Out() const { return prevs; }

 protected:
  void OnInitOnce() override {
    callid = 3107;
    callcount = 3;
    AITowerCallBase::OnInitOnce();
  }
};

TEST_F(AI3041_3090Test, TheTowersWavesShowEachUnitsPreviewASecondBeforeItAndReturnEveryPreview) {
  Hero(Cell(5, 13));
  std::vector<int32_t> units;
  maker.call = [this, &units](EntityBase& e) {
    units.push_back(engine::Time::frameCount());
    return maker.Base().StartCall(e);
  };
  auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3057", 3057, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  auto* tower = Bind(std::make_unique<ThreeUnitTower>(), m);
  tower->SetClassName("ThreeUnitTower");
  std::vector<int32_t> previews;
  std::set<engine::GameObject*> seen;
  size_t out = 0;
  // Ten waves, to the last unit of the tenth.
  for (int32_t f = 0; f < 60 * 70 && units.size() < 30; ++f) {
    Frames(1);
    const auto& now = tower->Out();
    if (now.size() > out) previews.push_back(engine::Time::frameCount());
    out = now.size();
    for (const auto& p : now)
      if (p.get() != nullptr) seen.insert(p.get());
  }
  ASSERT_EQ(previews.size(), 30u);
  ASSERT_EQ(units.size(), 30u);
  for (size_t w = 0; w < 10; ++w) {
    const int32_t start = previews[w * 3];
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(previews[w * 3 + i] - start, 15 * static_cast<int32_t>(i), 1) << "wave " << w << " preview " << i;
      EXPECT_NEAR(units[w * 3 + i] - start, 60 + 15 * static_cast<int32_t>(i), 1) << "wave " << w << " unit " << i;
    }
    if (w > 0) {
      EXPECT_NEAR(start - previews[(w - 1) * 3], 360, 4) << "waves calldelay apart (a frame a step)";
    }
  }
  // Every preview went back to the pool as its unit came: none is left out.
  const std::string path = "Game/PrevEffect/TowerPrev_3057";
  EXPECT_TRUE(tower->Out().empty());
  for (engine::GameObject* p : seen) EXPECT_FALSE(p->activeSelf());
  EXPECT_EQ(GameLogic::Release()->Effect()->IdleCount(path), static_cast<int>(seen.size()));
  EXPECT_LE(seen.size(), 3u) << "the pool hands the same previews out again";
  // Released mid-wave: the previews still out go back and their units never come.
  for (int32_t f = 0; f < 60 * 6 && tower->Out().size() < 2; ++f) Frames(1);
  ASSERT_EQ(tower->Out().size(), 2u);
  const size_t made = units.size();
  m->gameObject()->SetActive(false);
  Drop(tower);
  Frames(120);
  EXPECT_EQ(units.size(), made);
  EXPECT_EQ(GameLogic::Release()->Effect()->IdleCount(path), static_cast<int>(seen.size()));
}

TEST_F(AI3041_3090Test, ThePictureOfTheSecondFamilyMidFight) {
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  struct Kind {
    int32_t id;
    engine::Color color;
  } kinds[] = {{3041, engine::Color(0.9f, 0.3f, 0.3f, 1)}, {3052, engine::Color(0.85f, 0.55f, 0.2f, 1)},
               {3057, engine::Color(0.55f, 0.35f, 0.8f, 1)}, {3063, engine::Color(0.8f, 0.8f, 0.3f, 1)},
               {3088, engine::Color(0.4f, 0.85f, 0.3f, 1)}, {3089, engine::Color(0.3f, 0.6f, 0.3f, 1)}};
  int32_t i = 0;
  for (const Kind& k : kinds) {
    EntityMonsterBase* m = Monster(k.id, Cell(2 + (i % 3) * 3, 2 + (i / 3) * 5));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, k.color, "Effect");
    ++i;
  }
  Frames(60 * 3 + 20);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/AI3041_3090Fight.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "arena picture: " << png << "\n";
}

}  // namespace
