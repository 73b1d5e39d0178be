// Which element a pointer reaches: canvas order, nested canvases, canvas groups, masks, raycast
// filters; and what a press turns into (click, drag, enter and exit), with the drag threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::Frames;
using uitest::MakeRect;

namespace {

class EventRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Input::Reset();
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    Tweens::KillAll();
    Time::SetTimeScale(1.0f);
    FrameLoop::ResetForTest();
    Input::Reset();
  }
  static Vector2 Centre(Component* c) { return EventSystem::DesignPointOf(dynamic_cast<RectTransform*>(c->transform())); }
};

// A full-screen button under a name, counting its clicks.
Button* MakeButton(const std::string& name, Transform* parent, int* clicks, Color color = Color::white()) {
  RectTransform* rt = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rt->gameObject()->AddComponent<Image>()->SetColor(color);
  auto* b = rt->gameObject()->AddComponent<Button>();
  b->onClick += [clicks] { ++*clicks; };
  return b;
}

// Lets pointers through inside a hole, as the tutorial's highlight mask does.
class HoleFilter : public Behaviour, public RaycastFilter {
 public:
  Rect hole;
  bool IsRaycastLocationValid(Vector2 p) const override { return !hole.Contains(p); }
};

TEST_F(EventRoutingTest, TopMostTargetWinsByCanvasOrderGroupsAndFilters) {
  RectTransform* canvas = MakeCanvas();
  int lowClicks = 0, highClicks = 0, popupClicks = 0;
  // A nested canvas with its own higher order draws and takes clicks above its later sibling.
  RectTransform* popupHolder = MakeRect("Popup", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* nested = popupHolder->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  Button* popup = MakeButton("PopupButton", popupHolder, &popupClicks, Color::red());
  MakeButton("Low", canvas, &lowClicks, Color::blue());
  Frames(1);
  Input::InjectTap(Vector2(360, 640));
  Frames(3);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(lowClicks, 0);
  RenderTarget target(720, 1280);
  Canvas::DrawAll(target.painter());
  EXPECT_EQ(target.GetPixel(360, 640), Color32(255, 0, 0, 255));
  // A group that blocks no raycasts lets the tap through to what lies under it.
  popupHolder->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Input::InjectTap(Vector2(360, 640));
  Frames(3);
  EXPECT_EQ(lowClicks, 1);
  // A raycast filter with a hole: taps in the hole pass through, others are caught by it.
  popupHolder->gameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  auto* filter = popup->gameObject()->AddComponent<HoleFilter>();
  filter->hole = Rect(300, 600, 120, 80);  // world, y up
  Input::InjectTap(Vector2(360, 1280 - 640));
  Frames(3);
  EXPECT_EQ(lowClicks, 2);
  Input::InjectTap(Vector2(50, 50));
  Frames(3);
  EXPECT_EQ(popupClicks, 2);
  // A non-interactable group disables the buttons below it.
  popupHolder->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(false);
  Input::InjectTap(Vector2(50, 50));
  Frames(3);
  EXPECT_EQ(popupClicks, 2);
  // Switching the nested canvas off hides its subtree: the low button shows and takes the tap.
  nested->SetEnabled(false);
  Input::InjectTap(Vector2(50, 50));
  Frames(3);
  EXPECT_EQ(lowClicks, 3);
  Canvas::DrawAll(target.painter());
  EXPECT_EQ(target.GetPixel(360, 640), Color32(0, 0, 255, 255));
  (void)highClicks;
}

TEST_F(EventRoutingTest, MaskedChildrenAreNotHitOutsideTheMask) {
  RectTransform* canvas = MakeCanvas();
  int clicks = 0;
  RectTransform* view = MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* big = MakeRect("Big", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
  big->gameObject()->AddComponent<Image>();
  big->gameObject()->AddComponent<Button>()->onClick += [&] { ++clicks; };
  Frames(1);
  Input::InjectTap(Vector2(360 + 250, 640));  // on the child, outside the mask
  Frames(3);
  EXPECT_EQ(clicks, 0);
  Input::InjectTap(Vector2(360 + 50, 640));
  Frames(3);
  EXPECT_EQ(clicks, 1);
  RenderTarget target(720, 1280);
  target.Clear(Color::black());
  Canvas::DrawAll(target.painter());
  EXPECT_EQ(target.GetPixel(360 + 50, 640), Color32(255, 255, 255, 255));
  EXPECT_EQ(target.GetPixel(360 + 250, 640), Color32(0, 0, 0, 255));
}

// The top-most target is found by a walk from the top that stops at its first hit: over a screen of
// overlapping pictures (a second root canvas, a nested canvas of its own order and a switched-off one, a
// group that blocks nothing with a child group that blocks again, a mask, a filter's hole, a hidden
// object, a picture that takes no raycasts) it names, at every point of a grid, the first of all hits.
TEST_F(EventRoutingTest, TheTopMostTargetIsTheFirstOfAllHitsEverywhere) {
  RectTransform* canvas = MakeCanvas();
  auto picture = [](const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, at, size);
    rt->gameObject()->AddComponent<Image>();
    return rt;
  };
  RectTransform* back = picture("Back", canvas, {0, 0}, {720, 1280});
  picture("Left", back, {0, 200}, {400, 600});
  RectTransform* right = picture("Right", canvas, {300, 100}, {420, 700});
  right->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  RectTransform* again = picture("Again", right, {100, 100}, {200, 200});
  auto* blocks = again->gameObject()->AddComponent<CanvasGroup>();
  blocks->SetIgnoreParentGroups(true);
  blocks->SetBlocksRaycasts(true);
  picture("UnderAgain", right, {0, 0}, {300, 300});
  RectTransform* masked = picture("Masked", canvas, {100, 700}, {300, 300});
  masked->gameObject()->AddComponent<RectMask2D>();
  picture("Spill", masked, {-100, -100}, {600, 600});
  RectTransform* holed = picture("Holed", canvas, {400, 800}, {300, 300});
  holed->gameObject()->AddComponent<HoleFilter>()->hole = Rect(450, 850, 100, 100);
  picture("Hidden", canvas, {0, 0}, {720, 1280})->gameObject()->SetActive(false);
  picture("NoRays", canvas, {0, 0}, {720, 1280})->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
  RectTransform* popup = picture("Popup", canvas, {200, 300}, {200, 200});
  auto* nested = popup->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  picture("PopupChild", popup, {50, 50}, {300, 300});
  RectTransform* off = picture("Off", canvas, {0, 1000}, {720, 200});
  off->gameObject()->AddComponent<Canvas>()->SetEnabled(false);
  RectTransform* other = MakeRect("Other", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  other->gameObject()->AddComponent<Canvas>()->SetSortingOrder(-1);
  picture("OtherBack", other, {0, 0}, {720, 1280});
  Frames(1);
  auto agree = [](const char* stage) {
    int hits = 0;
    for (float x = 5; x < 720; x += 30) {
      for (float y = 5; y < 1280; y += 30) {
        const Vector2 p(x, y);
        const std::vector<Graphic*> all = Canvas::RaycastAll(p);
        Graphic* top = Canvas::RaycastTop(p);
        EXPECT_EQ(top, all.empty() ? nullptr : all.front()) << stage << " at " << x << ", " << y;
        if (top != nullptr) ++hits;
      }
    }
    EXPECT_GT(hits, 0) << stage;
  };
  // The point is on "Again" (inside the group that lets rays through) and nothing else above "Back".
  const Vector2 onAgain(450, 250);
  Graphic* againImage = again->gameObject()->GetComponent<Image>();
  agree("a group that takes rays again below one that lets them through");
  EXPECT_EQ(Canvas::RaycastTop(onAgain), againImage);
  // With no group that ignores its parents left, a subtree under a group that lets rays through is
  // passed by as a whole: what lies below it is hit.
  blocks->SetIgnoreParentGroups(false);
  agree("no group ignoring its parents");
  EXPECT_EQ(Canvas::RaycastTop(onAgain), back->gameObject()->GetComponent<Image>());
  // A copy of a group that ignores its parents counts as one as long as it lives.
  blocks->SetIgnoreParentGroups(true);
  GameObject* copy = Object::Instantiate(again->gameObject(), canvas);
  Object::DestroyImmediate(copy);
  EXPECT_EQ(Canvas::RaycastTop(onAgain), againImage);
}

// Which canvas is drawn in which turn follows every change at once: sorting fields written between
// two raycasts, a parent canvas switched off and on, a nested canvas moved under another and out to
// the top, a canvas's object switched off.
TEST_F(EventRoutingTest, CanvasTurnsFollowEveryChangeAtOnce) {
  auto root = [](const std::string& name, int32_t order) {
    RectTransform* rt = MakeRect(name, nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {720, 1280});
    rt->gameObject()->AddComponent<Canvas>()->SetSortingOrder(order);
    return rt;
  };
  auto picture = [](const std::string& name, Transform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Image>();
  };
  RectTransform* low = root("Low", 0);
  RectTransform* high = root("High", 2);
  Image* lowImage = picture("LowImage", low);
  Image* highImage = picture("HighImage", high);
  RectTransform* holder = MakeRect("Nested", low, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {720, 1280});
  auto* nested = holder->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  Image* nestedImage = picture("NestedImage", holder);
  const Vector2 at(360, 640);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage);
  nested->SetSortingOrder(1);
  EXPECT_EQ(Canvas::RaycastTop(at), highImage) << "an order written between two raycasts";
  nested->SetOverrideSorting(false);
  nested->SetSortingOrder(10);
  EXPECT_EQ(Canvas::RaycastTop(at), highImage) << "a nested canvas drawn in its parent's turn";
  low->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "its parent canvas off, a canvas is drawn in its own turn";
  low->gameObject()->GetComponent<Canvas>()->SetEnabled(true);
  EXPECT_EQ(Canvas::RaycastTop(at), highImage) << "its parent canvas on again";
  holder->SetParent(high, false);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "moved under the higher canvas, last of its children";
  high->gameObject()->SetActive(false);
  EXPECT_EQ(Canvas::RaycastTop(at), lowImage) << "the higher canvas's object off";
  high->gameObject()->SetActive(true);
  holder->SetParent(nullptr, false);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "moved out to the top, a canvas of its own";
  // A switched-off canvas between a nested canvas and its parent canvas, then destroyed.
  holder->SetParent(low, false);
  RectTransform* middle = MakeRect("Middle", low, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {720, 1280});
  auto* off = middle->gameObject()->AddComponent<Canvas>();
  off->SetEnabled(false);
  holder->SetParent(middle, false);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "under a switched-off canvas";
  Object::DestroyImmediate(off);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "the switched-off canvas destroyed";
  nested->SetOverrideSorting(false);
  EXPECT_EQ(Canvas::RaycastTop(at), highImage) << "drawn in the lower canvas's turn again";
  // Equal orders: the canvas switched on last is drawn last.
  high->gameObject()->GetComponent<Canvas>()->SetSortingOrder(0);
  EXPECT_EQ(Canvas::RaycastTop(at), highImage) << "an equal order";
  low->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
  low->gameObject()->GetComponent<Canvas>()->SetEnabled(true);
  EXPECT_EQ(Canvas::RaycastTop(at), nestedImage) << "an equal order, the lower canvas switched on again";
}

// Records every pointer event an object gets.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string> log;
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override { log.push_back("drag"); lastDelta = e.delta; }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  Vector2 lastDelta;
};

