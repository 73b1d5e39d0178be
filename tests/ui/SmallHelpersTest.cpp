// The little widgets' rules: the bug-report button's drop clamps, the three-layer title's font size,
// the animated toggle's flag, and the tiled image's texture rectangle.
#include "UiWidgetTestEnv.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/ui/DragUI.h"
#include "src/ui/TextColorCtrl.h"
#include "src/ui/TiledImage.h"
#include "src/ui/ToggleCtrl.h"

namespace {

// Four widgets are checked apart from each other, each test building just what its widget needs.
// The report button is tested through static functions that turn a pointer and a size into a
// position, so it needs no object at all. The title's layers and the toggle's animator are made
// before the widget is added, because adding it already applies its colour or its update mode.
TEST_F(UiWidgetTest, DraggedReportButtonIsDroppedInsideTheScreen) {
  const engine::Vector2 size(80, 60), screen(720, 1280);
  struct Case {
    engine::Vector2 pointer;
    engine::Vector3 expected;
  };
  // Past the left or lower edge the drop position becomes the button's own width or height, 80 or
  // 60, and not the pointer plus a half: -5 + 30 would give 25. Past the right and top edges it is
  // cut to 720 and 1280.
  const Case cases[] = {
      {{100, 200}, {130, 240, 0}},   // x + height / 2, y + width / 2
      {{-5, 200}, {80, 240, 0}},     // left of the screen: its width
      {{100, -5}, {130, 60, 0}},     // below: its height
      {{900, 1400}, {720, 1280, 0}}, // beyond the right and top edges: the screen's size
  };
  for (const Case& c : cases) EXPECT_EQ(DragUI::DropPosition(c.pointer, size, screen), c.expected);
  // No screen size is passed here, so the position during the drag is not held inside the screen:
  // 10 + 30 and 20 + 40.
  EXPECT_EQ(DragUI::DragPosition({10, 20}, size), engine::Vector3(40, 60, 0));
}

TEST_F(UiWidgetTest, TitleFontSizeMovesTheLowerLayers) {
  engine::RectTransform* root = MakeRect("Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60});
  for (const char* layer : {"Text_Shadow", "Text_Middle", "Text_Top"}) {
    MakeRect(layer, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60})->gameObject()->AddComponent<engine::Text>()->SetFontSize(30);
  }
  auto* title = root->gameObject()->AddComponent<TextColorCtrl>();
  EXPECT_EQ(engine::GameObject::Find("Canvas/Title/Text_Shadow")->GetComponent<engine::Text>()->color(), title->shadowColor);
  EXPECT_EQ(title->FontSize(), 30);
  title->SetFontSize(40);
  title->SetText("Chapter");
  // At size 40 the middle layer lies 4 and the shadow 8 units lower, a tenth and a fifth of the
  // size, so the depth grows with the letters.
  EXPECT_EQ(engine::GameObject::Find("Canvas/Title/Text_Middle")->transform()->localPosition(), engine::Vector3(0, -4, 0));
  EXPECT_EQ(engine::GameObject::Find("Canvas/Title/Text_Shadow")->transform()->localPosition(), engine::Vector3(0, -8, 0));
  EXPECT_EQ(engine::GameObject::Find("Canvas/Title/Text_Top")->GetComponent<engine::Text>()->text(), "Chapter");
}

TEST_F(UiWidgetTest, ToggleAnimationFollowsTheToggleWhileOn) {
  engine::RectTransform* rt = MakeRect("Toggle", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
  auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
  auto* animator = rt->gameObject()->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The toggle's state reaches the animator through a Bool of this name, so the controller must
  // declare it before the widget writes it.
  controller->AddParameter({"IsOn", engine::AnimatorParameterType::Bool, 0.0f});
  engine::AnimatorLayer layer;
  layer.name = "Base";
  layer.defaultState = "Off";
  layer.states.push_back({"Off", ""});
  controller->AddLayer(layer);
  animator->SetController(controller);
  // Off before the widget exists, so that SetIsOn(true) below is a real change and reaches its
  // listeners.
  toggle->SetIsOnWithoutNotify(false);
  auto* ctrl = rt->gameObject()->AddComponent<ToggleCtrl>();
  EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UnscaledTime);
  toggle->SetIsOn(true);
  EXPECT_TRUE(animator->GetBool("IsOn"));
  ctrl->SetUseAnimation(false);
  EXPECT_FALSE(animator->enabled());
  toggle->SetIsOn(false);
  // With the animation off the flag is no longer written: it keeps its last value, true, though
  // the toggle is now off.
  EXPECT_TRUE(animator->GetBool("IsOn"));
}

TEST_F(UiWidgetTest, TiledImageRepeatsItsTextureAtNativeSize) {
  engine::RectTransform* rt = MakeRect("Tiles", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});
  auto* tiles = rt->gameObject()->AddComponent<Qor::UI::TiledImage>();
  tiles->SetTexture(engine::Texture::FromPixels(20, 10, std::vector<engine::Color32>(200, engine::Color32{255, 0, 0, 255})));
  // The rectangle got its size before there was a texture, so the size hook is called by hand. The
  // repeat is the rectangle over the texture: 100 / 20 = 5 across and 40 / 10 = 4 down.
  tiles->OnRectTransformDimensionsChange();
  EXPECT_FLOAT_EQ(tiles->uvRect().width, 5.0f);
  EXPECT_FLOAT_EQ(tiles->uvRect().height, 4.0f);
}

}  // namespace
