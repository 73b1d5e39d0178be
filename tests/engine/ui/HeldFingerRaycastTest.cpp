// A raycast passes by a subtree it found without a live raycast target as long as nothing that could
// bring one in happened since. Every change that could, made at each depth of such a subtree between
// two raycasts (or from a handler between two frames of a held finger), is seen at once: the top-most
// hit is the first of all hits, as the walk that keeps nothing finds them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

using namespace engine;
using uitest::Frames;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class HeldFingerRaycastTest : public uitest::FreshUiTest {};

constexpr Vector2 kPoint{360, 640};  // world point (y up) of the tests' raycasts

RectTransform* Picture(const std::string& name, Transform* parent, Vector2 at, Vector2 size, bool rays = true) {
  RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, at, size);
  rt->gameObject()->AddComponent<Image>()->SetRaycastTarget(rays);
  return rt;
}
RectTransform* Cover(const std::string& name, Transform* parent) { return Picture(name, parent, {0, 0}, {720, 1280}); }

// A full-screen pad at the bottom (the joystick's place), and above it a chain of panels three deep
// whose pictures take no raycasts (as the battle's health bars and its level panel), each with the
// makings of a change: a switched-off cover, a disabled cover and an empty object. Beside the canvas,
// outside any canvas, a cover waiting to be moved in.
struct Screen {
  RectTransform* canvas = nullptr;
  Image* pad = nullptr;
  Image* under = nullptr;  // a cover below the pad
  std::vector<RectTransform*> depth;  // depth[d]: the panel at depth d (depth[0] is the canvas)
  std::vector<GameObject*> hidden;
  std::vector<Image*> disabled;
  std::vector<RectTransform*> empty;
  RectTransform* outside = nullptr;

  Screen() {
    canvas = MakeCanvas();
    under = Cover("Under", canvas)->gameObject()->GetComponent<Image>();
    pad = Cover("Pad", canvas)->gameObject()->GetComponent<Image>();
    depth.push_back(canvas);
    for (int d = 1; d <= 3; ++d) {
      RectTransform* panel = Picture("Panel" + std::to_string(d), depth.back(), {0, 0}, {720, 1280}, false);
      depth.push_back(panel);
      GameObject* off = Cover("Hidden" + std::to_string(d), panel)->gameObject();
      off->SetActive(false);
      hidden.push_back(off);
      Image* image = Cover("Disabled" + std::to_string(d), panel)->gameObject()->GetComponent<Image>();
      image->SetEnabled(false);
      disabled.push_back(image);
      empty.push_back(MakeRect("Empty" + std::to_string(d), panel, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {720, 1280}));
    }
    outside = Cover("Outside", nullptr);
    Frames(1);
  }
};

void ExpectPlainAnswer(Graphic* expected, const std::string& what) {
  const std::vector<Graphic*> all = Canvas::RaycastAll(kPoint);
  ASSERT_FALSE(all.empty()) << what;
  EXPECT_EQ(all.front(), expected) << what << ": the test's expectation";
  EXPECT_EQ(Canvas::RaycastTop(kPoint), expected) << what;
}

