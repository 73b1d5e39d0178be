// The UI's components sorted by kind: a class's parts are found at the same places in every object of it,
// so a second object of the same make must list its own parts, at the addresses a cast gives.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class ComponentKindsTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameLoop::ResetForTest(); }
  void TearDown() override { FrameLoop::ResetForTest(); }
};

// An object of parts that sit behind more than one base: a text (a graphic and a layout element), its
// outline, a layout group (element and controller), a fitter (a controller only), a layout element and a
// group of alpha. The second and third are built in another order, so their classes meet the sorting again.
GameObject* Make(RectTransform* canvas, bool reversed) {
  GameObject* go = GameObject::Create("Item", canvas);
  go->AddComponent<RectTransform>();
  auto add = [go](int which) {
    switch (which) {
      case 0: go->AddComponent<Text>(); break;
      case 1: go->AddComponent<Outline>(); break;
      case 2: go->AddComponent<HorizontalLayoutGroup>(); break;
      case 3: go->AddComponent<ContentSizeFitter>(); break;
      case 4: go->AddComponent<LayoutElement>(); break;
      case 5: go->AddComponent<CanvasGroup>(); break;
    }
  };
  for (int i = 0; i < 6; ++i) add(reversed ? 5 - i : i);
  return go;
}

template <typename T>
std::vector<T*> Casts(const GameObject* go) {
  std::vector<T*> out;
  for (Component* c : go->components())
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <typename T>
std::vector<T*> Parts(const std::vector<ComponentKinds::Part<T>>& parts) {
  std::vector<T*> out;
  for (const auto& p : parts) out.push_back(p.part);
  return out;
}

TEST_F(ComponentKindsTest, EveryObjectOfAClassListsItsOwnPartsAtTheirCastAddresses) {
  RectTransform* canvas = uitest::MakeCanvas();
  for (GameObject* go : {Make(canvas, false), Make(canvas, false), Make(canvas, true)}) {
    const ComponentKinds& kinds = KindsOf(go);
    EXPECT_EQ(kinds.graphics, Casts<Graphic>(go));
    EXPECT_EQ(kinds.effects, Casts<TextEffect>(go));
    EXPECT_EQ(kinds.groups, Casts<CanvasGroup>(go));
    EXPECT_EQ(kinds.layoutGroups, Casts<LayoutGroup>(go));
    EXPECT_EQ(Parts(kinds.layoutElements), Casts<ILayoutElement>(go));
    EXPECT_EQ(Parts(kinds.filters), Casts<const RaycastFilter>(go));
    // The fitter is the one controller that is no layout group; its part carries its behaviour.
    ASSERT_EQ(kinds.selfControllers.size(), 1u);
    EXPECT_EQ(kinds.selfControllers[0].part, dynamic_cast<ILayoutController*>(go->GetComponent<ContentSizeFitter>()));
    EXPECT_EQ(kinds.selfControllers[0].behaviour, go->GetComponent<ContentSizeFitter>());
    EXPECT_EQ(kinds.layoutElement, go->GetComponent<LayoutElement>());
    EXPECT_EQ(kinds.canvas, nullptr);
    for (const auto& e : kinds.layoutElements) EXPECT_EQ(e.behaviour, dynamic_cast<const Behaviour*>(e.part));
  }
}

// The kinds are kept until the components change: an added part shows at once, a removed one (its
// address free for the next part of another class) is gone at once, and a copy lists its own parts.
TEST_F(ComponentKindsTest, AddsRemovalsAndCopiesAreSeenAtTheNextAsk) {
  RectTransform* canvas = uitest::MakeCanvas();
  GameObject* go = GameObject::Create("Item", canvas);
  go->AddComponent<RectTransform>();
  auto* text = go->AddComponent<Text>();
  EXPECT_EQ(KindsOf(go).graphics, std::vector<Graphic*>{text});
  EXPECT_TRUE(KindsOf(go).groups.empty());

  auto* group = go->AddComponent<CanvasGroup>();
  EXPECT_EQ(KindsOf(go).groups, std::vector<CanvasGroup*>{group});

  Object::DestroyImmediate(text);
  EXPECT_TRUE(KindsOf(go).graphics.empty());
  auto* element = go->AddComponent<LayoutElement>();
  EXPECT_EQ(KindsOf(go).layoutElement, element);
  EXPECT_TRUE(KindsOf(go).graphics.empty());

  GameObject* copy = Object::Instantiate(go, canvas);
  EXPECT_EQ(KindsOf(copy).groups, Casts<CanvasGroup>(copy));
  EXPECT_EQ(KindsOf(copy).layoutElement, copy->GetComponent<LayoutElement>());
  EXPECT_NE(KindsOf(copy).layoutElement, element);

  // An object without a rectangle keeps its kinds elsewhere, by the same rule.
  GameObject* plain = GameObject::Create("Plain", canvas);
  EXPECT_TRUE(KindsOf(plain).groups.empty());
  auto* plainGroup = plain->AddComponent<CanvasGroup>();
  EXPECT_EQ(KindsOf(plain).groups, std::vector<CanvasGroup*>{plainGroup});
  Object::DestroyImmediate(plainGroup);
  EXPECT_TRUE(KindsOf(plain).groups.empty());
}

}  // namespace
