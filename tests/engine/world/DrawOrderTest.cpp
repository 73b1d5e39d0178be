// Which world renderer covers which: sorting layer, then order, then lower on screen in front, then
// the order they were made; culling masks; shadows under the bodies of their layer; materials shared
// or copied; unknown shaders drawing plain with one report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/world/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/sprite/Sprite.h"
#include "engine/world/MeshRenderer.h"
#include "WorldTestSupport.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

class DrawOrderTest : public worldtest::WorldTest {
 protected:
  engine::MeshRenderer* Box(const std::string& name, Vector3 at, Color color, const std::string& layer, int32_t order) {
    auto* r = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
    r->transform()->SetPosition(at);
    r->body.shape = engine::DrawnBody::Shape::Box;
    r->body.size = Vector2(2.0f, 2.0f);
    r->body.color = color;
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }
};

struct OrderCase {
  const char* name;
  const char* layerA;
  int32_t orderA;
  float zA;
  const char* layerB;
  int32_t orderB;
  float zB;
  bool aOnTop;
};

TEST_F(DrawOrderTest, LayerThenOrderThenLowerOnScreenThenMadeLater) {
  const OrderCase cases[] = {
      {"a later layer covers a higher order", "Player", 0, 0.0f, "Floor", 100, 0.0f, true},
      {"a higher order covers within a layer", "Player", 1, 0.3f, "Player", 0, -0.3f, true},
      {"lower on the screen covers", "Player", 0, -0.3f, "Player", 0, 0.3f, true},
      {"higher on the screen is covered", "Player", 0, 0.3f, "Player", 0, -0.3f, false},
      {"made later covers when all else ties", "Player", 0, 0.0f, "Player", 0, 0.0f, false},
      // Orders below zero sort below those above it, and no order reaches across layers.
      {"an order above zero covers one below", "Player", 3, 0.3f, "Player", -5, -0.3f, true},
      {"the lowest order is covered by the highest", "Player", -2147483647, -0.3f, "Player", 2147483647, 0.3f, false},
      {"a later layer at the lowest order covers", "Player", -2147483647, 0.3f, "Floor", 2147483647, -0.3f, true},
  };
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = MakeCamera();
    Box("A", Vector3(0, 0, c.zA), Color::red(), c.layerA, c.orderA);
    Box("B", Vector3(0, 0, c.zB), Color::blue(), c.layerB, c.orderB);
    Render();
    Color32 top = PixelAt(*camera, Vector3());
    EXPECT_TRUE(worldtest::Near(top, c.aOnTop ? red : blue)) << worldtest::Describe(top);
    engine::FrameLoop::ResetForTest();
  }
}

TEST_F(DrawOrderTest, TheCullingMaskLeavesOutOtherLayersAndCamerasDrawByDepth) {
  engine::Camera* camera = MakeCamera();
  engine::MeshRenderer* a = Box("A", Vector3(), Color::red(), "Player", 1);
  Box("B", Vector3(), Color::blue(), "Player", 0);
  a->gameObject()->SetLayer(9);
  camera->SetCullingMask(~(1u << 9));
  Render();
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3()), Color32(0, 0, 255, 255)));
  EXPECT_FALSE(a->isVisible());

  // A second camera above it in depth, clearing nothing, draws only layer 9 over the first.
  auto* over = engine::GameObject::Create("Over")->AddComponent<engine::Camera>();
  over->SetOrthographicSize(8.0f);
  over->SetClearFlags(engine::CameraClearFlags::Nothing);
  over->SetCullingMask(1u << 9);
  over->SetDepth(1.0f);
  Render();
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3()), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(engine::Camera::allCameras().back(), over);
}

// isVisible after frames drawn and frames only settled (headless): a settled frame counts what the
// cameras would draw, for the renderers enabled at that frame; whatever was written since wins.
TEST_F(DrawOrderTest, VisibilityFollowsTheLastFrameDrawnOrSettledWhileEnabled) {
  engine::Camera* camera = MakeCamera();
  engine::MeshRenderer* a = Box("A", Vector3(), Color::red(), "Player", 0);
  engine::MeshRenderer* b = Box("B", Vector3(), Color::blue(), "Player", 0);
  EXPECT_FALSE(a->isVisible());  // no frame yet
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(b->isVisible());

  // Written after the settled frame: the own value.
  a->SetVisible(false);
  EXPECT_FALSE(a->isVisible());
  // Disabled: never visible, also through a later settled frame; enabled again, seen from the next one.
  b->SetEnabled(false);
  EXPECT_FALSE(b->isVisible());
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  b->SetEnabled(true);
  EXPECT_FALSE(b->isVisible());
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(b->isVisible());

  // A drawn frame answers for itself: B is off the camera's mask.
  b->gameObject()->SetLayer(9);
  camera->SetCullingMask(~(1u << 9));
  Render();
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  // A settled frame with a mask reads each renderer's layer.
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  // Every layer seen again: B counts as drawn; a clone made later does not until the next frame.
  camera->SetCullingMask(~0u);
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(b->isVisible());
  auto* copy = engine::Object::Instantiate(b);
  EXPECT_FALSE(copy->isVisible());
  engine::Renderer::SettleFrame();
  EXPECT_TRUE(copy->isVisible());
}

