// A sleeping tween keeps its clock and leaves its objects alone; woken, its objects are where every
// frame's applying would have left them. Each case is played twice, once with sleeps and once without,
// on uneven frame times and with game code writing the objects between frames; outside the sleeps,
// every value seen must be the same, to the bit, and the clock the same on every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class SleepTest : public tweentest::FreshTweensTest {};

struct Case {
  std::string name;
  // Builds the tween on an object and its child; what its callbacks see goes to seen.
  std::function<Tween(Transform* t, Transform* child, std::vector<float>& seen)> build;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"the shop's twinkling star",
       [](Transform* t, Transform*, std::vector<float>&) -> Tween {
         return Tweens::NewSequence()
             .Append(TransformTweens::Scale(t, 1.0f, 1.0f).SetEase(Ease::Linear))
             .Join(TransformTweens::Rotate(t, {0.0f, 0.0f, 180.0f}, 1.0f).SetEase(Ease::Linear))
             .Append(TransformTweens::Scale(t, 0.0f, 1.0f).SetEase(Ease::Linear))
             .Join(TransformTweens::Rotate(t, {0.0f, 0.0f, 360.0f}, 1.0f).SetEase(Ease::Linear))
             .AppendInterval(0.33f)
             .SetEase(Ease::Linear)
             .SetLoops(-1);
       }},
      {"children with delays, their own loops and a nested sequence",
       [](Transform* t, Transform* child, std::vector<float>&) -> Tween {
         Sequence inner = Tweens::NewSequence()
                              .Append(TransformTweens::LocalMove(child, {0.0f, 2.0f, 0.0f}, 0.3f))
                              .Append(TransformTweens::LocalMove(child, {1.0f, 0.0f, 0.0f}, 0.3f).SetEase(Ease::OutBack))
                              .SetLoops(2, LoopType::Yoyo);
         return Tweens::NewSequence()
             .Append(TransformTweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::InOutSine))
             .Join(TransformTweens::LocalRotate(t, {0.0f, 0.0f, 45.0f}, 0.4f).SetLoops(3, LoopType::Incremental))
             .Insert(0.6f, TransformTweens::Rotate(t, {0.0f, 90.0f, 0.0f}, 0.5f).SetDelay(0.2f))
             .Insert(0.9f, inner)
             .AppendInterval(0.25f)
             .SetLoops(-1);
       }},
      {"one endless tween going back and forth",
       [](Transform* t, Transform*, std::vector<float>&) -> Tween {
         return TransformTweens::LocalMove(t, {2.0f, 1.0f, 0.0f}, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
       }},
      {"a sequence that runs game code goes on while asked to sleep",
       [](Transform* t, Transform*, std::vector<float>& seen) -> Tween {
         return Tweens::NewSequence()
             .Append(TransformTweens::Scale(t, 2.0f, 0.5f))
             .AppendCallback([t, &seen] { seen.push_back(t->localScale().x); })
             .Append(TransformTweens::Scale(t, 1.0f, 0.5f))
             .SetLoops(-1);
       }},
      {"a tween of a setter the shortcuts do not know goes on while asked to sleep",
       [](Transform* t, Transform*, std::vector<float>& seen) -> Tween {
         return Tweens::To([t] { return t->localScale().x; },
                           [t, &seen](float v) {
                             t->SetLocalScale({v, v, v});
                             seen.push_back(v);
                           },
                           3.0f, 0.6f)
             .SetLoops(-1, LoopType::Yoyo);
       }},
  };
  return cases;
}

bool Asleep(int frame) { return (frame >= 60 && frame < 173) || (frame >= 200 && frame < 390) || frame < 30; }

// What the frames leave outside the sleeps, and the clock on every frame.
std::vector<float> Play(const Case& c, bool sleeps) {
  FrameLoop::ResetForTest();
  GameObject* object = GameObject::Create("Star");
  GameObject* child = GameObject::Create("Glow", object->transform());
  child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
  Transform* t = object->transform();
  std::vector<float> seen;
  Tween tween = c.build(t, child->transform(), seen);
  std::vector<float> out;
  auto look = [&] {
    const Quaternion q = t->rotation();
    for (float v : {t->localScale().x, t->localScale().y, q.x, q.y, q.z, q.w, t->localPosition().x,
                    child->transform()->localPosition().x, child->transform()->localPosition().y})
      out.push_back(v);
  };
  for (int frame = 0; frame < 420; ++frame) {
    const bool asleep = Asleep(frame);
    if (sleeps && asleep && (frame == 0 || !Asleep(frame - 1))) tween.Sleep();
    if (sleeps && !asleep && frame > 0 && Asleep(frame - 1)) tween.Wake();
    if (!asleep) look();
    // Game code writing the same objects now and then, asleep or not.
    if (frame % 7 == 3) {
      t->SetLocalScale({5.0f, 5.0f, 5.0f});
      t->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
      child->transform()->SetLocalPosition({-1.0f, 2.0f, 0.0f});
    }
    if (frame == 300) {
      // Completing a sleeping endless tween ends its loop where an awake one would.
      tween.Complete();
      look();
    }
    const float delta = frame % 5 == 4 ? 1.0f / 30.0f : (frame % 11 == 10 ? 0.0f : 1.0f / 60.0f);
    Tweens::Update(delta, delta);
    if (!asleep) look();
    out.push_back(tween.Elapsed());
    out.push_back(static_cast<float>(tween.CompletedLoops()));
  }
  out.insert(out.end(), seen.begin(), seen.end());
  Tweens::KillAll();
  Tweens::Update(0.0f, 0.0f);
  return out;
}

