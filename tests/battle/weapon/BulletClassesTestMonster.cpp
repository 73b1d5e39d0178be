// The monsters' bullet classes in the bullet arena: weaves, bombs, trails, carriers, hazards, falling and
// splitting shots and the shipped templates; and pictures of the beams, sweeps, blasts and ground pieces.
#include "tests/battle/weapon/BulletClassesTestEnv.h"

namespace weapon_test {
namespace {

using MonsterBulletClassTest = ClassesTest;

TEST_F(MonsterBulletClassTest, AWeaveStepsItsPeriodOnceAFrameEvenWhenTheFrameIsLonger) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 1000; });
  auto* weave = static_cast<Bullet5046*>(Fly("Bullet5046", kStraight, 0, 0, 0));
  ASSERT_NE(weave->curve, nullptr);
  const float longest = engine::Time::maximumDeltaTime();
  engine::Time::SetMaximumDeltaTime(3.0f);
  const float start = weave->starttime;
  engine::FrameLoop::Step(2.25f);
  engine::Time::SetMaximumDeltaTime(longest);
  EXPECT_NEAR(weave->starttime, start + 1.0f, 1e-4);
  EXPECT_NEAR(weave->offset.x, -0.6f * weave->curve->Evaluate(1.25f), 1e-3) << "the curve read at 1.25";
  Frames(14);
  EXPECT_NEAR(weave->offset.x, -0.6f * weave->curve->Evaluate((Updater::AliveTime() - weave->starttime) / 1.0f), 1e-3);
}

TEST_F(MonsterBulletClassTest, ABombBlastsOnceItsCrossReachingElevenInThreeTenths) {
  Row(kLob, [](WeaponStat& r) { r.SpecialAttribute = 4; });  // its blast passes through what it hits
  auto* bomb = static_cast<Bullet5060*>(Fly("Bullet5060", kLob, 0, -4, 0, nullptr, {{1, 1, 1}, {1, 1, 1}}));
  bomb->SetTarget(Entity(3001, 0, 1), 1);
  EXPECT_FALSE(bomb->bBoxEnable);
  int blastFrames = 0;
  for (int i = 0; i < 200 && bomb->GetInit() && !bomb->FlightEnded(); ++i) {
    Frames(1);
    if (bomb->bColliderUpdate) ++blastFrames;
  }
  EXPECT_NEAR(blastFrames, 17, 1) << "0.3 s of frames, the landing's included";
  EXPECT_GE(bomb->boxList[0]->size().x, 11.0f);
  EXPECT_LT(bomb->boxList[0]->size().x, 11.7f);
  EXPECT_GE(bomb->boxList[1]->size().z, 11.0f);
  bomb->overDistance();  // a later end (alive time, bounds) starts nothing again
  EXPECT_FALSE(bomb->bColliderUpdate);
}

TEST_F(MonsterBulletClassTest, BurstTrailsAndSpawnersFireOnTheirBeat) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 12; });
  BulletBase* trail = Fly("Bullet5062", kStraight, 0, -6, 0);
  std::vector<size_t> sizes;
  const std::vector<float> at = Sheds(trail, 5063, &sizes);
  ASSERT_EQ(at.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(at[i], 3.5f * (i + 1), 0.14f);
    EXPECT_EQ(sizes[i], 4u);
  }

  release->Bullet()->CacheAll();
  Row(kStraight, [](WeaponStat& r) { r.Speed = 0; });
  Dummy* standing = Registered(Entity(3001, 3, 0));
  BulletBase* spawner = Fly("Bullet5064", kStraight, 3, 0, 0, nullptr, {{2, 2, 2}}, -1);
  bool fired = false;
  for (int i = 0; i < 59; ++i) {
    const size_t before = Flying(5063).size();
    Frames(1);
    fired = fired || Flying(5063).size() > before;
  }
  EXPECT_FALSE(fired) << "silent while it rises";
  EXPECT_TRUE(standing->hits.empty());
  EXPECT_TRUE(spawner->GetInit());
  engine::Object::Destroy(standing->gameObject());
  std::vector<float> bursts;
  for (int i = 0; i < 400 && spawner->GetInit(); ++i) {
    const size_t before = Flying(5063).size();
    Frames(1);
    if (Flying(5063).size() > before) bursts.push_back(Updater::AliveTime());
  }
  EXPECT_EQ(bursts.size(), 3u) << "bursts 1.25 s apart in its 3.9 s";
}