TEST_F(DrawOrderTest, AShadowLiesUnderTheBodiesOfItsLayerOverTheFloorAndFadesWithHeight) {
  engine::Camera* camera = MakeCamera(8.0f, Color(0.5f, 0.5f, 0.5f, 1.0f));
  engine::MeshRenderer* body = Box("Body", Vector3(0, 0, 0), Color::red(), "Player", 0);
  body->body.shape = engine::DrawnBody::Shape::Circle;
  body->body.size = Vector2(1.0f, 1.0f);
  body->SetCastShadows(true);
  body->SetShadowSize(Vector2(2.0f, 1.0f));
  // The floor beside the body is darkened; the body itself covers its shadow.
  Render();
  Color32 floorShade = PixelAt(*camera, Vector3(0.8f, 0, -0.6f));
  Color32 open = PixelAt(*camera, Vector3(3.0f, 0, 3.0f));
  EXPECT_LT(floorShade.r, open.r - 20) << worldtest::Describe(floorShade);
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3()), Color32(255, 0, 0, 255)));

  // Raised, the body's shadow pales, and at the fade height it is gone.
  body->transform()->SetPosition(Vector3(0, 1.5f, 0));
  Render();
  Color32 half = PixelAt(*camera, Vector3(0.8f, 0, -0.6f));
  EXPECT_GT(half.r, floorShade.r + 5);
  EXPECT_LT(half.r, open.r);
  body->transform()->SetPosition(Vector3(0, 3.0f, 0));
  Render();
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(0.8f, 0, -0.6f)), open, 2));
}

TEST_F(DrawOrderTest, ARenderersOwnMaterialIsACopyAndTheSharedOneChangesAllThatShareIt) {
  engine::Camera* camera = MakeCamera();
  auto shared = std::make_shared<engine::Material>("Unlit/Color");
  shared->SetColor("_Color", Color(0.0f, 1.0f, 0.0f, 1.0f));
  engine::MeshRenderer* left = Box("Left", Vector3(-2, 0, 0), Color::white(), "Player", 0);
  engine::MeshRenderer* right = Box("Right", Vector3(2, 0, 0), Color::white(), "Player", 0);
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  Render();
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(-2, 0, 0)), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(2, 0, 0)), Color32(0, 255, 0, 255)));

  left->material()->SetColor("_Color", Color(1.0f, 0.0f, 1.0f, 1.0f));
  shared->SetColor("_Color", Color(0.0f, 0.0f, 1.0f, 1.0f));
  Render();
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(-2, 0, 0)), Color32(255, 0, 255, 255)));
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(2, 0, 0)), Color32(0, 0, 255, 255)));
  EXPECT_EQ(shared->GetColor("_Color"), Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(DrawOrderTest, AnUnknownShaderDrawsPlainAndIsReportedOnce) {
  std::vector<std::string> errors;
  int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  engine::Camera* camera = MakeCamera();
  engine::MeshRenderer* box = Box("Box", Vector3(), Color(1.0f, 0.5f, 0.0f, 1.0f), "Player", 0);
  box->material()->SetShader("Custom/NoSuchShader");
  box->material()->SetColor("_Color", Color::blue());
  for (int i = 0; i < 3; ++i) Render();
  engine::Log::RemoveSink(sink);
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3()), Color32(255, 128, 0, 255), 2));
  int reports = 0;
  for (const std::string& e : errors) reports += e.find("Custom/NoSuchShader") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(DrawOrderTest, RimAndAdditiveLooksBrightenTheBody) {
  engine::Camera* camera = MakeCamera(8.0f, Color(0.2f, 0.2f, 0.2f, 1.0f));
  engine::MeshRenderer* rim = Box("Rim", Vector3(-2, 0, 0), Color(0.4f, 0.1f, 0.1f, 1.0f), "Player", 0);
  rim->material()->SetShader("Custom/Toon");
  rim->material()->SetColor("_RimColor", Color::white());
  rim->material()->SetFloat("_RimPower", 1.0f);
  engine::MeshRenderer* glow = Box("Glow", Vector3(2, 0, 0), Color(0.0f, 0.0f, 0.5f, 1.0f), "Player", 0);
  glow->material()->SetShader("Mobile/Particles/Additive");
  glow->material()->SetColor("_MainColor", Color::white());
  Render();
  // The rim's edge is white, its middle lit a little; the glow adds its blue to the background.
  Color32 edge = PixelAt(*camera, Vector3(-2.95f, 0, 0));
  Color32 middle = PixelAt(*camera, Vector3(-2, 0, 0));
  EXPECT_TRUE(worldtest::Near(edge, Color32(255, 255, 255, 255), 3)) << worldtest::Describe(edge);
  EXPECT_GT(middle.r, 102 + 40);
  EXPECT_LT(middle.r, 250);
  Color32 glowPixel = PixelAt(*camera, Vector3(2, 0, 0));
  EXPECT_TRUE(worldtest::Near(glowPixel, Color32(51, 51, 51 + 128, 255), 3)) << worldtest::Describe(glowPixel);
}

