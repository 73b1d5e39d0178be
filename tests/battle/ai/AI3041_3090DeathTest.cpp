// The second monster family in the arena as its monsters die and its towers call (the rest are in
// AI3041_3090Test.cpp and AI3041_3090MoreTest.cpp): the death bursts, the split chains, the towers'
// waves and the picture mid-fight.
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI3041_3090TestFixture.h"

namespace {

using ai_test::DescribeList;
using ai_test::Step;
using secondfamily_test::AI3041_3090Test;

// Deaths as in a room: the monsters own their shipped behaviours, so their deaths run their kinds' hooks.
TEST_F(AI3041_3090Test, DeathsBurstAndSplitAsTheRowsSay) {
  // The columns are id, elite, child id, child count and bullets. The elite 3089 must leave three
  // 3103 and fire nothing, while 3056 fires four bullets and leaves no child; 3076 splits only as
  // an elite.
  const Death cases[] = {{3056, false, 0, 0, 4},    {3056, true, 0, 0, 4},     {3068, false, 0, 0, 6},    {3089, false, 3103, 2, 0},
                         {3089, true, 3103, 3, 0},  {3073, false, 3074, 2, 0}, {3076, false, 0, 0, 0},    {3076, true, 3006, 2, 0},
                         {3061, false, 3062, 3, 0}, {3060, false, 0, 0, 0}};
  // Has to stand before ExpectDeath spawns anything, since these monsters get their behaviours as
  // they are created.
  const ai_test::ScopedBehaviours family(RegisterAI3041_3090);
  Hero(Cell(5, 12));
  for (const Death& c : cases) ExpectDeath(c);
}

// Follows the chain to its end: one 3058 gives two 3059, each of those gives two 3060, and a 3060
// gives nothing.
TEST_F(AI3041_3090Test, TheBigOozeSplitsTwiceIntoSixAndNoMore) {
  const ai_test::ScopedBehaviours family(RegisterAI3041_3090);
  Hero(Cell(5, 12));
  std::vector<EntityBase*> children;
  // Collects the split children in order of arrival, including those of children killed later.
  maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
  auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3058", 3058, Cell(5, 3));
  ASSERT_NE(m, nullptr);
  Frames(30);
  m->ChangeHP(nullptr, -100000);
  Frames(30);
  ASSERT_EQ(children.size(), 2u);
  std::map<int32_t, int32_t> kinds;
  // Killing a child appends to this vector, so the loop uses an index and rereads the size;
  // iterators would be invalidated. Indices 0 and 1 add two children each, 2 to 5 add none, and it
  // stops at 6.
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
  // Registers the families together, because both the boss and the 3058s it leaves need a
  // behaviour.
  const ai_test::ScopedBehaviours all(RegisterAIFamilies);
  Hero(Cell(5, 12));
  std::vector<EntityBase*> children;
  maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
  auto* boss = Spawn<EntityMonsterBase>("Game/Boss/BossNode5014", 5014, Cell(5, 4));
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->GetAI(), nullptr);
  Frames(30);
  boss->ChangeHP(nullptr, -1000000);
  // No frame runs after the blow, so the split must happen within the ChangeHP call itself.
  ASSERT_EQ(children.size(), 2u);
  for (EntityBase* c : children) {
    EXPECT_EQ(c->ClassID, 3058);
    ASSERT_NE(AIOfEntity(c), nullptr);
    EXPECT_EQ(AIOfEntity(c)->ClassName(), "AI3058");
  }
  // A second to settle before the starting positions are taken, so that the movement measured is
  // the oozes' own walking.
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
  // The unit's id and count are set before the base's set-up, which builds the waves from them.
  void OnInitOnce() override {
    callid = 3107;
    callcount = 3;
    AITowerCallBase::OnInitOnce();
  }
};

TEST_F(AI3041_3090Test, TheTowersWavesShowEachUnitsPreviewASecondBeforeItAndReturnEveryPreview) {
  Hero(Cell(5, 13));
  std::vector<int32_t> units;
  // Records the frame, then hands the call on to the maker's base so that the unit still comes.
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
    // A longer list means a new preview. Previews leave at 0, 15 and 30 frames and return from 60
    // on, so a return never hides a departure.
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
      // Each unit trails its own preview by 60 frames: in a wave starting at frame 1000 they come
      // at 1060, 1075 and 1090.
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
  // Taken before the release, as the number that must not grow.
  const size_t made = units.size();
  m->gameObject()->SetActive(false);
  Drop(tower);
  // Twice the 60-frame lead, long enough for a pending unit to have shown up.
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
    // Fills two rows of three: columns 2, 5 and 8 in row 2, then the same in row 7.
    EntityMonsterBase* m = Monster(k.id, Cell(2 + (i % 3) * 3, 2 + (i / 3) * 5));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, k.color, "Effect");
    ++i;
  }
  Frames(60 * 3 + 20);
  EXPECT_TRUE(battle_test::SaveArenaPicture("AI3041_3090Fight.png"));
}

}  // namespace