TEST_F(MonsterBulletClassTest, TheCarrierWarnsBeforeEachReleaseAndItsBladesGoWithIt) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 15; });
  BulletBase* carrier = Fly("Bullet5091", kStraight, 0, -7, 0, nullptr, {{0.3f, 1, 0.3f}}, 0, [](engine::GameObject* o) {
    engine::GameObject::Create("lines", o->transform());
  });
  engine::GameObject* lines = carrier->transform()->Find("lines")->gameObject();
  // The blades in flight riding on the carrier.
  auto blades = [carrier] {
    size_t n = 0;
    for (engine::Transform* child : carrier->transform()->children())
      if (auto* b = child->gameObject()->GetComponent<BulletBase>(); b != nullptr && b->GetInit()) ++n;
    return n;
  };
  bool second = false;
  for (int i = 0; i < 200 && carrier->GetInit(); ++i) {
    const float d = carrier->CurrentDistance;
    Frames(1);
    if (!carrier->GetInit()) break;
    const float now = carrier->CurrentDistance;
    if (d > 3.6f && now < 6.9f) { EXPECT_TRUE(lines->activeSelf()) << now; }
    if (now > 7.1f && now < 10.4f) { EXPECT_FALSE(lines->activeSelf()) << now; }
    if (now > 7.1f && now < 10) { EXPECT_EQ(blades(), 4u) << now; }
    if (now > 14.1f) second = second || blades() == 4;
  }
  EXPECT_TRUE(second);
  EXPECT_FALSE(carrier->GetInit());
  EXPECT_EQ(blades(), 0u);
  EXPECT_TRUE(Flying(5092).empty()) << "its blades went back with it";
}

TEST_F(MonsterBulletClassTest, TheHazardHurtsFromATenthToAFifthOfASecondAndSendsItsSparksAtOnce) {
  Row(kStraight, [](WeaponStat& r) { r.Speed = 0; });
  BulletBase* hazard = Fly("Bullet5106", kStraight, 0, 0, 0);
  int first = -1, count = 0;
  for (int i = 1; i <= 15; ++i) {
    Frames(1);
    if (hazard->bBoxEnable) {
      if (first < 0) {
        first = i;
        EXPECT_EQ(Flying(5107).size(), 3u) << "the sparks leave as it opens";
      }
      ++count;
    }
  }
  EXPECT_NEAR(first, 6, 1) << "a tenth of a second";
  EXPECT_NEAR(count, 6, 1) << "open for a tenth of a second";
  EXPECT_EQ(Flying(5107).size(), 3u);
  EXPECT_FLOAT_EQ(hazard->transform()->position().z, 0.0f);
}

TEST_F(MonsterBulletClassTest, FallingAndFlyingShotsLeaveOneGroundPieceWhenTheyEndInPlayAndNoneOnARecall) {
  struct Case {
    const char* name;
    const char* how;
  } cases[] = {{"Bullet5039", "falls"}, {"Bullet5040", "range"}, {"Bullet5040", "wall"}, {"Bullet5040", "entity"},
               {"Bullet5039", "recall"}, {"Bullet5040", "recall"}};
  for (const Case& c : cases) {
    release->Bullet()->CacheAll();
    Row(kStraight, [](WeaponStat& r) { r.Distance = 6; });
    std::vector<engine::GameObject*> props;
    if (std::string(c.how) == "wall") props.push_back(Wall(0, 2, 4, 1));
    if (std::string(c.how) == "entity") props.push_back(Registered(Entity(3001, 0, 1))->gameObject());
    BulletBase* b = Fly(c.name, kStraight, 0, -2, 0, nullptr, {{0.3f, 1, 0.3f}}, std::string(c.name) == "Bullet5039" ? 3.0f : 0.0f);
    if (std::string(c.how) == "recall") {
      Frames(3);
      release->Bullet()->CacheAll();
      b->Cache();  // made here, not by the pool: recalled as the pool would
    }
    Until(b, 200);
    EXPECT_FALSE(b->GetInit() && b->gameObject()->activeSelf()) << c.name << " " << c.how;
    EXPECT_EQ(Flying(5065).size(), std::string(c.how) == "recall" ? 0u : 1u) << c.name << " " << c.how;
    for (engine::GameObject* p : props) engine::Object::Destroy(p);
    Frames(1);
  }
}

