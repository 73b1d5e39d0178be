// The presentation components: the lightning line between two bodies, the ground wave, the fixed
// marker and the never-pooled resources; and a frame with lightning lines between monsters, saved as
// a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/present/BattleResourceCreator.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/present/PresentTestSupport.h"

namespace {

using present_test::PresentTest;

// Adds what the line tests need to PresentTest: WithBody makes an entity with a raised body, Ends
// reads where a line really lies in the world, and ExpectNear compares two points axis by axis.
class PresentComponentsTest : public PresentTest {
 protected:
  // An entity at `at` whose body's anchor stands `height` above it.
  EntityBase* WithBody(engine::Vector3 at, float height) {
    EntityBase* e = Make(11, at);
    // The body is a child of the entity, so moving the entity later carries the anchor along
    // without touching m_Body.
    engine::GameObject* body = engine::GameObject::Create("Body", e->transform());
    body->transform()->SetLocalPosition({0, height, 0});
    e->m_Body = body->AddComponent<BodyMask>();
    return e;
  }
  // The world ends of the line's core: its local z runs from -0.5 to 0.5.
  static std::pair<engine::Vector3, engine::Vector3> Ends(ThunderLineCtrl* line) {
    // Sending both ends through TransformPoint applies the position, rotation and scale of the
    // whole hierarchy, so a wrong value in any of them shows up as a misplaced end.
    engine::Transform* core = line->transform()->Find("line/core");
    return {core->TransformPoint({0, 0, -0.5f}), core->TransformPoint({0, 0, 0.5f})};
  }
  static void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
};

TEST_F(PresentComponentsTest, TheLightningLineSpansTheTwoBodiesInThreeDimensions) {
  // Each length is the distance between the raised anchors, not between the entities' own
  // positions. In the second case the offsets are 3, 5 and 4, so the length is the root of 9 + 25
  // + 16 = 50.
  struct Case {
    const char* name;
    engine::Vector3 from, to;
    float fromHeight, toHeight;
    float length;
  } cases[] = {
      {"same height: the ground distance", {0, 0, 0}, {3, 0, 4}, 1, 1, 5},
      {"a height difference lengthens it", {0, 0, 0}, {3, 0, 4}, 0, 5, std::sqrt(50.0f)},
      {"straight down the room", {1, 0, 6}, {1, 0, -2}, 0.5f, 0.5f, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityBase* a = WithBody(c.from, c.fromHeight);
    EntityBase* b = WithBody(c.to, c.toHeight);
    engine::GameObject* effect = BattleLogic::EffectGet("Effect/Attributes/ThunderLine");
    ASSERT_NE(effect, nullptr);
    ThunderLineCtrl* line = effect->GetComponent<ThunderLineCtrl>();
    line->UpdateEntity(a, b);
    // The child is stretched along its y axis and pushed half the length forward, so that it
    // reaches from the first body to the second. For a length of 5 its scale is 5 and its offset
    // 2.5.
    EXPECT_NEAR(line->child->localScale().y, c.length, 1e-3f);
    EXPECT_NEAR(line->child->localPosition().z, c.length * 0.5f, 1e-3f);
    const engine::Vector3 from = c.from + engine::Vector3(0, c.fromHeight, 0);
    const engine::Vector3 to = c.to + engine::Vector3(0, c.toHeight, 0);
    ExpectNear(Ends(line).first, from);
    ExpectNear(Ends(line).second, to);
    EXPECT_EQ(line->meshes.size(), 2u);
    for (const auto& mesh : line->meshes) EXPECT_EQ(mesh->sortingLayerName(), "BulletEffect");

    // It follows every frame, also while paused.
    GameLogic::SetPause(true);
    // Only the target moves, by one unit in x, so the far end must shift by the same amount
    // although the game is paused.
    b->transform()->SetPosition(c.to + engine::Vector3(1, 0, 0));
    Step(1);
    ExpectNear(Ends(line).second, to + engine::Vector3(1, 0, 0));
    GameLogic::SetPause(false);
    // A target removed leaves the line where it was last placed.
    engine::Object::Destroy(b->gameObject());
    Step(1);  // gone at the end of the frame
    // The resting ends are read after the frame in which the target vanished. The source then
    // moves 3 units in z, and neither end may follow it.
    const auto before = Ends(line);
    a->transform()->SetPosition(c.from + engine::Vector3(0, 0, 3));
    Step(1);
    ExpectNear(Ends(line).first, before.first);
    ExpectNear(Ends(line).second, before.second);
    engine::Object::Destroy(a->gameObject());
    BattleLogic::EffectCache(effect);
  }
}

TEST_F(PresentComponentsTest, TheWaveGrowsToScaleTenInTwoSecondsOfBattleTimeAndGoes) {
  engine::GameObject* wave = engine::GameObject::Create("Wave");
  engine::GameObject* plane = engine::GameObject::Create("Plane", wave->transform());
  // The test later asks whether the component still exists, so it holds a Ref, which turns false
  // once the component is destroyed; a plain pointer could not tell.
  engine::Ref<WaveControl> control = wave->AddComponent<WaveControl>();
  // Sixty frames are 1 s, half of the growth, so x has reached about 5 while y keeps its 1.
  Step(60);
  EXPECT_NEAR(plane->transform()->localScale().x, 5.0f, 0.1f);
  EXPECT_FLOAT_EQ(plane->transform()->localScale().y, 1.0f);
  GameLogic::SetPause(true);
  // If paused frames counted, these 30 would add 0.5 s to currenttime, far outside the tolerance
  // of 0.02.
  Step(30);
  EXPECT_NEAR(control->currenttime, 1.0f, 0.02f);
  GameLogic::SetPause(false);
  // With the first 60 this makes 119 running frames, about 1.98 s: the wave still exists and its
  // scale is near 9.92. Two more frames take it past 2 s.
  Step(59);
  ASSERT_TRUE(control);
  EXPECT_NEAR(plane->transform()->localScale().z, 10.0f, 0.1f);
  Step(2);
  EXPECT_FALSE(control);  // destroyed once 2 s have passed
}

TEST_F(PresentComponentsTest, TheFixedMarkerKeepsItsWorldRotation) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* marker = engine::GameObject::Create("Marker", holder->transform());
  // The child has to exist before the component is added, because the component's child is read
  // straight afterwards, with no frame in between.
  engine::GameObject::Create("child", marker->transform());
  TargetRedCtrl* ctrl = marker->AddComponent<TargetRedCtrl>();
  EXPECT_EQ(ctrl->child->name(), "child");
  for (float yaw : {90.0f, 200.0f, 315.0f}) {
    holder->transform()->SetEulerAngles({0, yaw, 0});
    Step(1);
    const engine::Vector3 e = marker->transform()->eulerAngles();
    // The fold into 0 to 360 makes a yaw reported as 360 count as 0. The forward check below does
    // not depend on how the angles are written.
    EXPECT_NEAR(std::fmod(e.y + 360.0f, 360.0f), 0.0f, 1e-3f) << yaw;
    EXPECT_NEAR(marker->transform()->forward().z, 1.0f, 1e-4f);
  }
}

TEST_F(PresentComponentsTest, NeverPooledResourcesComeFreshUnderTheirParent) {
  engine::GameObject* parent = engine::GameObject::Create("Monster");
  parent->transform()->SetPosition({2, 3, 4});
  Entity3097BaseCtrl* base = BattleResourceCreator::Instance().Get3097Base(parent->transform());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->transform()->parent(), parent->transform());
  EXPECT_EQ(base->transform()->position(), engine::Vector3(2, 0, 4));  // on the ground
  EXPECT_TRUE(base->mesh);
  base->SetTexture("3097_none");  // a missing texture leaves the material as it is
  Entity3097BaseCtrl* second = BattleResourceCreator::Instance().Get3097Base(parent->transform());
  // A second request for the same parent must make another object, not hand out the one already
  // there.
  EXPECT_NE(second, base);
  BattleResourceCreator& creator = BattleResourceCreator::Instance();
  for (engine::GameObject* o : {creator.GetFootCircle(parent->transform()), creator.GetHead_Pet(parent->transform()),
                                creator.GetFoodEquipEffect_Equip(parent->transform()),
                                creator.GetFoodEquipEffect_EquipExp(parent->transform())}) {
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->transform()->parent(), parent->transform());
    // Unlike the base, which drops to height 0, these sit exactly at the parent's origin, here at
    // height 3.
    EXPECT_EQ(o->transform()->localPosition(), engine::Vector3());
  }
  EXPECT_EQ(creator.Get("Game/None", nullptr), nullptr);
}

