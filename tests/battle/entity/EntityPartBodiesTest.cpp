// The entity root's part bodies, rings and followers; the life-drain beam and its picture; buffs on a
// monster's death and the super skills' ids.
#include <filesystem>

#include "tests/battle/entity/EntitySkillsTestFixture.h"

namespace {

using entity_skills_test::EntitySkillsTest;

// --- Part bodies, rings, followers ---

// The battle's asset store with one part-body template of our own.
class PartBodyStore : public ResourceManager::IAssetStore {
 public:
  // Keeps a plain pointer and does not own the template, which has to live as long as the store is
  // in use.
  explicit PartBodyStore(const engine::GameObject* body) : body_(body) {}
  const engine::GameObject* LoadPrefab(const std::string& path) override {
    // Any part body id gets the same template, so the ids 1801 and 1802 differ in their counts but
    // not in their model. Other paths still load the shipped assets.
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
  // The template is a live object in the scene; switched off, it does not act as an entity of its
  // own.
  tmpl->SetActive(false);
  PartBodyStore store(tmpl);
  ResourceManager::SetAssetStore(&store);
  EntityBase* owner = Make(11, {});
  std::vector<EntityBase*> bodies;
  for (int i = 0; i < 10; ++i) {
    // Ten of kind 1801 may live at once, so each of these must succeed and the next request
    // returns null.
    bodies.push_back(owner->CreatePartBody(1801, {1, 0, 2}, 3.0f));
    EXPECT_NE(bodies.back(), nullptr) << i;
    EXPECT_NE(bodies.back(), owner);
  }
  EXPECT_EQ(owner->CreatePartBody(1801, {}, 0), nullptr) << "the eleventh";
  EXPECT_NE(owner->CreatePartBody(1802, {}, 0), nullptr) << "another kind counts on its own";
  ASSERT_NE(bodies[0], nullptr);
  bodies[0]->Event_DeInit.Invoke();
  // The count goes from 10 to 9 and not to 8. Counting the second call would open a place that is
  // not free and let the cap be passed.
  bodies[0]->Event_DeInit.Invoke();  // a removal heard twice still counts one
  EXPECT_EQ(owner->GetPartBodyData(1801)->alivecount, 9);
  EntityBase* next = owner->CreatePartBody(1801, {1, 0, 2}, 0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->transform()->parent(), GameNode::m_Battle());
  EXPECT_EQ(owner->CreatePartBody(4242, {}, 0), nullptr) << "an id without a cap";
  // The store is a local of this test, so the manager must let go of it before the function ends.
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
  // Asks the owner for the place each time, as it changes with the ticks; the follower's own
  // transform is not read.
  auto offset = [&](int i) { return owner->GetRotateFollowPosition(followers[static_cast<size_t>(i)]) - owner->position(); };
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(offset(i).magnitude(), 3.0f, 1e-4f);
  // Three followers share the circle at 360 / 3 = 120 degrees. Angles are measured from the z
  // axis, so x is the sine: 3 x sin 120 = 2.598.
  EXPECT_NEAR(offset(1).x, 3.0f * std::sin(120.0f * 3.14159265f / 180.0f), 1e-3f);
  Frames(10);
  const float turned = std::atan2(offset(0).x, offset(0).z) * 180.0f / 3.14159265f;
  // 10 ticks x 3 degrees = 30, starting from 0 for the first follower.
  EXPECT_NEAR(turned, 30.0f, 1e-2f);
  owner->StopRotates();
  Frames(10);
  // Stopping freezes the angle but leaves the place readable, so it must still match the one from
  // before the stop.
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
    // The ring looks for children named "0" and "1" and puts them 3.5 units out on opposite sides.
    engine::GameObject::Create("0", o->transform());
    engine::GameObject::Create("1", o->transform());
    e->AddNewRotateAttribute(o);
    balls.push_back(o);
  }
  ASSERT_NE(e->mRotateAttribute, nullptr);
  EXPECT_EQ(e->mRotateAttribute->name, "RotateAttribute");
  EXPECT_FLOAT_EQ(e->mRotateAttribute->rotate, -5.0f);
  // Each member carries a ball on both sides, so two members need just 90 degrees between them for
  // four evenly spaced balls.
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
  // Kept in a variable so that the object can still be checked after the beam has ended and gone
  // back to the pool.
  engine::GameObject* line = ctrl->gameObject();
  EXPECT_NEAR(LineTexture::Repeats(ctrl->line.get()), 2.0f, 1e-4f) << "a 6-unit beam repeats its texture twice";
  Frames(1);
  EXPECT_TRUE(line->activeSelf());
  // HP is set directly, without a hit or a death command, so the beam has to notice the death
  // itself during the next frame.
  target->m_EntityData->CurrentHP = 0;
  Frames(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(line->activeSelf());
  EXPECT_EQ(release->Effect()->IdleCount("Effect/Attributes/LifeLine"), 1);
  // Stopped from outside the holder's callback never runs.
  target->m_EntityData->CurrentHP = 100;
  // The target has HP again, so this beam does not end by a death and Stop() is what ends it.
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
  // The tag makes this the main camera that the engine looks up.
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
  // The picture is not compared with anything: the test asks that it can be saved, and the path is
  // printed for someone to open it.
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-life-line.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "life line picture: " << path << "\n";
}

// --- Buffs on a monster's death, super skills ---

TEST_F(EntitySkillsTest, AMonsterDyingWithAFrozenBuffLosesItsSlowAndTintAtOnce) {
  EntityBase* e = Build(3001, {});
  ASSERT_NE(e->m_Body, nullptr);
  BodyMask* body = e->m_Body;
  // Returns -1 when the body has no ice entry at all, so that a tint removed again, with a count
  // of 0, can be told from one never added.
  auto ice = [body] {
    for (const auto& [kind, data] : body->ElementColor)
      if (kind == EElementType::eIce) return data.count;
    return -1;
  };
  const int64_t speed = e->m_EntityData->attribute.MoveSpeed.ValuePercent();
  // The buff's 30 is in whole percents and the attribute counts in hundredths, hence the drop of
  // 3000.
  BattleLogic::SendBuff(e, 1002, {});  // Att_Ice, "MoveSpeed% - 30"
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), speed - 3000);
  EXPECT_EQ(ice(), 1);
  // No frame runs between this blow and the checks, so the slow and the tint must be gone by the
  // time the call returns.
  BattleLogic::SendHit_Skill(e, -100000);
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), speed);
  EXPECT_EQ(ice(), 0);
}

TEST_F(EntitySkillsTest, TheChickenTakesTheCarriersBodyAndGivesItBack) {
  EntityBase* e = Build(3001, {});
  // Remembered here because m_Body points to the chicken while the buff lasts. The own body is
  // switched off, not destroyed, so the same object can return.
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
  // One call for the swap to the chicken and one for the swap back.
  EXPECT_EQ(changes, 2);
}

TEST_F(EntitySkillsTest, SuperSkillsReadTheirIdFromTheirName) {
  auto& registry = SuperSkillBase::Registry();
  for (int id = 1001; id <= 1010; ++id) EXPECT_TRUE(registry.Has("SuperSkill" + std::to_string(id))) << id;
  std::unique_ptr<SuperSkillBase> skill = registry.Create("SuperSkill1003");
  // The number in the name becomes SkillID. Reading it needs no entity, so null is passed.
  skill->Init(nullptr, "SuperSkill1003");
  EXPECT_EQ(skill->SkillID, 1003);
}

}  // namespace