TEST_F(MonsterBulletClassTest, ASplittingShotSplitsOnlyAtTheEndOfItsFlight) {
  struct Case {
    const char* how;
    int32_t pieces;
  } cases[] = {{"range", 4}, {"wall", 0}, {"entity", 0}};
  for (const Case& c : cases) {
    release->Bullet()->CacheAll();
    Row(kStraight, [](WeaponStat& r) { r.Distance = 6; });
    std::vector<engine::GameObject*> props;
    if (std::string(c.how) == "wall") props.push_back(Wall(0, 2, 4, 1));
    if (std::string(c.how) == "entity") props.push_back(Registered(Entity(3001, 0, 1))->gameObject());
    BulletBase* b = Fly("Bullet5050", kStraight, 0, -2, 0);
    Until(b, 200);
    EXPECT_EQ(static_cast<int32_t>(Flying(5051).size()), c.pieces) << c.how;
    for (engine::GameObject* p : props) engine::Object::Destroy(p);
    Frames(1);
  }
}

TEST_F(MonsterBulletClassTest, TheShippedStandInTemplatesCarryTheirClasses) {
  for (int32_t id : {10041, 10051, 9010111, 9110011, 9110012, 9110013, 9110014, 9110091, 9110092, 9110093, 9110094, 9110101,
                     9110102, 9110103, 9110104, 5005, 5006, 5007, 5025, 5026, 5027, 5034, 5035, 5039, 5040, 5043, 5046, 5057,
                     5062, 5063, 5071, 1020, 1043, 5016, 5017, 1048, 1093, 1069, 1112, 1118, 1010501, 1010701}) {
    const engine::GameObject* t = engine::Resources::LoadPrefab("Game/Bullet/Bullet" + std::to_string(id));
    ASSERT_NE(t, nullptr) << id;
    const BulletBase* b = t->GetComponent<BulletBase>();
    ASSERT_NE(b, nullptr) << id;
    EXPECT_EQ(b->ClassName(), "Bullet" + std::to_string(id));
  }
  // The returning blades are boomerangs and the unaimed turning shot is the turning bullet.
  auto templateOf = [](int32_t id) {
    const engine::GameObject* t = engine::Resources::LoadPrefab("Game/Bullet/Bullet" + std::to_string(id));
    return t != nullptr ? t->GetComponent<BulletBase>() : nullptr;
  };
  for (int32_t id : {1020, 1043, 5016, 5017}) EXPECT_NE(dynamic_cast<const Bullet8001*>(templateOf(id)), nullptr) << id;
  EXPECT_NE(dynamic_cast<const Bullet3006*>(templateOf(5043)), nullptr);
}