TEST_F(EventRoutingTest, PressMoveReleaseAndTheDragThreshold) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* pad = MakeRect("Pad", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  pad->gameObject()->AddComponent<Image>();
  auto* rec = pad->gameObject()->AddComponent<Recorder>();
  EventSystem::current()->SetPixelDragThreshold(20);
  Frames(1);
  // Moving less than the threshold: still a click.
  Input::PointerDown(0, {300, 300});
  Frames(1);
  Input::PointerMove(0, {310, 305});
  Frames(1);
  Input::PointerUp(0, {310, 305});
  Frames(1);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  // Past it: a drag with its steps; the press target is also the drag target, so it still clicks.
  rec->log.clear();
  Input::PointerDown(0, {300, 300});
  Frames(1);
  Input::PointerMove(0, {300, 330});
  Frames(1);
  Input::PointerMove(0, {300, 340});
  Frames(1);
  Input::PointerUp(0, {300, 340});
  Frames(1);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "click", "end", "exit"}));
  EXPECT_EQ(rec->lastDelta, Vector2(0, -10));  // y up: the finger moved down the screen
}

TEST_F(EventRoutingTest, DraggingAListCancelsTheClickOfTheButtonPressed) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* view = MakeRect("View", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
  scroll->SetContent(content);
  int clicks = 0;
  RectTransform* item = MakeRect("Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
  item->gameObject()->AddComponent<Image>();
  item->gameObject()->AddComponent<Button>()->onClick += [&] { ++clicks; };
  Frames(1);
  Input::PointerDown(0, {360, 100});
  Frames(1);
  for (int i = 1; i <= 3; ++i) {
    Input::PointerMove(0, {360, 100.0f - 20 * i});
    Frames(1);
  }
  Input::PointerUp(0, {360, 40});
  Frames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->anchoredPosition().y, 20.0f);
  EXPECT_FALSE(item->GetComponent<Button>()->isPointerDown());
}

