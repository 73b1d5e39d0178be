// A small arena headless: a monster driven by move commands into a stone wall slides along it; the hero
// model standing targets the nearest monster it has a line of fire to and plays the wind-up and the
// follow-through for the times its clips give; the frame is saved as a PNG with bodies, bars with
// divider lines and the target and foot markers.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HpSlider.h"
#include "src/core/LayerManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/entity/EntityTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

class EntityArenaTest : public entity_test::EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    camera = battle_test::PhoneCamera(engine::Vector3::zero(), 8.0f, engine::Color(0.16f, 0.2f, 0.14f, 1));
    canvas = uitest::MakeCanvas("HP");
  }

  // An entity of a table row with its shipped model, body, hit reaction, bar and controllers.
  template <typename T = entity_test::TestEntity>
  T* FromRow(int32_t id, engine::Vector3 at, const char* bar) {
    const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(id);
    T* e = Make<T>(row->TypeID, at, row->HP);
    e->m_Data = row;
    e->m_EntityData->CharID = id;
    e->m_EntityData->ExcuteAttributes("MoveSpeed", row->Speed);
    e->m_EntityData->ExcuteAttributes("RotateSpeed", row->RotateSpeed);
    e->m_EntityData->attribute.HPValue.InitValueCount(row->HP);
    engine::GameObject* model = engine::Resources::Instantiate("Game/Models/" + row->ModelID, e->transform());
    e->child = model;
    e->m_Body = model->GetComponent<BodyMask>();
    auto* capsule = e->gameObject()->template AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.45f);
    e->m_HitEdit = e->gameObject()->template AddComponent<HitEdit>();
    e->m_HitEdit->HittedWhiteCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
    e->m_HitEdit->Init(e);
    e->m_Weapon = std::make_unique<entity_test::CountingWeapon>();
    engine::GameObject* hp = engine::Resources::Instantiate(std::string("Game/UI/") + bar, canvas);
    e->m_HPSlider = hp->GetComponent<HpSlider>();
    e->m_Body->SetEntity(e);
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    e->m_AniCtrl->Init(e);
    e->m_HPSlider->Init(e);
    e->m_MoveCtrl.Init(e);
    e->m_AttackCtrl.Init(e);
    e->m_MoveCtrl.Start();
    e->m_AttackCtrl.Start();
    return e;
  }

  static engine::GameObject* Wall(const char* name, int32_t layer, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* w = engine::GameObject::Create(name);
    w->SetLayer(layer);
    w->transform()->SetPosition(at);
    w->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* r = w->AddComponent<engine::MeshRenderer>();
    r->body.shape = engine::DrawnBody::Shape::Box;
    r->body.size = {size.x, size.z};
    r->body.color = engine::Color(0.45f, 0.38f, 0.3f, 1);
    r->SetSortingLayerName("Ground");
    return w;
  }

  engine::Camera* camera = nullptr;
  engine::RectTransform* canvas = nullptr;
};

TEST_F(EntityArenaTest, AMonsterSlidesAlongAWallAndTheHeroShootsTheMonsterItCanHit) {
  Wall("Stone", LayerManager::Stone, {3, 0, 0}, {1, 1, 6});
  Wall("Pillar", LayerManager::Bullet2Map, {-0.7f, 0, -1}, {1.6f, 1, 0.6f});
  auto* hero = FromRow<entity_test::TestHero>(1001, {0, 0, -3}, "HPSlider");
  engine::GameObject* foot = engine::Resources::Instantiate("Game/Player/FootDirection", hero->transform());
  ASSERT_NE(foot, nullptr);
  hero->m_MoveCtrl.Init(hero);  // finds the foot marker
  EntityBase* hidden = FromRow(3001, {-1.2f, 0, 1}, "HPSlider_Monster");  // nearer, behind the pillar
  EntityBase* open = FromRow(3002, {1.5f, 0, 3.5f}, "HPSlider_Elite");
  EntityBase* slider = FromRow(3011, {2, 0, -1.5f}, "HPSlider_Monster");  // a kind that walks
  for (EntityBase* m : {hidden, open, slider}) Registry()->Add(m);
  Frames(2);
  for (EntityBase* m : {hidden, open, slider}) m->m_Body->bVisible = true;

  // The monster walks at 45 degrees into the stone on its right: it keeps only its depth.
  JoyData d;
  d.name = "MoveJoy";
  d.action = "Run";
  d.UpdateDirectionByAngle(45);
  slider->m_AttackCtrl.SetRotate(45);
  slider->m_MoveCtrl.AIMoveStart(d);
  slider->m_MoveCtrl.AIMoving(d);
  const engine::Vector3 start = slider->position();
  for (int i = 0; i < 40; ++i) {
    slider->m_MoveCtrl.UpdateProgress(1.0f / 60.0f);
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
  // Held off the stone by the cast's radius (the collider's less 0.12).
  EXPECT_LT(slider->position().x, 3.0f - 0.5f - 0.33f + 0.01f);
  EXPECT_GT(slider->position().z - start.z, 0.8f);        // and slid along it

  // The hero stands: it picks the open monster, not the nearer one behind the pillar (the walker has
  // left the registry, to keep the choice between those two).
  Registry()->RemoveLogic(slider);
  hero->m_AttackCtrl.UpdateProgress(1.0f / 60.0f);
  EXPECT_EQ(hero->m_HatredTargetRaw(), open);
  EXPECT_TRUE(hero->mAniCtrlBase->IsCurrentState("AttackPrev"));
  int prevFrames = 0, endFrames = 0;
  for (int i = 0; i < 60 && !hero->mAniCtrlBase->IsCurrentState("Idle"); ++i) {
    (hero->mAniCtrlBase->IsCurrentState("AttackPrev") ? prevFrames : endFrames) += 1;
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
  EXPECT_NEAR(prevFrames / 60.0f, 0.30f, 2.5f / 60.0f);  // Hero_Archer's clips: 0.30 s and 0.20 s
  EXPECT_NEAR(endFrames / 60.0f, 0.20f, 2.5f / 60.0f);
  EXPECT_EQ(entity_test::Attacks(hero), 1);
  hero->m_AttackCtrl.UpdateProgress(1.0f / 60.0f);
  EXPECT_TRUE(hero->m_AttackCtrl.TargetShown());

  // A hit on the elite for the picture: the bar lags, the body flashes.
  open->m_EntityData->CurrentHP /= 2;
  open->m_HPSlider->UpdateHP();
  open->m_Body->Hitted({}, HitType::Normal);
  JoyData drag = d;
  drag.length = 60;
  hero->m_MoveCtrl.footDirection->SetActive(true);
  hero->m_MoveCtrl.footDirection->transform()->SetLocalPosition(MoveControl::FootMarkerPosition(drag));
  engine::UiTestDriver::Frames(3);
  EXPECT_TRUE(battle_test::SaveArenaPicture("EntityArena.png"));
}

}  // namespace
