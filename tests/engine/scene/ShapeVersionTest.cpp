// The scene's shape version: every change a walk of the tree could see moves it, so that a walk's
// result kept while it stays put is never stale.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Object;
using engine::Scene;

namespace {

// Checks two counters that let callers keep the result of a scene walk: Scene::shapeVersion for
// the tree and its components, Scene::liveVersion for which behaviours take calls. Tables of named
// changes run in order on one scene, and the counter is read before and after each. Further checks
// make sure that changes outside a counter's concern leave it alone, since needless moves would
// throw kept results away.
class ShapeVersionTest : public scenetest::SceneTest {};

class Marker : public engine::Behaviour {};

TEST_F(ShapeVersionTest, EveryChangeAWalkCouldSeeMovesIt) {
  GameObject* room = GameObject::Create("Room");
  GameObject* a = GameObject::Create("A", room->transform());
  GameObject* b = GameObject::Create("B", room->transform());
  GameObject* other = GameObject::Create("Other");
  GameObject* deep = GameObject::Create("Deep", a->transform());
  struct Change {
    std::string what;
    std::function<void()> make;
  };
  // The order matters, as each entry starts from the scene the earlier ones left. B, for example,
  // must have become the last root before moving it to index 0 reorders anything, and the Marker
  // must be added before it can be removed.
  const std::vector<Change> changes = {
      {"a root made", [] { GameObject::Create("Root2"); }},
      {"a child made", [&] { GameObject::Create("C", room->transform()); }},
      {"a child moved to another parent", [&] { b->transform()->SetParent(other->transform()); }},
      {"a child made a root", [&] { b->transform()->SetParent(nullptr); }},
      {"siblings reordered", [&] { b->transform()->SetSiblingIndex(0); }},
      {"an object switched off", [&] { a->SetActive(false); }},
      {"an object switched on", [&] { a->SetActive(true); }},
      {"a component added", [&] { a->AddComponent<Marker>(); }},
      {"a component removed", [&] { Object::DestroyImmediate(a->GetComponent<Marker>()); }},
      {"a tree cloned", [&] { Object::Instantiate(room, other->transform()); }},
      {"a child destroyed at once", [&] { Object::DestroyImmediate(deep); }},
      {"an object destroyed at the frame's end",
       [&] {
         Object::Destroy(other);
         // Destroy only marks the object; the tree changes when this frame ends, so the Step
         // belongs to the change being measured.
         engine::FrameLoop::Step(1.0f / 60.0f);
       }},
  };
  for (const Change& change : changes) {
    const uint64_t before = Scene::shapeVersion();
    change.make();
    // Only a difference is required, not a particular step: one change may move the version more
    // than once.
    EXPECT_NE(Scene::shapeVersion(), before) << change.what;
  }
}

TEST_F(ShapeVersionTest, AFrameThatChangesNoShapeKeepsIt) {
  GameObject* hero = GameObject::Create("Hero");
  GameObject::Create("Weapon", hero->transform());
  engine::FrameLoop::Step(1.0f / 60.0f);
  // Read after a full frame, so that building the scene does not count. Position and name are not
  // part of the shape, so a result that depends on either cannot be kept by this version.
  const uint64_t before = Scene::shapeVersion();
  hero->transform()->SetLocalPosition({1, 2, 3});
  hero->SetName("Hero2");
  hero->SetActive(true);  // already on
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(Scene::shapeVersion(), before);
}

// Which behaviours are live: every change of an enabled flag or of whether a behaviour takes calls
// moves the live version (a walk that reads isActiveAndEnabled keeps its findings by it).
TEST_F(ShapeVersionTest, EveryChangeOfWhatIsLiveMovesTheLiveVersion) {
  GameObject* room = GameObject::Create("Room");
  GameObject* a = GameObject::Create("A", room->transform());
  Marker* marker = a->AddComponent<Marker>();
  GameObject* sleeping = GameObject::Create("Sleeping");
  sleeping->SetActive(false);
  // Added under an inactive object, so it is not live. Disabling it later still has to move the
  // version, although isActiveAndEnabled is false both before and after.
  Marker* asleep = sleeping->AddComponent<Marker>();
  struct Change {
    std::string what;
    std::function<void()> make;
  };
  // The marker is enabled again before its parent is switched off; otherwise that switch would
  // change nothing live.
  const std::vector<Change> changes = {
      {"a behaviour disabled", [&] { marker->SetEnabled(false); }},
      {"a behaviour enabled", [&] { marker->SetEnabled(true); }},
      {"a parent switched off", [&] { room->SetActive(false); }},
      {"a parent switched on", [&] { room->SetActive(true); }},
      {"a behaviour on a switched-off object disabled", [&] { asleep->SetEnabled(false); }},
      {"a behaviour added to a live object", [&] { a->AddComponent<Marker>(); }},
      {"a live behaviour destroyed at once", [&] { Object::DestroyImmediate(marker); }},
  };
  for (const Change& change : changes) {
    const uint64_t before = Scene::liveVersion();
    change.make();
    EXPECT_NE(Scene::liveVersion(), before) << change.what;
  }
  // Set to what it is already, or moved about: nothing goes live or stops.
  const uint64_t before = Scene::liveVersion();
  // The first Marker is destroyed by now, so this finds the one added in the table, which is
  // enabled already.
  a->GetComponent<Marker>()->SetEnabled(true);
  a->transform()->SetLocalPosition({1, 2, 3});
  // The first frame of this test: the remaining Marker takes part in it for the first time, and
  // that must not count as going live.
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(Scene::liveVersion(), before);
}

}  // namespace
