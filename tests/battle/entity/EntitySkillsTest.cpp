// The entity root's skills, debuffs and effects at anchors; the battle's map-effect pool.
// EntityPartBodiesTest.cpp has the part bodies, rings, followers, the life-drain beam and its picture.
#include "tests/battle/entity/EntitySkillsTestFixture.h"

namespace {

using entity_skills_test::EntitySkillsTest;
using entity_skills_test::kFx;

// --- Map-effect pool ---

TEST_F(EntitySkillsTest, SixteenReturnsOfOnePathKeepFifteenIdleAndDestroyTheSixteenth) {
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 16; ++i) taken.push_back(Pool()->Get(kFx));
  EXPECT_EQ(std::set<engine::GameObject*>(taken.begin(), taken.end()).size(), 16u);
  EXPECT_EQ(taken[0]->name(), kFx);
  EXPECT_EQ(Pool()->UseCount(kFx), 16);
  for (engine::GameObject* o : taken) Pool()->Cache(o);
  EXPECT_EQ(Pool()->IdleCount(kFx), 15);
  EXPECT_EQ(Pool()->UseCount(kFx), 0);
  EXPECT_TRUE(taken[15]->destroyPending());
  EXPECT_FALSE(taken[0]->activeSelf());
  EXPECT_EQ(Pool()->Get(kFx), taken[0]) << "idle copies are reused first";
  // A path without a template answers none and makes none.
  EXPECT_EQ(Pool()->Get("Effect/NoSuchEffect"), nullptr);
  EXPECT_EQ(Pool()->GetClone("Effect/NoSuchEffect"), nullptr);
}

// A burst of more effects than the cap (a volley's hit sparks): returns while more of the path are in
// play wait for the next takes instead of being destroyed and built again; the room change trims the
// idle ones back to the cap.
TEST_F(EntitySkillsTest, ReturnsWhileMoreThanTheCapAreInPlayAreReusedAndTheRoomTrimsThem) {
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 40; ++i) taken.push_back(Pool()->Get(kFx));
  for (int i = 0; i < 20; ++i) Pool()->Cache(taken[static_cast<size_t>(i)]);
  EXPECT_EQ(Pool()->IdleCount(kFx), 20);
  EXPECT_EQ(Pool()->UseCount(kFx), 20);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(taken[static_cast<size_t>(i)]->destroyPending()) << i;
  std::set<engine::GameObject*> again;
  for (int i = 0; i < 20; ++i) again.insert(Pool()->Get(kFx));
  EXPECT_EQ(again, std::set<engine::GameObject*>(taken.begin(), taken.begin() + 20));
  for (int i = 0; i < 10; ++i) Pool()->Cache(taken[static_cast<size_t>(i)]);
  Pool()->Clear();  // the room change
  EXPECT_EQ(Pool()->IdleCount(kFx), Pool()->perCount);
  EXPECT_EQ(Pool()->UseCount(kFx), 0);
  // The ten returned first are kept, the surplus went.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(taken[static_cast<size_t>(i)]->destroyPending()) << i;
  int gone = 0;
  for (engine::GameObject* o : taken) gone += o->destroyPending() ? 1 : 0;
  EXPECT_EQ(gone, 40 - Pool()->perCount);
  // A late second return of an idle object queues nothing twice.
  Pool()->Cache(taken[0]);
  EXPECT_EQ(Pool()->IdleCount(kFx), Pool()->perCount);
}

// Every hit asks for the entity's hit effect: a path without a template asks the store once a battle.
TEST_F(EntitySkillsTest, APathWithoutATemplateAsksTheStoreOnceABattle) {
  struct CountingStore : ResourceManager::IAssetStore {
    int prefabAsks = 0;
    const engine::GameObject* LoadPrefab(const std::string&) override {
      ++prefabAsks;
      return nullptr;
    }
    std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
    std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string&) override { return nullptr; }
    void UnloadUnusedAssets() override {}
  } store;
  ResourceManager::SetAssetStore(&store);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pool()->Get("Effect/NoSuchEffect"), nullptr);
  EXPECT_EQ(Pool()->GetClone("Effect/NoSuchEffect"), nullptr);
  EXPECT_EQ(store.prefabAsks, 1);
  Pool()->Release();  // the battle's end: the next battle asks again
  EXPECT_EQ(Pool()->Get("Effect/NoSuchEffect"), nullptr);
  EXPECT_EQ(store.prefabAsks, 2);
  ResourceManager::SetAssetStore(nullptr);
}

