// The entity root's skills, debuffs, effects at anchors, part bodies, rings and followers; the battle's
// map-effect pool; the life-drain beam and its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/SkillBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/core/ResourceManager.h"
#include "src/save/LocalSave_BattleIn.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

constexpr const char* kFx = "Effect/Map/RoomWarning";  // a shipped map effect

class EntitySkillsTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    Registries::Game().Fill({RegisterEntity, RegisterSkill});
  }
  void TearDown() override {
    ResourceManager::SetAssetStore(nullptr);
    EntityTest::TearDown();
  }
  MapEffectManager* Pool() { return release->MapEffect(); }
  static int64_t AttackPercent(EntityBase* e) { return e->m_EntityData->attribute.AttackValue.ValuePercent(); }
};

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

// --- Part bodies, rings, followers ---

// The battle's asset store with one part-body template of our own.
class PartBodyStore : public ResourceManager::IAssetStore {
 public:
  explicit PartBodyStore(const engine::GameObject* body) : body_(body) {}
  const engine::GameObject* LoadPrefab(const std::string& path) override {
    if (path.rfind("Game/PartBody/", 0) == 0) return body_;
    return engine::Resources::LoadPrefab(path);
  }
  std::optional<std::string> LoadText(const std::string& path) override { return engine::Resources::LoadText(path); }
  std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string&) override { return nullptr; }
  void UnloadUnusedAssets() override {}

 private:
  const engine::GameObject* body_;
};

TEST_F(EntitySkillsTest, ElevenLivePartBodiesOfOneKindAreOneTooMany) {
  engine::GameObject* tmpl = engine::GameObject::Create("PartBodyTemplate");
  tmpl->AddComponent<entity_test::TestEntity>();
  tmpl->SetActive(false);
  PartBodyStore store(tmpl);
  ResourceManager::SetAssetStore(&store);
  EntityBase* owner = Make(11, {});
  std::vector<EntityBase*> bodies;
  for (int i = 0; i < 10; ++i) {
    bodies.push_back(owner->CreatePartBody(1801, {1, 0, 2}, 3.0f));
    EXPECT_NE(bodies.back(), nullptr) << i;
    EXPECT_NE(bodies.back(), owner);
  }
  EXPECT_EQ(owner->CreatePartBody(1801, {}, 0), nullptr) << "the eleventh";
  EXPECT_NE(owner->CreatePartBody(1802, {}, 0), nullptr) << "another kind counts on its own";
  ASSERT_NE(bodies[0], nullptr);
  bodies[0]->Event_DeInit.Invoke();
  bodies[0]->Event_DeInit.Invoke();  // a removal heard twice still counts one
  EXPECT_EQ(owner->GetPartBodyData(1801)->alivecount, 9);
  EntityBase* next = owner->CreatePartBody(1801, {1, 0, 2}, 0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->transform()->parent(), GameNode::m_Battle());
  EXPECT_EQ(owner->CreatePartBody(4242, {}, 0), nullptr) << "an id without a cap";
  ResourceManager::SetAssetStore(nullptr);
}

TEST_F(EntitySkillsTest, FollowersCircleAtThreeUnitsTurningThreeDegreesATickUntilTheTeardown) {
  EntityBase* owner = Make(11, {2, 0, 0});
  std::vector<EntityBase*> followers;
  for (int i = 0; i < 3; ++i) {
    followers.push_back(Make(11, {}));
    followers.back()->m_EntityData->CharID = 3004;
    owner->AddRotateFollow(followers.back());
  }
  auto offset = [&](int i) { return owner->GetRotateFollowPosition(followers[static_cast<size_t>(i)]) - owner->position(); };
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(offset(i).magnitude(), 3.0f, 1e-4f);
  EXPECT_NEAR(offset(1).x, 3.0f * std::sin(120.0f * 3.14159265f / 180.0f), 1e-3f);
  Frames(10);
  const float turned = std::atan2(offset(0).x, offset(0).z) * 180.0f / 3.14159265f;
  EXPECT_NEAR(turned, 30.0f, 1e-2f);
  owner->StopRotates();
  Frames(10);
  EXPECT_NEAR(std::atan2(offset(0).x, offset(0).z) * 180.0f / 3.14159265f, turned, 1e-3f);
}

TEST_F(EntitySkillsTest, RingsAreMadeOnFirstUseAndSpreadTheirMembers) {
  EntityBase* e = Make(11, {});
  engine::GameObject* stray = engine::GameObject::Create("Stray");
  e->RemoveRotateSword(stray);  // never made: nothing
  EXPECT_EQ(e->mRotateSword, nullptr);
  std::vector<engine::GameObject*> balls;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Ball");
    engine::GameObject::Create("0", o->transform());
    engine::GameObject::Create("1", o->transform());
    e->AddNewRotateAttribute(o);
    balls.push_back(o);
  }
  ASSERT_NE(e->mRotateAttribute, nullptr);
  EXPECT_EQ(e->mRotateAttribute->name, "RotateAttribute");
  EXPECT_FLOAT_EQ(e->mRotateAttribute->rotate, -5.0f);
  EXPECT_NEAR(balls[1]->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(balls[0]->transform()->Find("0")->localPosition().x, 3.5f);
  EXPECT_FLOAT_EQ(balls[0]->transform()->Find("1")->localPosition().x, -3.5f);
  e->AddNewRotateShield(engine::GameObject::Create("Shield"));
  EXPECT_FLOAT_EQ(e->mRotateShield->allangle, 360.0f);
}