TEST_F(DrawOrderTest, AManyCorneredPolygonFillsWholeWithoutSeams) {
  engine::Camera* camera = MakeCamera();
  auto* r = engine::GameObject::Create("Round")->AddComponent<engine::MeshRenderer>();
  r->body.shape = engine::DrawnBody::Shape::Polygon;
  for (int i = 0; i < 150; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 150.0f;
    r->body.points.push_back(Vector2(std::cos(a) * 2.0f, std::sin(a) * 2.0f));
  }
  r->body.color = Color::red();
  Render();
  int holes = 0;
  for (float t = -1.95f; t <= 1.95f; t += 0.01f) {
    holes += !worldtest::Near(PixelAt(*camera, Vector3(t, 0, 0)), Color32(255, 0, 0, 255));
    holes += !worldtest::Near(PixelAt(*camera, Vector3(0, 0, t)), Color32(255, 0, 0, 255));
    holes += !worldtest::Near(PixelAt(*camera, Vector3(t * 0.7f, 0, t * 0.7f)), Color32(255, 0, 0, 255));
    holes += !worldtest::Near(PixelAt(*camera, Vector3(t * 0.7f, 0, -t * 0.7f)), Color32(255, 0, 0, 255));
  }
  EXPECT_EQ(holes, 0);
}

}  // namespace

namespace {

// Flat pictures laid edge to edge at a scale where a unit is a fractional number of pixels, as the
// floor's tiles are on a tablet: no pixel of background between two neighbours.
TEST_F(DrawOrderTest, PicturesLaidEdgeToEdgeLeaveNoSeamAtAFractionalScale) {
  engine::Screen::SetSize(1536, 2048);
  engine::Camera* camera = MakeCamera(7.875f, engine::Color::black());  // 81.27 design pixels a unit
  auto tile = std::make_shared<engine::Sprite>(
      "tile", engine::Texture::FromPixels(4, 4, std::vector<engine::Color32>(16, engine::Color32(0, 200, 0, 255))));
  for (int32_t i = -5; i <= 5; ++i) {
    auto* r = engine::GameObject::Create("Tile")->AddComponent<engine::MeshRenderer>();
    r->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
    r->body.shape = engine::DrawnBody::Shape::Sprite;
    r->body.size = Vector2(1.0f, 1.0f);
    r->body.sprite = tile;
    r->SetSortingLayerName("Floor");
  }
  Render();
  const engine::Vector2 left = camera->WorldToDesignPoint(Vector3(-5.4f, 0, 0));
  const engine::Vector2 right = camera->WorldToDesignPoint(Vector3(5.4f, 0, 0));
  std::string seams;
  for (int32_t x = static_cast<int32_t>(left.x); x <= static_cast<int32_t>(right.x); ++x) {
    const Color32 p = engine::Renderer::target()->GetPixel(x, static_cast<int32_t>(left.y));
    if (!worldtest::Near(p, Color32(0, 200, 0, 255))) seams += " " + std::to_string(x);
  }
  EXPECT_EQ(seams, "") << "background showing between tiles at x";
}

}  // namespace