TEST_F(EntitySkillsTest, ARoomChangeReturnsEveryObjectOnceAndALateReturnQueuesNothingTwice) {
  engine::GameObject* a = Pool()->Get(kFx);
  engine::GameObject* b = Pool()->Get(kFx);
  GameLogic::Release()->MapEffect()->Clear();  // the room change
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(Pool()->UseCount(kFx), 0) << "returned objects leave the in-use list";
  EXPECT_EQ(Pool()->IdleCount(kFx), 2);
  // The holder of a gives it back late, by the pool and by the game's shortcut: still one entry each.
  Pool()->Cache(a);
  BattleLogic::EffectCache(a);
  EXPECT_EQ(Pool()->IdleCount(kFx), 2);
  EXPECT_EQ(release->Effect()->IdleCount(kFx), 0) << "a map effect never joins the effect pool";
  // Three takes: the two idle ones, then a new one; nothing handed out twice.
  std::set<engine::GameObject*> out{Pool()->Get(kFx), Pool()->Get(kFx), Pool()->Get(kFx)};
  EXPECT_EQ(out.size(), 3u);
  EXPECT_TRUE(out.count(a) && out.count(b));
  GameLogic::Release()->MapEffect()->Release();
  EXPECT_TRUE(a->destroyPending());
  EXPECT_EQ(Pool()->IdleCount(kFx), 0);
  EXPECT_EQ(Pool()->UseCount(kFx), 0);
}

// The in-use objects go back at a room change in the order they were handed out, after those returned
// already; one destroyed while in use is neither counted nor returned.
TEST_F(EntitySkillsTest, ARoomChangeReturnsObjectsInTheOrderTheyWereHandedOut) {
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 12; ++i) taken.push_back(Pool()->Get(kFx));
  engine::Object::DestroyImmediate(taken[3]);
  EXPECT_EQ(Pool()->UseCount(kFx), 11);
  Pool()->Cache(taken[5]);
  EXPECT_FALSE(Pool()->IsInUse(taken[5]));
  EXPECT_TRUE(Pool()->IsInUse(taken[6]));
  GameLogic::Release()->MapEffect()->Clear();
  std::vector<engine::GameObject*> expected{taken[5]};
  for (int i : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11}) expected.push_back(taken[i]);
  std::vector<engine::GameObject*> again;
  for (size_t i = 0; i < expected.size(); ++i) again.push_back(Pool()->Get(kFx));
  EXPECT_EQ(again, expected);
}

// --- Skills ---

TEST_F(EntitySkillsTest, SkillCollectionsKeepOnePerIdOrStackAsTheirRulesSay) {
  constexpr int32_t kAttack10 = 1000001;  // "Attack% + 10"
  struct Case {
    const char* name;
    void (EntityBase::*add)(int32_t, const SkillArgs&);
    int64_t percentAfterTwo;
    size_t learnedIds;
  } cases[] = {
      {"learned", &EntityBase::AddSkill, 1000, 1},
      {"learned internal", &EntityBase::AddSkillInternal, 1000, 1},
      {"automatic", &EntityBase::AddSkillAuto, 1000, 0},
      {"attribute", &EntityBase::AddSkillAttribute, 2000, 0},
      {"stacking", &EntityBase::AddSkillOverLying, 2000, 0},
      {"pet", &EntityBase::AddSkillBaby, 2000, 0},
  };
  for (const Case& c : cases) {
    EntityBase* e = Make(11, {});
    (e->*c.add)(kAttack10, {});
    (e->*c.add)(kAttack10, {});
    EXPECT_EQ(AttackPercent(e), c.percentAfterTwo) << c.name;
    EXPECT_EQ(e->GetSkillList().size(), c.learnedIds) << c.name;
    // Only learned skills leave one by one.
    e->RemoveSkill(kAttack10);
    EXPECT_EQ(AttackPercent(e), c.learnedIds == 1 ? 0 : c.percentAfterTwo) << c.name;
    e->UnInstallAllSkills();
    EXPECT_EQ(AttackPercent(e), 0) << c.name;
  }
  EntityBase* e = Make(11, {});
  e->AddSkill(4242);  // no SkillBattle row: nothing
  e->AddSkillOverLying(4242);
  EXPECT_TRUE(e->GetSkillList().empty());
  EXPECT_TRUE(e->skillsOverlyingList.empty());
  e->AddSkillTest(kAttack10);
  EXPECT_EQ(e->GetSkillList(), std::vector<int32_t>{kAttack10});
  EXPECT_EQ(AttackPercent(e), 1000);
}