TEST_F(PresentComponentsTest, AFrameWithLightningBetweenMonsters) {
  GameLogic::SetInGame(true);
  camera->ResetCameraSize();
  // Builds a monster from its shipped table row: the row gives the type, the health and the model
  // to hang under the entity. The model must carry a BodyMask, since m_Body is used at once.
  auto monster = [&](int32_t id, engine::Vector3 at) {
    const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(id);
    EntityBase* e = Make(row->TypeID, at, row->HP);
    engine::GameObject* model = engine::Resources::Instantiate("Game/Models/" + row->ModelID, e->transform());
    e->child = model;
    e->m_Body = model->GetComponent<BodyMask>();
    e->m_Body->SetEntity(e);
    return e;
  };
  EntityBase* a = monster(3001, {-2.5f, 0, 2.5f});
  EntityBase* b = monster(3002, {1.5f, 0, 0.5f});
  EntityBase* c = monster(3001, {-0.5f, 0, -3.0f});
  Step(2);
  for (EntityBase* e : {a, b, c}) e->m_Body->bVisible = true;
  // The two lines share monster b, so the picture shows a chain from a over b to c.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}}) {
    engine::GameObject* effect = BattleLogic::EffectGet("Effect/Attributes/ThunderLine");
    effect->GetComponent<ThunderLineCtrl>()->UpdateEntity(from, to);
  }
  Step(2);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/ThunderLine.png";
  // Only the saving is checked. No pixels are compared, so the picture itself has to be judged by
  // eye.
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "lightning picture: " << png << "\n";
  GameLogic::SetInGame(false);
}

}  // namespace
