// A sequence leaves out a finished child's write when a later child of the same object overwrites it in
// the same pass. Nothing may tell: each case is built twice, once with the transform shortcuts (whose
// writes are known) and once with plain getters and setters doing the same, and played frame by frame
// with game code writing the object between frames; every value seen must be the same, to the bit.
#include <gtest/gtest.h>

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

class SequenceWritesTest : public tweentest::FreshTweensTest {};

// One copy of a case: the shortcuts, or plain tweens through the same transform calls.
struct Maker {
  bool shortcut;
  Tween Scale(Transform* t, float to, float d) const {
    if (shortcut) return TransformTweens::Scale(t, to, d);
    return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3(to, to, to), d);
  }
  Tween Rotate(Transform* t, Vector3 to, float d) const {
    if (shortcut) return TransformTweens::Rotate(t, to, d);
    return Tweens::ToAngles([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, to, d);
  }
  Tween Move(Transform* t, Vector3 to, float d) const {
    if (shortcut) return TransformTweens::Move(t, to, d);
    return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, d);
  }
  Tween LocalMove(Transform* t, Vector3 to, float d) const {
    if (shortcut) return TransformTweens::LocalMove(t, to, d);
    return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, d);
  }
};

struct Case {
  std::string name;
  // Builds the sequence on an object and its child; what its callbacks see goes to seen.
  std::function<void(const Maker&, Transform* t, Transform* child, std::vector<float>& seen)> build;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"an endless grow, spin and shrink",
       [](const Maker& m, Transform* t, Transform*, std::vector<float>&) {
         Tweens::NewSequence()
             .Append(m.Scale(t, 1.0f, 1.0f).SetEase(Ease::Linear))
             .Join(m.Rotate(t, {0.0f, 0.0f, 180.0f}, 1.0f).SetEase(Ease::Linear))
             .Append(m.Scale(t, 0.0f, 1.0f).SetEase(Ease::Linear))
             .Join(m.Rotate(t, {0.0f, 0.0f, 360.0f}, 1.0f).SetEase(Ease::Linear))
             .AppendInterval(0.33f)
             .SetLoops(-1);
       }},
      {"a child between that looks at the finished value each frame",
       [](const Maker& m, Transform* t, Transform*, std::vector<float>& seen) {
         Tweens::NewSequence()
             .Append(m.Scale(t, 2.0f, 0.5f))
             .Join(m.LocalMove(t, {4.0f, 0.0f, 0.0f}, 3.0f).OnUpdate([t, &seen] { seen.push_back(t->localScale().x); }))
             .Insert(1.0f, m.Scale(t, 3.0f, 1.0f))
             .SetLoops(2);
       }},
      {"a move between of a child placed by the finished scale",
       [](const Maker& m, Transform* t, Transform* child, std::vector<float>&) {
         Tweens::NewSequence()
             .Append(m.Scale(t, 2.0f, 0.5f))
             .Join(m.Move(child, {3.0f, 1.0f, 0.0f}, 3.0f))
             .Insert(1.0f, m.Scale(t, 3.0f, 1.0f))
             .SetLoops(2, LoopType::Yoyo);
       }},
      {"a finished child whose value is not written again later",
       [](const Maker& m, Transform* t, Transform*, std::vector<float>&) {
         Tweens::NewSequence()
             .Append(m.Scale(t, 2.0f, 0.5f))
             .Append(m.Rotate(t, {0.0f, 90.0f, 0.0f}, 1.0f))
             .AppendInterval(1.0f)
             .SetLoops(3);
       }},
  };
  return cases;
}

// What a frame leaves: the object's and its child's values, then what the callbacks saw.
std::vector<float> Play(const Case& c, bool shortcut) {
  FrameLoop::ResetForTest();
  GameObject* object = GameObject::Create("Star");
  GameObject* child = GameObject::Create("Glow", object->transform());
  child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
  Transform* t = object->transform();
  std::vector<float> seen;
  c.build(Maker{shortcut}, t, child->transform(), seen);
  std::vector<float> out;
  for (int frame = 0; frame < 400; ++frame) {
    // Game code moving the same object every few frames, between the tweens' passes.
    if (frame % 7 == 3) {
      t->SetLocalScale({5.0f, 5.0f, 5.0f});
      t->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
      t->SetLocalPosition({-1.0f, 2.0f, 0.0f});
    }
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    const Quaternion q = t->rotation();
    for (float v : {t->localScale().x, t->localScale().y, q.x, q.y, q.z, q.w, t->localPosition().x,
                    child->transform()->localPosition().x, child->transform()->localPosition().y})
      out.push_back(v);
  }
  out.insert(out.end(), seen.begin(), seen.end());
  Tweens::KillAll();
  Tweens::Update(0.0f, 0.0f);
  return out;
}

TEST_F(SequenceWritesTest, LeftOutWritesAreNeverSeen) {
  for (const Case& c : Cases()) {
    const std::vector<float> plain = Play(c, false);
    const std::vector<float> shortcuts = Play(c, true);
    ASSERT_EQ(plain.size(), shortcuts.size()) << c.name;
    for (size_t i = 0; i < plain.size(); ++i) {
      // Bit for bit: the same calls on the same values.
      ASSERT_EQ(plain[i], shortcuts[i]) << c.name << ", value " << i % 9 << " of frame " << i / 9;
    }
  }
}

}  // namespace