TEST_F(HeldFingerRaycastTest, EveryChangeBetweenTwoRaycastsAtEveryDepthIsSeen) {
  struct Change {
    std::string what;
    // Makes the change at depth d (1 to 3) and returns the graphic that must be hit after it.
    std::function<Graphic*(Screen&, int d)> make;
    // What the change needs before the first raycast, if anything.
    std::function<void(Screen&, int d)> prepare;
  };
  RectTransform* aside = nullptr;  // a target off to the side of the point
  auto putAside = [&](Screen& s, int d) { aside = Picture("Aside", s.depth[d], {0, 0}, {50, 50}); };
  auto image = [](Component* c) -> Graphic* { return c->gameObject()->GetComponent<Image>(); };
  const std::vector<Change> changes = {
      {"an object with a picture made", [&](Screen& s, int d) { return image(Cover("New", s.depth[d])); }},
      {"a switched-off object switched on",
       [&](Screen& s, int d) {
         s.hidden[d - 1]->SetActive(true);
         return image(s.hidden[d - 1]->transform());
       }},
      {"a picture enabled",
       [&](Screen& s, int d) {
         s.disabled[d - 1]->SetEnabled(true);
         return static_cast<Graphic*>(s.disabled[d - 1]);
       }},
      {"a panel's own picture made to take raycasts",
       [&](Screen& s, int d) {
         Graphic* own = image(s.depth[d]);
         own->SetRaycastTarget(true);
         // The deeper panels cover it, and their pictures still take none.
         return own;
       }},
      {"a picture added to an empty object",
       [&](Screen& s, int d) { return static_cast<Graphic*>(s.empty[d - 1]->gameObject()->AddComponent<Image>()); }},
      {"a cover moved in from outside the canvas",
       [&](Screen& s, int d) {
         s.outside->SetParent(s.depth[d], false);
         return image(s.outside);
       }},
      {"a target moved over the point",
       [&](Screen&, int) {
         aside->SetAnchoredPosition({kPoint.x - 10, kPoint.y - 10});
         return image(aside);
       },
       putAside},
      {"a target resized over the point",
       [&](Screen&, int) {
         aside->SetSizeDelta({720, 1280});
         return image(aside);
       },
       putAside},
      {"the pad destroyed, with the panels above it down to the depth",
       [&](Screen& s, int d) {
         Object::DestroyImmediate(s.depth[d]->gameObject());
         Object::DestroyImmediate(s.pad->gameObject());
         return s.under;
       }},
      {"the cover below the pad brought above it",
       [&](Screen& s, int d) {
         s.under->transform()->SetParent(s.depth[d - 1], false);
         s.under->transform()->SetAsLastSibling();
         return s.under;
       }},
      {"the pad stops taking raycasts",
       [&](Screen& s, int) {
         s.pad->SetRaycastTarget(false);
         return s.under;
       }},
  };
  for (const Change& change : changes) {
    for (int d = 1; d <= 3; ++d) {
      FrameLoop::ResetForTest();
      Screen screen;
      if (change.prepare) change.prepare(screen, d);
      const std::string what = change.what + " at depth " + std::to_string(d);
      ExpectPlainAnswer(screen.pad, what + " (before)");
      ExpectPlainAnswer(screen.pad, what + " (before, again)");
      Graphic* expected = change.make(screen, d);
      ExpectPlainAnswer(expected, what);
      Frames(1);  // and after the frame's layout pass
      ExpectPlainAnswer(expected, what + " (next frame)");
    }
  }
}

