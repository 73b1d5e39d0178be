// The battle camera's conversions between world, viewport, screen and ground points on phones of two
// shapes, its height lean, and a rig's shake clip moving what it draws.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "WorldTestSupport.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct ScreenCase {
  const char* name;
  int32_t width, height;
  int32_t designWidth, designHeight;
};

class CameraTest : public worldtest::WorldTest {};

TEST_F(CameraTest, ViewportScreenAndGroundRoundTripsOnTallAndUsualPhonesAndTablets) {
  // A tablet's canvas keeps the design height and widens instead.
  const ScreenCase screens[] = {
      {"9:16", 1080, 1920, 720, 1280}, {"9:19.5", 1080, 2340, 720, 1560}, {"3:4", 1536, 2048, 960, 1280}};
  const Vector3 points[] = {{0, 0, 0}, {3.25f, 0, -7.5f}, {-4.4f, 0, 9.0f}, {10.0f, 0, 20.0f}};
  for (const ScreenCase& s : screens) {
    SCOPED_TRACE(s.name);
    engine::Screen::SetSize(s.width, s.height);
    ASSERT_EQ(engine::Screen::designWidth(), s.designWidth);
    ASSERT_EQ(engine::Screen::designHeight(), s.designHeight);
    engine::Camera* camera = MakeCamera(8.0f);
    camera->transform()->root()->SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    camera->transform()->SetLocalPosition(Vector3(0.0f, 20.0f, 0.0f));  // its height changes nothing but the distance
    EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(s.designWidth) / static_cast<float>(s.designHeight));
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), static_cast<float>(s.designHeight) / 16.0f);
    // The view's corners: 16 units deep, as wide as the aspect gives, centred on the rig.
    float halfWidth = 8.0f * camera->aspect();
    EXPECT_EQ(camera->ViewportToWorldPoint(Vector3(0, 0, 0)), Vector3(1.0f - halfWidth, 0, -6.0f));
    EXPECT_EQ(camera->ViewportToWorldPoint(Vector3(1, 1, 0)), Vector3(1.0f + halfWidth, 0, 10.0f));
    for (Vector3 p : points) {
      Vector3 v = camera->WorldToViewportPoint(p);
      EXPECT_EQ(camera->ViewportToWorldPoint(v), p);
      EXPECT_FLOAT_EQ(v.z, 20.0f);
      Vector3 screen = camera->WorldToScreenPoint(p);
      EXPECT_NEAR(screen.x, v.x * s.width, 1e-3f);
      EXPECT_NEAR(screen.y, v.y * s.height, 1e-3f);
      EXPECT_EQ(camera->ScreenToGroundPoint(Vector2(screen.x, screen.y)), p);
      Vector2 design = camera->WorldToDesignPoint(p);
      EXPECT_EQ(camera->DesignToGroundPoint(design), p);
    }
    // The rig's position is the centre of the screen.
    Vector2 centre = camera->WorldToDesignPoint(Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_NEAR(centre.x, s.designWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, s.designHeight * 0.5f, 1e-3f);
    engine::FrameLoop::ResetForTest();
  }
}

TEST_F(CameraTest, HeightLiftsAPointUpTheScreenByTheLean) {
  engine::Camera* camera = MakeCamera(8.0f);
  camera->SetHeightLean(0.5f);
  Vector3 flying(2.0f, 3.0f, 1.0f);
  Vector3 v = camera->WorldToViewportPoint(flying);
  Vector3 ground = camera->WorldToViewportPoint(Vector3(2.0f, 0.0f, 2.5f));
  EXPECT_FLOAT_EQ(v.x, ground.x);
  EXPECT_FLOAT_EQ(v.y, ground.y);
  // Back from the screen, a point lands on the ground.
  EXPECT_EQ(camera->ViewportToWorldPoint(v), Vector3(2.0f, 0.0f, 2.5f));
}

TEST_F(CameraTest, SizesAtOrBelowZeroAreRefused) {
  engine::Camera* camera = MakeCamera(6.0f);
  camera->SetOrthographicSize(0.0f);
  camera->SetOrthographicSize(-3.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.0f);
  EXPECT_EQ(engine::Camera::main(), camera);
}

