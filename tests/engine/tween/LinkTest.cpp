// A tween made by a shortcut or bound to an object dies with that object, on the first frame after the
// object is gone, without touching it; a check of the game's own given afterwards takes its place.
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

class LinkTest : public tweentest::FreshTweensTest {};

TEST_F(LinkTest, ATweenDiesWithItsObjectOrWhenTheGamesOwnCheckSaysSo) {
  struct Case {
    std::string name;
    // Makes the tween of the object; alive is what a check of the game's answers.
    std::function<Tween(Transform* t, const bool& alive)> make;
    bool destroyObject;
    int frameOfDeath;  // the first frame that leaves the object alone (none: -1)
  };
  const std::vector<Case> cases = {
      {"a shortcut's tween of a destroyed object",
       [](Transform* t, const bool&) { return TransformTweens::LocalMove(t, {4.0f, 0.0f, 0.0f}, 1.0f); }, true, 4},
      {"a value tween bound to a destroyed object",
       [](Transform* t, const bool&) {
         Tween tween = Tweens::To([t] { return t->localPosition().x; },
                                  [t](float x) { t->SetLocalPosition({x, 0.0f, 0.0f}); }, 4.0f, 1.0f);
         return TransformTweens::Bind(tween, t->gameObject());
       },
       true, 4},
      {"a shortcut's tween whose object lives, given a game check that turns false",
       [](Transform* t, const bool& alive) {
         return TransformTweens::LocalMove(t, {4.0f, 0.0f, 0.0f}, 1.0f).SetLink([&alive] { return alive; });
       },
       false, 3},
      {"a shortcut's tween whose object lives, with a game check that stays true",
       [](Transform* t, const bool&) {
         return TransformTweens::LocalMove(t, {4.0f, 0.0f, 0.0f}, 1.0f).SetLink([] { return true; });
       },
       false, -1},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetForTest();
    GameObject* object = GameObject::Create("Cloud");
    Transform* t = object->transform();
    bool alive = true;
    int kills = 0;
    c.make(t, alive).SetEase(Ease::Linear).OnKill([&kills] { ++kills; });
    float last = 0.0f;
    for (int frame = 0; frame < 8; ++frame) {
      if (frame == 3) {
        // The object goes at the end of this frame (and the game's check turns false now).
        if (c.destroyObject) Object::Destroy(object);
        else alive = false;
      }
      FrameLoop::Step(0.05f);
      if (c.destroyObject && frame >= 3) continue;  // gone: nothing of it may be read
      const float x = t->localPosition().x;
      if (c.frameOfDeath >= 0 && frame >= c.frameOfDeath) EXPECT_EQ(x, last) << c.name << ", frame " << frame;
      else EXPECT_GT(x, last) << c.name << ", frame " << frame;
      last = x;
    }
    EXPECT_EQ(kills, c.frameOfDeath >= 0 ? 1 : 0) << c.name;
    EXPECT_EQ(Tweens::ActiveCount(), c.frameOfDeath >= 0 ? 0 : 1) << c.name;
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
  }
}

}  // namespace