TEST_F(SleepTest, WokenTweensLeaveWhatTheyWouldHaveLeftAwake) {
  for (const Case& c : Cases()) {
    const std::vector<float> awake = Play(c, false);
    const std::vector<float> slept = Play(c, true);
    ASSERT_EQ(awake.size(), slept.size()) << c.name;
    for (size_t i = 0; i < awake.size(); ++i) ASSERT_EQ(awake[i], slept[i]) << c.name << ", value " << i;
  }
}

// A sequence asleep, and then game code given to it or to a tween inside it (kept through a handle):
// from then on it must play as one that never slept, every frame, with its callbacks as often.
TEST_F(SleepTest, GameCodeGivenToASleepingTweenOrOneInsideItWakesItsFrames) {
  struct Change {
    std::string name;
    std::function<void(Sequence& outer, Sequence& inner, Tween& step, Tween& deep, std::vector<float>& seen)> make;
  };
  const std::vector<Change> changes = {
      {"an update callback on a child",
       [](Sequence&, Sequence&, Tween& step, Tween&, std::vector<float>& seen) {
         step.OnUpdate([&seen] { seen.push_back(1.0f); });
       }},
      {"a completion callback two sequences down",
       [](Sequence&, Sequence&, Tween&, Tween& deep, std::vector<float>& seen) {
         deep.OnComplete([&seen] { seen.push_back(2.0f); });
       }},
      {"an update callback on the sleeping sequence itself",
       [](Sequence& outer, Sequence&, Tween&, Tween&, std::vector<float>& seen) {
         outer.OnUpdate([&seen] { seen.push_back(4.0f); });
       }},
      {"a loop callback on the sleeping sequence itself",
       [](Sequence& outer, Sequence&, Tween&, Tween&, std::vector<float>& seen) {
         outer.OnStepComplete([&seen] { seen.push_back(5.0f); });
       }},
      {"a loop callback on the inner sequence",
       [](Sequence&, Sequence& inner, Tween&, Tween&, std::vector<float>& seen) {
         inner.OnStepComplete([&seen] { seen.push_back(3.0f); });
       }},
      // Easings that run ahead of the linear one: a timeline eased back in time mid-loop would be
      // walked backwards awake but forwards on waking, which no cache changes.
      {"an easing of the sleeping sequence itself",
       [](Sequence& outer, Sequence&, Tween&, Tween&, std::vector<float>&) { outer.SetEase(Ease::OutQuad); }},
      {"a function as the inner sequence's easing",
       [](Sequence&, Sequence& inner, Tween&, Tween&, std::vector<float>&) {
         static_cast<Tween&>(inner).SetEase([](float t) { return std::sqrt(t); });
       }},
  };
  auto play = [](const Change& change, bool sleeps) {
    FrameLoop::ResetForTest();
    GameObject* object = GameObject::Create("Star");
    GameObject* child = GameObject::Create("Glow", object->transform());
    Transform* t = object->transform();
    Tween step = TransformTweens::Scale(t, 2.0f, 0.4f);
    Tween deep = TransformTweens::LocalMove(child->transform(), {0.0f, 1.0f, 0.0f}, 0.3f);
    Sequence inner = Tweens::NewSequence()
                         .Append(deep)
                         .Append(TransformTweens::LocalMove(child->transform(), {1.0f, 0.0f, 0.0f}, 0.3f))
                         .SetLoops(2);
    Sequence outer = Tweens::NewSequence()
                         .Append(step)
                         .Join(TransformTweens::LocalRotate(t, {0.0f, 0.0f, 90.0f}, 0.5f))
                         .Append(inner)
                         .Append(TransformTweens::Scale(t, 1.0f, 0.4f))
                         .SetEase(Ease::Linear)
                         .SetLoops(-1);
    std::vector<float> seen;
    std::vector<float> out;
    // The whole loop is 2.1 s: every child has started by frame 110, and from then on the sleep holds.
    auto look = [&] {
      const Quaternion q = t->localRotation();
      return std::vector<float>{t->localScale().x, q.z, q.w, child->transform()->localPosition().x,
                                child->transform()->localPosition().y};
    };
    std::vector<float> before;
    for (int frame = 0; frame < 320; ++frame) {
      if (sleeps && frame == 20) outer.Sleep();
      if (frame == 160) change.make(outer, inner, step, deep, seen);
      const size_t calls = seen.size();
      Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
      // The waking frame puts the children back where they were first, which runs their callbacks
      // once more: from the next frame on, the callbacks come as often as awake.
      if (frame > 160) out.push_back(static_cast<float>(seen.size() - calls));
      if (frame == 135) before = look();
      if (frame == 159) EXPECT_EQ(look() == before, sleeps) << change.name << ": asleep before the change only when put to sleep";
      if (frame >= 160) {
        for (float v : look()) out.push_back(v);
      }
    }
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
    return out;
  };
  for (const Change& change : changes) {
    const std::vector<float> awake = play(change, false);
    const std::vector<float> slept = play(change, true);
    ASSERT_EQ(awake.size(), slept.size()) << change.name;
    for (size_t i = 0; i < awake.size(); ++i) ASSERT_EQ(awake[i], slept[i]) << change.name << ", value " << i;
  }
}

}  // namespace
