// The second monster family in the arena, the runs the trees alone do not show (the trees, the warning
// cross and the fans are in AI3041_3090Test.cpp, the deaths and the towers in AI3041_3090DeathTest.cpp):
// the shots of the second queue, the elite turret's turns, the slowed heavy swing, the set-up skills and
// the riding ring.
#include "tests/battle/ai/AI3041_3090TestFixture.h"

namespace {

using ai_test::DescribeList;
using ai_test::Step;
using secondfamily_test::AI3041_3090Test;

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

}  // namespace
