// Curves following the tree: late setters, clips swapped mid-sample and held poses set again. Bound
// paths, names told apart, broken data and a quiet state are in AnimatorTestPaths.cpp.
#include "tests/engine/anim/AnimatorTestEnv.h"

namespace {

using namespace animator_test;

// A player keeps what it looked up for its clip between frames; what it drives must still follow the
// tree, the properties registered since, and game code run by a setter that samples another clip.
TEST_F(AnimatorTest, CurvesFollowTheTreeLateSettersAndClipsSwappedMidSample) {
  auto curve = [](std::string path, std::string property, float value) {
    return ClipCurve{std::move(path), std::move(property), AnimationCurve::Constant(0.0f, 1.0f, value)};
  };
  GameObject* go = GameObject::Create("Model");
  auto* player = go->AddComponent<Animation>();
  GameObject* arm = GameObject::Create("Arm", go->transform());

  auto pose = std::make_shared<AnimationClip>("Pose", 1.0f, WrapMode::Loop);
  pose->AddCurve(curve("Arm", "localScale.x", 2.0f));
  pose->AddCurve(curve("", "test.late", 7.0f));
  pose->AddCurve(curve("", "test.swap", 1.0f));
  pose->AddCurve(curve("", "localScale.y", 4.0f));
  auto other = std::make_shared<AnimationClip>("Other", 1.0f, WrapMode::Loop);
  other->AddCurve(curve("", "localScale.y", 5.0f));
  other->AddCurve(curve("", "localPosition.z", 3.0f));
  other->AddCurve(curve("", "localScale.z", 6.0f));
  other->AddCurve(curve("", "localPosition.x", 9.0f));
  player->AddClip(pose);
  player->AddClip(other);

  std::vector<float> late;
  bool swapped = false;
  AnimationBindings::Register("test.swap", [&](GameObject*, float) {
    if (swapped) return;
    swapped = true;
    player->Play("Other");
  });
  player->Play("Pose");
  // The rest of Pose's curves after the swap are its own, applied over what Other set.
  EXPECT_EQ(go->transform()->localScale().y, 4.0f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(9.0f, 0.0f, 3.0f));
  EXPECT_EQ(arm->transform()->localScale().x, 2.0f);

  player->Play("Pose");
  AnimationBindings::Register("test.late", [&](GameObject*, float v) { late.push_back(v); });
  Object::DestroyImmediate(arm);
  GameObject* fresh = GameObject::Create("Arm", go->transform());
  FrameLoop::Step(0.1f);
  EXPECT_EQ(late, (std::vector<float>{7.0f}));
  EXPECT_EQ(fresh->transform()->localScale().x, 2.0f);

  // A child of the path's name put first takes the curve, and the next one does once the first is renamed.
  GameObject* first = GameObject::Create("Arm", go->transform());
  first->transform()->SetAsFirstSibling();
  FrameLoop::Step(0.1f);
  EXPECT_EQ(first->transform()->localScale().x, 2.0f);
  first->SetName("Leg");
  first->transform()->SetLocalScale(Vector3::one());
  fresh->transform()->SetLocalScale(Vector3::one());
  FrameLoop::Step(0.1f);
  EXPECT_EQ(fresh->transform()->localScale().x, 2.0f);
  EXPECT_EQ(first->transform()->localScale().x, 1.0f);

  // A setter that takes the playing clip away from its player and plays another: nothing else holds the
  // clip then, and its remaining curves still apply.
  {
    auto gone = std::make_shared<AnimationClip>("Gone", 1.0f, WrapMode::Loop);
    gone->AddCurve(curve("", "test.drop", 1.0f));
    gone->AddCurve(curve("Arm", "localPosition.y", 8.0f));
    player->AddClip(std::move(gone));
  }
  AnimationBindings::Register("test.drop", [&](GameObject*, float) {
    player->RemoveClip("Gone");
    player->Play("Other");
  });
  player->Play("Gone");
  EXPECT_EQ(player->GetClip("Gone"), nullptr);
  EXPECT_TRUE(player->IsPlaying("Other"));
  EXPECT_EQ(fresh->transform()->localPosition().y, 8.0f);
}

// A clip that holds its last pose is not set again while nothing else touched what it set; whatever
// another writer changes in between, the next frame puts back, on the clip player and the animator alike.
TEST_F(AnimatorTest, AHeldPoseIsSetAgainOnceAnotherWriterChangedIt) {
  GameObject* model = GameObject::Create("Model");
  GameObject* arm = GameObject::Create("Arm", model->transform());
  auto hold = std::make_shared<AnimationClip>("Hold", 0.2f, WrapMode::ClampForever);
  hold->AddCurve({"", "localScale.x", AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 3.0f)});
  hold->AddCurve({"Arm", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, -10.0f)});
  hold->AddCurve({"Arm", "localPosition.z", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 2.0f)});
  auto* player = model->AddComponent<Animation>();
  player->AddClip(hold);
  player->Play("Hold");
  // A state whose clip played once stays at its end.
  GameObject* goods = GameObject::Create("Goods");
  auto* animator = goods->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"({"name": "Show", "clips": {"Show": "Game/Animator/Clips/equip_show"},
      "layers": [{"default": "Show", "states": [{"name": "Show", "clip": "Show"}], "transitions": []}]})", "Show"));
  for (int i = 0; i < 30; ++i) FrameLoop::Step(1.0f / 60.0f);

  struct Pose {
    Vector3 scale, armPosition, armEuler, goodsScale;
    Quaternion armRotation;
  };
  auto now = [&] {
    return Pose{model->transform()->localScale(), arm->transform()->localPosition(), arm->transform()->localEulerAngles(),
                goods->transform()->localScale(), arm->transform()->localRotation()};
  };
  auto bits = [](const Pose& p) {
    return std::vector<float>{p.scale.x, p.scale.y, p.scale.z, p.armPosition.x, p.armPosition.y, p.armPosition.z,
                              p.armEuler.x, p.armEuler.y, p.armEuler.z, p.goodsScale.x, p.goodsScale.y, p.goodsScale.z,
                              p.armRotation.x, p.armRotation.y, p.armRotation.z, p.armRotation.w};
  };
  const Pose held = now();
  EXPECT_FLOAT_EQ(held.scale.x, 3.0f);
  EXPECT_FLOAT_EQ(held.armEuler.y, 350.0f);
  EXPECT_FLOAT_EQ(held.armPosition.z, 2.0f);
  EXPECT_FLOAT_EQ(held.goodsScale.x, 1.2f);
  EXPECT_FLOAT_EQ(held.goodsScale.z, 1.2f);

  struct Writer {
    const char* name;
    std::function<void()> write;
  };
  const std::vector<Writer> writers = {
      {"scale of the root", [&] { model->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f)); }},
      {"turn of the child", [&] { arm->transform()->SetLocalRotation(Quaternion::identity()); }},
      {"Euler angles of the child", [&] { arm->transform()->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f)); }},
      {"place of the child", [&] { arm->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f)); }},
      {"scale under the animator", [&] { goods->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f)); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    w.write();
    EXPECT_NE(bits(now()), bits(held));
    FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(bits(now()), bits(held));
    FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(bits(now()), bits(held));
  }
  // A child that takes the path's place takes the held pose too.
  Object::DestroyImmediate(arm);
  arm = GameObject::Create("Arm", model->transform());
  FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(bits(now()), bits(held));
}

}  // namespace
