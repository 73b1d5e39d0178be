// Lines repeat their texture along their length, moved by the offset; trails keep the points of
// their last seconds, newest first, and forget them on Clear.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/LineRenderer.h"
#include "WorldTestSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;

class LineAndTrailTest : public worldtest::WorldTest {};

TEST_F(LineAndTrailTest, ATexturedLineRepeatsItsTextureEveryUnitAndTheOffsetMovesIt) {
  engine::Camera* camera = MakeCamera();
  auto* line = engine::GameObject::Create("Aim")->AddComponent<engine::LineRenderer>();
  const Vector3 points[2] = {{-2, 0, 0}, {2, 0, 0}};
  line->SetPositions(points);
  line->style.startWidth = line->style.endWidth = 0.5f;
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  std::vector<Color32> halves;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) halves.push_back(x < 8 ? red : blue);
  line->texture = engine::Texture::FromPixels(16, 8, halves);
  struct Sample {
    float x;
    Color32 plain, shifted;
  };
  // One copy of the texture a unit: its left half red, its right half blue; half a unit later with
  // the offset.
  const Sample samples[] = {{-1.75f, red, blue}, {-1.25f, blue, red}, {0.25f, red, blue}, {1.75f, blue, red}};
  Render();
  for (const Sample& s : samples) {
    Color32 got = PixelAt(*camera, Vector3(s.x, 0, 0));
    EXPECT_TRUE(worldtest::Near(got, s.plain, 40)) << s.x << ": " << worldtest::Describe(got);
  }
  line->style.textureOffset = engine::Vector2(0.5f, 0.0f);
  Render();
  for (const Sample& s : samples) {
    Color32 got = PixelAt(*camera, Vector3(s.x, 0, 0));
    EXPECT_TRUE(worldtest::Near(got, s.shifted, 40)) << s.x << ": " << worldtest::Describe(got);
  }
  // Out of range indices are refused; the count grows with copies of the last point.
  line->SetPosition(5, Vector3(9, 9, 9));
  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPosition(2), Vector3(2, 0, 0));
}

TEST_F(LineAndTrailTest, ATrailKeepsItsLastSecondsAndClearForgetsThem) {
  MakeCamera();
  auto* trail = engine::GameObject::Create("Bullet")->AddComponent<engine::TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.05f;
  for (int i = 0; i < 10; ++i) {
    trail->transform()->SetPosition(Vector3(0, 0, 0.1f * static_cast<float>(i)));
    engine::UiTestDriver::Frames(1);
  }
  // 0.25 s at 60 frames a second: the last 15 frames, of the 10 made all are still there.
  EXPECT_EQ(trail->pointCount(), 10);
  for (int i = 0; i < 20; ++i) engine::UiTestDriver::Frames(1);  // standing still: no new points
  EXPECT_EQ(trail->pointCount(), 1);  // only where it stands now is recent
  trail->emitting = false;
  engine::UiTestDriver::Frames(20);
  EXPECT_EQ(trail->pointCount(), 0);
  trail->emitting = true;
  trail->transform()->SetPosition(Vector3(1, 0, 0));
  engine::UiTestDriver::Frames(1);
  trail->Clear();
  EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
