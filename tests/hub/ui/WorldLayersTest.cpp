// What belongs to the battle's world (HP bars, combat numbers, pick-up labels, floating battle tips) is
// drawn below every window: a bar under a window's panel is hidden by it, never drawn across it. (The
// home screen's layer below them holds no window while a battle runs.)
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/GameNode.h"
#include "tests/e2e/ScreenLook.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

class WorldLayersTest : public UiWindowTest {};

TEST_F(WorldLayersTest, WorldBarsAndBattleTipsDrawBelowEveryWindowLayer) {
  struct Layer {
    const char* name;
    engine::Transform* parent;
  };
  const Layer world[] = {{"HP bars and numbers", GameNode::m_HP()}, {"battle tips", GameNode::m_Tips()}};
  const Layer windows[] = {{"in-game", GameNode::m_InGame()},  {"in-game 2", GameNode::m_InGame2()},
                           {"front", GameNode::m_Front()},     {"front event", GameNode::m_FrontEvent()},
                           {"front 2", GameNode::m_Front2()},  {"front 3", GameNode::m_Front3()}};
  for (const Layer& w : world) {
    ASSERT_NE(w.parent, nullptr) << w.name;
    for (const Layer& window : windows) {
      ASSERT_NE(window.parent, nullptr) << window.name;
      SCOPED_TRACE(std::string(w.name) + " under the " + window.name + " layer");
      engine::RectTransform* panel = MakeRect("Panel", window.parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
      engine::Image* panelImage = panel->gameObject()->AddComponent<engine::Image>();
      engine::RectTransform* bar = MakeRect("Bar", w.parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 14});
      bar->gameObject()->AddComponent<engine::Image>();
      engine::Canvas::UpdateLayouts();
      const engine::Vector3 at = bar->position();
      // The top-most graphic under the bar is the one drawn last there: the window's panel.
      EXPECT_EQ(engine::Canvas::RaycastTop({at.x, at.y}), panelImage);
      engine::Object::DestroyImmediate(panel->gameObject());
      engine::Object::DestroyImmediate(bar->gameObject());
    }
  }
}

// The look runs' check finds a world mark only where it is drawn over a window's panel: a bar under a
// panel is none, the same bar lifted above the windows by a canvas of its own is one, and a panel
// faded out hides nothing.
TEST_F(WorldLayersTest, TheLookCheckFindsAWorldMarkDrawnOverAWindowPanel) {
  engine::RectTransform* panel = MakeRect("Panel", GameNode::m_Front(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
  engine::Image* panelImage = panel->gameObject()->AddComponent<engine::Image>();
  engine::RectTransform* bar = MakeRect("Bar", GameNode::m_HP(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 14});
  bar->gameObject()->AddComponent<engine::Image>();
  EXPECT_EQ(e2e::WorldMarksOverWindows(), std::vector<std::string>{});
  engine::Canvas* lifted = bar->gameObject()->AddComponent<engine::Canvas>();
  lifted->SetOverrideSorting(true);
  lifted->SetSortingOrder(30000);
  const std::vector<std::string> found = e2e::WorldMarksOverWindows();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("/Bar over "), std::string::npos) << found[0];
  EXPECT_NE(found[0].find("/Panel"), std::string::npos) << found[0];
  panelImage->SetAlpha(0.0f);
  EXPECT_EQ(e2e::WorldMarksOverWindows(), std::vector<std::string>{});
  engine::Object::DestroyImmediate(panel->gameObject());
  engine::Object::DestroyImmediate(bar->gameObject());
}

}  // namespace
