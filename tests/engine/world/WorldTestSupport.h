// A clean scene for the world-drawing tests: a 9:16 screen, the content root of the source tree, the
// world components registered, and a camera on a rig ("Rig/Child/Camera") looking at the origin.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldSettings.h"

namespace worldtest {

// Gives each test the same starting state and the helpers to draw and read back one frame. SetUp
// resets the engine's global state before registering components, so tests don't see each other's
// input or screen size. A test builds its scene, usually with MakeCamera, calls Render, then
// checks colours through PixelAt, Near and Describe. PixelAt reads whatever was drawn last, so
// Render has to come first.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::ResetForTest();
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::WorldSettings::Reload();
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
  }
  void TearDown() override {
    engine::FrameLoop::ResetForTest();
    engine::Input::Reset();
    // Size and content folder are process-wide, so a test that changed them would otherwise affect
    // tests outside this fixture.
    engine::Screen::SetSize(1080, 1920);
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }

  // A camera under "Rig/Child", as the battle's camera rig holds it.
  engine::Camera* MakeCamera(float orthographicSize = 8.0f, engine::Color background = engine::Color::black()) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    engine::GameObject* child = engine::GameObject::Create("Child", rig->transform());
    engine::GameObject* go = engine::GameObject::Create("Camera", child->transform());
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor(background);
    return camera;
  }

  // Draws the frame at the design size and returns it.
  static engine::RenderTarget& Render() {
    engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
    // This refers to the renderer's own target, not a copy, so take the pixels to compare before
    // drawing again.
    return *engine::Renderer::target();
  }

  static engine::Color32 PixelAt(const engine::Camera& camera, engine::Vector3 world) {
    engine::Vector2 p = camera.WorldToDesignPoint(world);
    // Design points serve as pixel indices because Render draws at design size. The cast drops the
    // fraction: 540.9 reads column 540.
    return engine::Renderer::target()->GetPixel(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
  }

  static std::string OutputPath(const std::string& file) { return std::string(DORVELIN_WORLD_OUTPUT_DIR) + "/" + file; }
};

// Each colour channel may differ by up to the tolerance, inclusive: with 6, 100 matches 106 but
// not 107. Alpha is not compared.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

}  // namespace worldtest