TEST_F(EventRoutingTest, UiTweensRunOnUnscaledTimeAndDieWithTheirObject) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  Time::SetTimeScale(0.0f);
  UiTweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  UiTweens::AnchorPos(panel, {100, 0}, 0.5f).SetEase(Ease::Linear);  // scaled: stands still
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.1f);
  EXPECT_NEAR(group->alpha(), 0.4f, 1e-4f);
  EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
  Time::SetTimeScale(1.0f);
  FrameLoop::Step(0.1f);
  EXPECT_NEAR(panel->anchoredPosition().x, 20.0f, 1e-3f);
  Object::Destroy(panel->gameObject());
  FrameLoop::Step(0.1f);
  FrameLoop::Step(0.1f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(EventRoutingTest, ClipCurvesDriveUiProperties) {
  RegisterUiComponents();
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  auto clip = std::make_shared<AnimationClip>("Show", 0.2f);
  clip->AddCurve(ClipCurve{"", "alpha", AnimationCurve::Linear(0, 0, 0.2f, 1)});
  clip->AddCurve(ClipCurve{"", "anchoredPosition.y", AnimationCurve::Linear(0, -50, 0.2f, 0)});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddClip(clip);
  controller->AddLayer(AnimatorLayer{"Base", "Show", {AnimatorState{"Show", "Show", 1.0f, ""}}, {}});
  auto* animator = panel->gameObject()->AddComponent<Animator>();
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  animator->SetController(controller);
  Time::SetTimeScale(0.0f);
  FrameLoop::Step(0.1f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(panel->anchoredPosition().y, -25.0f, 1e-3f);
  // Without a group the first graphic takes the alpha, and the colour, as GetComponent finds it; a
  // group added later takes the alpha from then on.
  RectTransform* picture = MakeRect("Picture", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* first = picture->gameObject()->AddComponent<Image>();
  auto* second = picture->gameObject()->AddComponent<Text>();
  const Color secondColor = second->color();
  auto fade = std::make_shared<AnimationClip>("Fade", 1.0f);
  fade->AddCurve(ClipCurve{"", "alpha", AnimationCurve::Linear(0, 0, 1.0f, 1)});
  fade->AddCurve(ClipCurve{"", "color.r", AnimationCurve::Linear(0, 1, 1.0f, 0)});
  auto fading = std::make_shared<AnimatorController>();
  fading->AddClip(fade);
  fading->AddLayer(AnimatorLayer{"Base", "Fade", {AnimatorState{"Fade", "Fade", 1.0f, ""}}, {}});
  auto* fader = picture->gameObject()->AddComponent<Animator>();
  fader->updateMode = Animator::UpdateMode::UnscaledTime;
  fader->SetController(fading);
  FrameLoop::Step(0.25f);
  EXPECT_EQ(first->color().a, picture->gameObject()->GetComponent<Graphic>()->color().a);
  EXPECT_NEAR(first->color().a, 0.25f, 1e-4f);
  EXPECT_NEAR(first->color().r, 0.75f, 1e-4f);
  EXPECT_EQ(second->color(), secondColor);
  auto* later = picture->gameObject()->AddComponent<CanvasGroup>();
  FrameLoop::Step(0.25f);
  EXPECT_NEAR(later->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(first->color().a, 0.25f, 1e-4f);
  EXPECT_NEAR(first->color().r, 0.5f, 1e-4f);
}

}  // namespace