TEST_F(EntitySkillsTest, TheHeroRecordsEveryLearningCallAndTheResumeReplayRecordsNone) {
  LocalSave* save = LocalSave::Instance();
  save->BattleIn_Init();
  ASSERT_NE(save->BattleIn(), nullptr);
  EntityHero* hero = Make<entity_test::TestHero>(1, {});
  hero->AddSkill(1000001);
  hero->AddSkill(1000001);
  hero->BattleInInitSkill(1000002);
  EXPECT_EQ(save->BattleIn()->skillids, (std::vector<int32_t>{1000001, 1000001}));
  EXPECT_EQ(hero->GetSkillList(), (std::vector<int32_t>{1000001, 1000002}));
  // A monster's learning is not the run's.
  Make(11, {})->AddSkill(1000003);
  EXPECT_EQ(save->BattleIn()->skillids.size(), 2u);
}

TEST_F(EntitySkillsTest, ASkillsDebuffsReachTheShotsListAndLeaveWithIt) {
  constexpr int32_t kDebuffSkill = 1000006;  // debuff 1001
  EntityBase* e = Make(11, {});
  std::shared_ptr<std::vector<int32_t>> shots = e->DebuffList;
  e->AddSkillOverLying(kDebuffSkill);
  e->AddSkillOverLying(kDebuffSkill);
  EXPECT_EQ(*shots, (std::vector<int32_t>{1001, 1001}));
  e->UnInstallAllSkills();
  EXPECT_TRUE(shots->empty());
  EXPECT_EQ(&e->GetDebuffList(), shots.get());
}

// --- Effects at anchors ---

TEST_F(EntitySkillsTest, AnEffectOnAnchorEightStaysWhereItStartedOneOnAnchorTwoFollows) {
  EntityBase* e = Build(3001, {1, 0, 1});
  ASSERT_NE(e->m_Body, nullptr);
  engine::Transform* mask = e->GetKetNode(2);
  ASSERT_NE(mask, nullptr);
  engine::GameObject* follows = e->PlayEffectAt(kFx, 2, {}, engine::Quaternion::identity());
  engine::GameObject* stays = e->PlayEffectAt(kFx, 8, {}, engine::Quaternion::identity());
  engine::GameObject* loose = e->PlayEffectAt(kFx, 0, {5, 0, 5}, engine::Quaternion::identity());
  const engine::Vector3 start = mask->position();
  e->transform()->SetPosition({4, 0, -2});
  EXPECT_NEAR((follows->transform()->position() - mask->position()).magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR((stays->transform()->position() - start).magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(stays->transform()->parent(), GameNode::m_PoolParent());
  EXPECT_NEAR(loose->transform()->position().x, 5.0f, 1e-4f);
  // Fire points: the root, the foot, the left bullet anchor.
  EXPECT_EQ(e->GetBulletCreateNode(2), e->transform());
  EXPECT_EQ(e->GetBulletCreateNode(1), e->m_Body->FootMask.get());
  EXPECT_EQ(e->GetBulletCreateNode(5), e->m_Body->LeftBullet.get());
  EXPECT_EQ(e->GetKetNode(9), e->transform());
  EXPECT_EQ(e->GetKetNode(0), nullptr);
  // An unknown Fx id is reported and plays nothing.
  engine::LogCapture log;
  EXPECT_EQ(e->PlayEffect(987654), nullptr);
  EXPECT_NE(log.Text().find("PlayEffect[987654] is null."), std::string::npos);
}

}  // namespace