// The shipped rows and templates of the beams, bars, fading lines, burning lobs, bombs and carriers the
// monsters fire, flown from the pool as in play.
TEST_F(MonsterBulletClassTest, TheShippedStandingAndLobbedBulletsFlyFromTheirTemplates) {
  RoomWithWalls();
  Dummy* owner = Registered(Entity(5002, 0, 7));
  // The goblin's beam stands for its row's second, from the left wall to the stone, narrowing at the end.
  auto* beam = dynamic_cast<Bullet1024*>(Fire(owner, 1048, -5.5f, 3, 90));
  ASSERT_NE(beam, nullptr);
  EXPECT_NEAR(beam->length, 8.0f, 0.05f);
  Frames(30);
  EXPECT_TRUE(beam->GetInit());
  EXPECT_FLOAT_EQ(beam->width, 1.0f);
  Until(beam, 40);
  EXPECT_FALSE(beam->GetInit()) << "its alive time ends it";
  // The elite's bar widens to 2 (its box 0.4 wider) in a second while it flies and turns.
  BulletBase* bar = Fire(owner, 1093, 0, -6, 0);
  ASSERT_NE(bar, nullptr);
  Frames(62);
  EXPECT_NEAR(bar->boxList.front()->size().x, 2.4f, 1e-3);
  EXPECT_NE(bar->transform()->eulerAngles().y, 0.0f);
  bar->DeInit();
  // The burning lob lands by its parabola, burns, and stops hurting before its fire goes.
  for (int32_t id : {1112, 1118}) {
    BulletBase* lob = Fire(owner, id, -3, -6, 0);
    ASSERT_NE(lob, nullptr) << id;
    lob->SetTarget(Entity(3001, -3, -2), 1);
    EXPECT_FALSE(lob->bBoxEnable) << id << ": no hits in flight";
    for (int i = 0; i < 120 && lob->bMoveEnable(); ++i) Frames(1);
    EXPECT_FALSE(lob->bMoveEnable()) << id;
    EXPECT_TRUE(lob->bBoxEnable) << id << ": burning";
    engine::Transform* fire = lob->mBulletModel ? lob->mBulletModel->transform()->Find("fire") : nullptr;
    ASSERT_NE(fire, nullptr) << id;
    EXPECT_TRUE(fire->gameObject()->activeSelf()) << id;
    Frames(165);  // 2.75 s of the 3 s fire
    EXPECT_FALSE(lob->bBoxEnable) << id;
    Until(lob, 30);
    EXPECT_FALSE(lob->GetInit()) << id;
  }
  // The fading line hurts from 0.2 s, its tint's alpha following its curve.
  BulletBase* fade = Fire(owner, 1069, 0, 0, 0);
  ASSERT_NE(fade, nullptr);
  auto* line = fade->mBulletModel->GetComponentInChildren<engine::LineRenderer>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(fade->bBoxEnable);
  Frames(13);
  EXPECT_TRUE(fade->bBoxEnable);
  Frames(35);  // 0.8 s: past the curve's full part
  EXPECT_LT(line->material()->GetColor("_TintColor").a, 0.8f);
  EXPECT_GT(line->material()->GetColor("_TintColor").a, 0.0f);
  // The cross bomb's template has the two boxes of its cross; the carrier's its warning lines.
  auto* bomb = dynamic_cast<Bullet5060*>(Fire(owner, 5060, 0, -6, 0));
  ASSERT_NE(bomb, nullptr);
  bomb->SetTarget(Entity(3001, 0, -2), 1);
  for (int i = 0; i < 120 && !bomb->bColliderUpdate; ++i) Frames(1);
  Frames(9);
  EXPECT_GT(bomb->boxList.at(0)->size().x, 3.0f);
  EXPECT_GT(bomb->boxList.at(1)->size().z, 3.0f);
  BulletBase* carrier = Fire(owner, 5091, 0, -7, 0);
  ASSERT_NE(carrier, nullptr);
  engine::Transform* lines = carrier->transform()->Find("lines");
  ASSERT_NE(lines, nullptr);
  EXPECT_FALSE(lines->gameObject()->activeSelf());
  for (int i = 0; i < 60 && carrier->CurrentDistance <= 3.6f; ++i) Frames(1);
  EXPECT_TRUE(lines->gameObject()->activeSelf());
}

TEST_F(MonsterBulletClassTest, TheLobAndTheSweepLeaveTheirShippedPieces) {
  // The lob's ground piece where it lands, standing for its row's alive time.
  BulletBase* lob = Fly("Bullet1018", kLob, 0, -6, 0);
  lob->SetTarget(Entity(3001, 0, -2), 1);
  Until(lob, 120);
  ASSERT_EQ(Flying(1019).size(), 1u);
  BulletBase* piece = Flying(1019).front();
  EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-4);
  Frames(120);
  EXPECT_TRUE(piece->GetInit());
  Until(piece, 60);
  EXPECT_FALSE(piece->GetInit());
  // The sweep's two side sweeps from its far end, each ending 0.6 s later (and its row's end delay).
  BulletBase* sweep = Fly("Bullet1042", kStraight, 0, -6, 0, nullptr, {{2, 1, 1}});
  Until(sweep, 30);
  const std::vector<BulletBase*> sides = Flying(3007);
  ASSERT_EQ(sides.size(), 2u);
  for (BulletBase* side : sides) EXPECT_NEAR(Z(side), -6.0f + 11.8f, 0.05f);
  Frames(32);
  EXPECT_EQ(Flying(3007).size(), 2u);
  Frames(24);
  EXPECT_TRUE(Flying(3007).empty());
}