// Changes made in steps, with raycasts between them, where a subtree's notes could outlive what they
// say: a target brought in below an object switched off (or below a plain transform, which keeps no
// note), a copy of a noted subtree, and changes elsewhere in the scene, which leave the answer alone.
TEST_F(HeldFingerRaycastTest, ChangesInStepsWithRaycastsBetweenAreSeen) {
  struct Step {
    std::function<Graphic*(Screen&, int d)> make;  // returns the graphic that must be hit after it
  };
  struct Sequence {
    std::string what;
    std::vector<Step> steps;
  };
  auto image = [](Component* c) -> Graphic* { return c->gameObject()->GetComponent<Image>(); };
  // A target-free panel two deep below the panel at depth d, made before the first raycast.
  RectTransform* outer = nullptr;
  RectTransform* inner = nullptr;
  GameObject* plain = nullptr;
  auto panels = [&](Screen& s, int d) {
    outer = Picture("Outer", s.depth[d], {0, 0}, {720, 1280}, false);
    inner = Picture("Inner", outer, {0, 0}, {720, 1280}, false);
    return static_cast<Graphic*>(s.pad);
  };
  const std::vector<Sequence> sequences = {
      {"a cover made below a switched-off panel, then the panel switched on",
       {{panels},
        {[&](Screen& s, int) {
           outer->gameObject()->SetActive(false);
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen& s, int) {
           Cover("Late", inner);
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen&, int) {
           outer->gameObject()->SetActive(true);
           return image(inner->Find("Late"));
         }}}},
      {"a panel switched off and on, then a cover made below it",
       {{panels},
        {[&](Screen& s, int) {
           inner->gameObject()->SetActive(false);
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen& s, int) {
           inner->gameObject()->SetActive(true);
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen&, int) { return image(Cover("Late", inner)); }}}},
      {"a cover made below a plain transform",
       {{[&](Screen& s, int d) {
          plain = GameObject::Create("Plain", s.depth[d]);
          GameObject::Create("PlainChild", plain->transform());
          return static_cast<Graphic*>(s.pad);
        }},
        {[&](Screen&, int) {
           return image(Cover("Late", plain->transform()->Find("PlainChild")));
         }}}},
      {"a plain transform made a rectangle, then a cover made below it",
       {{[&](Screen& s, int d) {
          plain = GameObject::Create("Plain", s.depth[d]);
          return static_cast<Graphic*>(s.pad);
        }},
        {[&](Screen& s, int) {
           plain->AddComponent<RectTransform>()->SetSizeDelta({720, 1280});
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen&, int) { return image(Cover("Late", plain->transform())); }}}},
      {"a copy of a noted panel, then a picture switched on deep in the copy",
       {{[&](Screen& s, int d) {
          panels(s, d);
          Cover("Off", inner)->gameObject()->GetComponent<Image>()->SetEnabled(false);
          return static_cast<Graphic*>(s.pad);
        }},
        {[&](Screen& s, int d) {
           outer = dynamic_cast<RectTransform*>(Object::Instantiate(outer->gameObject(), s.depth[d])->transform());
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen&, int) {
           Graphic* off = image(outer->Find("Inner/Off"));
           off->SetEnabled(true);
           return off;
         }}}},
      {"objects made, switched and given parts elsewhere in the scene",
       {{panels},
        {[&](Screen& s, int) {
           GameObject* world = GameObject::Create("World");
           GameObject::Create("Part", world->transform())->SetActive(false);
           world->AddComponent<Image>();
           Cover("Elsewhere", nullptr);
           return static_cast<Graphic*>(s.pad);
         }},
        {[&](Screen&, int) { return image(Cover("Late", inner)); }}}},
  };
  for (const Sequence& sequence : sequences) {
    for (int d = 1; d <= 3; ++d) {
      FrameLoop::ResetForTest();
      Screen screen;
      for (size_t i = 0; i < sequence.steps.size(); ++i) {
        const std::string what = sequence.what + " at depth " + std::to_string(d) + ", step " + std::to_string(i + 1);
        Graphic* expected = sequence.steps[i].make(screen, d);
        ExpectPlainAnswer(expected, what);
        ExpectPlainAnswer(expected, what + " (again)");
        Frames(1);
        ExpectPlainAnswer(expected, what + " (next frame)");
      }
    }
  }
}

// Every pointer event in one journal, by object.
class Journal : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                public IPointerUpHandler, public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> onDown;
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override {
    Write("down");
    if (onDown) onDown();
  }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }

 private:
  void Write(const std::string& what) { log->push_back(gameObject()->name() + " " + what); }
};

// A press whose handler brings a cover in deep in the subtree the finger's raycasts passed by: the held
// finger is over the cover from the next frame on, with the exit and enter that go with it.
TEST_F(HeldFingerRaycastTest, ACoverMadeByAHandlerTakesTheHeldFingerNextFrame) {
  for (int d = 1; d <= 3; ++d) {
    FrameLoop::ResetForTest();
    Input::Reset();
    Screen screen;
    std::vector<std::string> log;
    auto* pad = screen.pad->gameObject()->AddComponent<Journal>();
    pad->log = &log;
    RectTransform* panel = screen.depth[d];
    pad->onDown = [&log, panel] {
      auto* cover = Cover("Cover", panel)->gameObject()->AddComponent<Journal>();
      cover->log = &log;
    };
    const Vector2 finger(kPoint.x, 1280 - kPoint.y);  // input counts from the top
    ASSERT_EQ(Canvas::RaycastTop(kPoint), screen.pad);  // the raycast leaves its notes
    Input::PointerDown(0, finger);
    Frames(1);
    Frames(2);  // held still
    Input::PointerUp(0, finger);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad enter", "Pad down", "Pad exit", "Cover enter", "Pad up", "Cover exit"}))
        << "depth " << d;
  }
}

}  // namespace