// The main camera is the first enabled one tagged "MainCamera", else the first enabled one: asked
// again after each change of the cameras and their tags.
TEST_F(CameraTest, MainFollowsCamerasMadeDisabledDestroyedAndRetagged) {
  engine::Camera* first = MakeCamera(6.0f);
  first->gameObject()->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), first);
  engine::GameObject* secondObject = engine::GameObject::Create("Second");
  auto* second = secondObject->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), first);  // neither tagged: the first
  secondObject->SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), second);
  secondObject->SetTag("MainCameraX");
  EXPECT_EQ(engine::Camera::main(), first);
  secondObject->SetTag("MainCamer");
  EXPECT_EQ(engine::Camera::main(), first);
  secondObject->SetTag("MainCamera");
  first->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), first);  // both tagged: the first enabled
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(engine::Camera::main(), second);  // enabled again, it comes after
  second->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), first);
  second->SetEnabled(true);
  first->gameObject()->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), second);
  engine::Object::DestroyImmediate(secondObject);
  EXPECT_EQ(engine::Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

// The leftmost column of the marker's colour on the row through the origin.
int MarkerLeftEdge(const engine::Camera& camera, engine::Color32 marker) {
  engine::RenderTarget& frame = *engine::Renderer::target();
  int y = static_cast<int>(camera.WorldToDesignPoint(Vector3()).y);
  for (int x = 0; x < frame.width(); ++x) {
    if (worldtest::Near(frame.GetPixel(x, y), marker)) return x;
  }
  return -1;
}

TEST_F(CameraTest, AShakeClipOnTheRigMovesTheFrame) {
  engine::Camera* camera = MakeCamera(8.0f);
  engine::GameObject* rig = camera->transform()->root()->gameObject();
  auto clip = std::make_shared<engine::AnimationClip>("CamShake_Crit", 0.4f);
  clip->AddCurve(engine::ClipCurve{"Child", "localPosition.x",
                                   engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.2f, 0.5f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f, 0.0f}})});
  auto* animation = rig->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(clip);

  auto* marker = engine::GameObject::Create("Marker")->AddComponent<engine::MeshRenderer>();
  marker->body.shape = engine::DrawnBody::Shape::Box;
  marker->body.size = Vector2(1.0f, 1.0f);
  marker->body.color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  const engine::Color32 red(255, 0, 0, 255);

  worldtest::WorldTest::Render();
  int still = MarkerLeftEdge(*camera, red);
  EXPECT_EQ(still, 320);  // 0.5 units left of the centre at 80 pixels a unit

  animation->Play("CamShake_Crit");
  engine::UiTestDriver::Frames(12);  // 0.2 s: the shake's peak
  worldtest::WorldTest::Render();
  int shaken = MarkerLeftEdge(*camera, red);
  // The view moved right by about 0.5 units, so the marker moved left on the screen.
  EXPECT_NEAR(shaken, still - 40, 3);

  engine::UiTestDriver::Frames(20);  // the clip is over
  worldtest::WorldTest::Render();
  EXPECT_EQ(MarkerLeftEdge(*camera, red), still);
}

TEST(SmoothDampTest, ArrivesWithoutOvershoot) {
  Vector3 position(0, 0, 0), target(0, 0, 10), velocity(1, 1, 1);
  float previous = 0.0f;
  for (int i = 0; i < 100; ++i) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.15f, 0.02f);
    EXPECT_LE(position.z, 10.0f + 1e-4f);
    EXPECT_GE(position.z, previous - 1e-4f) << "step " << i;
    previous = position.z;
  }
  EXPECT_NEAR(position.z, 10.0f, 1e-3f);
  // A speed cap holds the step; a zero step moves nothing.
  Vector3 v;
  Vector3 capped = Vector3::SmoothDamp(Vector3(), Vector3(100, 0, 0), v, 0.15f, 5.0f, 0.1f);
  EXPECT_LE(capped.x, 0.5f + 1e-3f);
  Vector3 still = Vector3::SmoothDamp(Vector3(1, 2, 3), Vector3(9, 9, 9), v, 0.15f, 0.0f);
  EXPECT_EQ(still, Vector3(1, 2, 3));
}

}  // namespace