// --- Pictures ---

using BulletPictureTest = ClassesTest;

TEST_F(BulletPictureTest, ABeamASweepACrossBlastAWeaveAndBurningGround) {
  RoomWithWalls();
  DrawRoom();
  Dummy* boss = Registered(Entity(5001, -4, 6));
  // The beam from the left wall to the stone.
  Row(kStraight, [](WeaponStat& r) {
    r.ModelID = "FireBeam";
    r.Speed = 0;
    r.Distance = 1000;
    r.AliveTime = 5000;
  });
  Fly("Bullet1024", kStraight, -5.5f, 3, 90, boss, {{0.4f, 1, 1}});
  // Three weaves a third of a period apart, their trails drawing the swing.
  std::vector<BulletBase*> weaves;
  for (int i = 0; i < 3; ++i) {
    weaves.push_back(Fly("Bullet5046", 5046, -4.5f + 1.2f * i, -7.5f, 0, boss));
    Frames(20);
  }
  // The bomb, lobbed to the middle.
  Row(kLob, [](WeaponStat& r) { r.DeadDelay = 2000; });
  auto* bomb = static_cast<Bullet5060*>(Fly("Bullet5060", kLob, -2, -6, 20, boss, {{1, 1, 1}, {1, 1, 1}}));
  bomb->SetTarget(Entity(3001, 0, -2), 1);
  // The fire where a lob lands.
  Row(kLob, [](WeaponStat& r) {
    r.ModelID = "FireGround";
    r.AliveTime = 5000;
  });
  BulletBase* fire = Fly("Bullet1064", kLob, 3, 7, 180, boss);
  fire->SetTarget(Entity(3001, 2.5f, 3.5f), 1);
  for (int i = 0; i < 90 && !bomb->bColliderUpdate; ++i) Frames(1);
  // The sweep, its hit box drawn where it has reached.
  Row(kStraight, [](WeaponStat& r) { r.ModelID = "Empty"; });
  BulletBase* sweep = Fly("Bullet1031", kStraight, 4, -7, 0, boss, {{2, 1, 1}});
  engine::GameObject* reach = engine::GameObject::Create("Reach", sweep->transform());
  Paint(reach, {2, 1}, engine::Color(1, 0.9f, 0.5f, 0.6f), "Hit");
  Frames(9);  // half the blast, more than half the sweep
  reach->transform()->SetLocalPosition(sweep->boxList.front()->center());
  EXPECT_TRUE(bomb->bColliderUpdate);
  EXPECT_FALSE(fire->bMoveEnable()) << "landed and burning";
  Picture("bullet_classes");
}

TEST_F(BulletPictureTest, TheShippedBeamBarFadingLineCarrierAndGroundPiece) {
  RoomWithWalls();
  DrawRoom();
  Dummy* owner = Registered(Entity(5002, 0, 7));
  Fire(owner, 1048, -5.5f, 3, 90);                  // the goblin's beam, to the stone
  BulletBase* bar = Fire(owner, 1093, -2.5f, -7, 0);  // widening as it flies
  BulletBase* carrier = Fire(owner, 5091, 2, -7.5f, 0);
  Fire(owner, 1069, -4, -1, 30);
  Fire(owner, 1019, 4, -2, 0);
  Frames(36);
  EXPECT_TRUE(bar->GetInit());
  EXPECT_TRUE(carrier->GetInit());
  Picture("bullet_shipped");
}

}  // namespace
}  // namespace weapon_test