// --- The life-drain beam ---

TEST_F(EntitySkillsTest, ABeamWhoseTargetDiesRunsItsEndCallbackAndGoesBackInTheSameFrame) {
  EntityBase* source = Make(11, {-3, 0, 0});
  EntityBase* target = Make(11, {3, 0, 0});
  int ended = 0;
  LifeLineCtrl* ctrl = LifeLineCtrl::Take([&] { ++ended; });
  ASSERT_NE(ctrl, nullptr);
  ctrl->UpdateEntity(source, target);
  engine::GameObject* line = ctrl->gameObject();
  EXPECT_NEAR(LineTexture::Repeats(ctrl->line.get()), 2.0f, 1e-4f) << "a 6-unit beam repeats its texture twice";
  Frames(1);
  EXPECT_TRUE(line->activeSelf());
  target->m_EntityData->CurrentHP = 0;
  Frames(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(line->activeSelf());
  EXPECT_EQ(release->Effect()->IdleCount("Effect/Attributes/LifeLine"), 1);
  // Stopped from outside the holder's callback never runs.
  target->m_EntityData->CurrentHP = 100;
  LifeLineCtrl* again = LifeLineCtrl::Take([&] { ++ended; });
  again->UpdateEntity(source, target);
  again->Stop();
  Frames(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(EntitySkillsTest, PictureOfALifeLineBetweenTwoMonsters) {
  engine::Screen::SetSize(1080, 1920);
  engine::WorldSettings::Reload();
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5.0f);
  camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
  EntityBase* left = Build(3001, {-2.5f, 0, -1});
  EntityBase* right = Build(3001, {2.5f, 0, 1.5f});
  LifeLineCtrl* line = LifeLineCtrl::Take({});
  ASSERT_NE(line, nullptr);
  line->UpdateEntity(left, right);
  Frames(3, 0.1f);
  ASSERT_TRUE(line->gameObject()->activeSelf());
  engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-life-line.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "life line picture: " << path << "\n";
}

// --- Buffs on a monster's death, super skills ---

TEST_F(EntitySkillsTest, AMonsterDyingWithAFrozenBuffLosesItsSlowAndTintAtOnce) {
  EntityBase* e = Build(3001, {});
  ASSERT_NE(e->m_Body, nullptr);
  BodyMask* body = e->m_Body;
  auto ice = [body] {
    for (const auto& [kind, data] : body->ElementColor)
      if (kind == EElementType::eIce) return data.count;
    return -1;
  };
  const int64_t speed = e->m_EntityData->attribute.MoveSpeed.ValuePercent();
  BattleLogic::SendBuff(e, 1002, {});  // Att_Ice, "MoveSpeed% - 30"
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), speed - 3000);
  EXPECT_EQ(ice(), 1);
  BattleLogic::SendHit_Skill(e, -100000);
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), speed);
  EXPECT_EQ(ice(), 0);
}

TEST_F(EntitySkillsTest, TheChickenTakesTheCarriersBodyAndGivesItBack) {
  EntityBase* e = Build(3001, {});
  BodyMask* own = e->m_Body;
  ASSERT_NE(own, nullptr);
  int changes = 0;
  e->OnChangeBody.Add([&] { ++changes; });
  BattleLogic::SendBuff(e, 1101, {});
  ASSERT_NE(e->m_Body, own);
  EXPECT_NE(e->m_Body->gameObject()->name().find("chicken_model"), std::string::npos) << "the chicken's body";
  EXPECT_FALSE(own->gameObject()->activeSelf());
  BattleStruct::BuffStruct remove;
  remove.buffId = 1101;
  e->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, remove);
  EXPECT_EQ(e->m_Body, own);
  EXPECT_TRUE(own->gameObject()->activeSelf());
  EXPECT_EQ(changes, 2);
}

TEST_F(EntitySkillsTest, SuperSkillsReadTheirIdFromTheirName) {
  auto& registry = SuperSkillBase::Registry();
  for (int id = 1001; id <= 1010; ++id) EXPECT_TRUE(registry.Has("SuperSkill" + std::to_string(id))) << id;
  std::unique_ptr<SuperSkillBase> skill = registry.Create("SuperSkill1003");
  skill->Init(nullptr, "SuperSkill1003");
  EXPECT_EQ(skill->SkillID, 1003);
}

}  // namespace
