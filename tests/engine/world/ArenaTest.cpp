// The test arena drawn whole, as a player would see it: floor cells, walls, stones, water, bodies
// with shadows, an HP bar of the UI over the hero, bullets with trails, an aim line, sparks and
// pick-ups; checked at known world points and saved as a PNG.
#include <gtest/gtest.h>

#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/ParticleSystem.h"
#include "../ui/UiTestSupport.h"
#include "WorldTestSupport.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

class ArenaTest : public worldtest::WorldTest {
 protected:
  engine::GameObject* LoadArena() {
    if (!engine::SpriteAtlases::Get("uicommon")) return nullptr;  // the pick-ups' pictures
    engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
    engine::GameObject* arena = engine::Resources::Instantiate("world/Arena");
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    return arena;
  }
};

struct Probe {
  const char* what;
  Vector3 world;
  Color32 expected;
  int tolerance;
};

TEST_F(ArenaTest, TheArenaDrawsItsFloorWallsBodiesBulletsAndEffectsWhereTheyStand) {
  engine::Camera* camera = MakeCamera(8.0f, engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
  engine::GameObject* arena = LoadArena();
  ASSERT_NE(arena, nullptr);

  // The hero's HP bar is UI, placed over the hero through the camera.
  engine::RectTransform* canvas = uitest::MakeCanvas();
  Vector2 head = camera->WorldToDesignPoint(Vector3(0, 0, -3) );
  engine::RectTransform* bar = uitest::MakeRect("HpBar", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f},
                                                {head.x, static_cast<float>(engine::Screen::designHeight()) - head.y + 50}, {80, 12});
  bar->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.85f, 0.25f, 1.0f));

  // Bullets fly for a few frames so that their trails show where they came from.
  engine::Transform* bullets = arena->transform()->Find("Bullets");
  ASSERT_NE(bullets, nullptr);
  const Vector3 velocity[3] = {{0, 0, 6}, {1.5f, 0, 5.5f}, {-3.0f, 0, -3.0f}};
  for (int frame = 0; frame < 15; ++frame) {
    for (int i = 0; i < 3; ++i) {
      engine::Transform* b = bullets->GetChild(i);
      b->SetPosition(b->position() + velocity[i] * engine::UiTestDriver::kFrameDelta);
    }
    engine::UiTestDriver::Frames(1);
  }
  auto* sparks = arena->transform()->Find("Effects/Sparks")->GetComponent<engine::ParticleSystem>();
  sparks->Simulate(0.3f);

  ASSERT_TRUE(engine::UiTestDriver::SaveScreenshot(OutputPath("arena.png")));
  const Probe probes[] = {
      {"a floor cell", {-3.5f, 0, -5.535f}, {0x6F, 0x8F, 0x4E, 255}, 4},
      {"the other floor shade", {-2.5f, 0, -5.535f}, {0x64, 0x7F, 0x45, 255}, 4},
      {"the top wall", {0, 0, 6.7f}, {0x5B, 0x4A, 0x3A, 255}, 4},
      {"a wall's outline", {-4.47f, 0, 0}, {0x2E, 0x24, 0x1B, 255}, 4},
      {"water", {2.5f, 0, 3.69f}, {0x2F, 0x6F, 0xB8, 255}, 4},
      {"a stone", {-2, 0, 2.46f}, {0x8C, 0x8C, 0x8C, 255}, 4},
      {"the hero", {0, 0, -3}, {0x3D, 0x7D, 0xE0, 255}, 4},
      {"the hero's shadow on the floor", {0.42f, 0, -3.33f}, {0x43, 0x56, 0x2F, 255}, 5},
      {"the aim line", {0, 0, -1.8f}, {0xFF, 0x30, 0x30, 255}, 40},
  };
  for (const Probe& p : probes) {
    Color32 got = PixelAt(*camera, p.world);
    EXPECT_TRUE(worldtest::Near(got, p.expected, p.tolerance)) << p.what << ": " << worldtest::Describe(got);
  }
  // The gold pick-up is the common atlas's coin picture: warm gold, whatever its shading at the probe.
  Color32 gold = PixelAt(*camera, Vector3(1, 0, -4));
  EXPECT_TRUE(gold.r > 200 && gold.g > 150 && gold.b + 60 < gold.r) << worldtest::Describe(gold);
  // The rim-lit monster is brighter than its own red; the flyer is drawn up the screen from its
  // ground point and its shadow lies paler on the ground below it.
  Color32 monster = PixelAt(*camera, Vector3(-1.5f, 0, 0.5f));
  EXPECT_GT(monster.g, 0x46 + 20) << worldtest::Describe(monster);
  EXPECT_TRUE(worldtest::Near(PixelAt(*camera, Vector3(2, 1.5f, 1.0f)), {0x9C, 0x4F, 0xD0, 255}, 4));
  // A bullet's trail lies behind it, its glow of sparks brightens the floor, the bar is over all.
  Vector3 bullet0 = bullets->GetChild(0)->position();
  Color32 trail = PixelAt(*camera, bullet0 - Vector3(0, 0, 0.6f));
  EXPECT_GT(trail.r, 0xC0) << worldtest::Describe(trail);
  Vector2 sparkCentre = camera->WorldToDesignPoint(Vector3(-2.5f, 0, -3.2f));
  int lit = 0;
  for (int y = -60; y <= 60; ++y) {
    for (int x = -60; x <= 60; ++x) {
      Color32 p = engine::Renderer::target()->GetPixel(static_cast<int>(sparkCentre.x) + x, static_cast<int>(sparkCentre.y) + y);
      lit += p.r > 0xE0 && p.g > 0xC0;
    }
  }
  EXPECT_GT(lit, 200);
  Vector2 barPoint(head.x, head.y - 50);
  Color32 barPixel = engine::Renderer::target()->GetPixel(static_cast<int>(barPoint.x), static_cast<int>(barPoint.y));
  EXPECT_TRUE(worldtest::Near(barPixel, {51, 217, 64, 255}, 3)) << worldtest::Describe(barPixel);
}

}  // namespace
