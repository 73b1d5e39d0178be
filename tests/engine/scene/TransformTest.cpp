// World placement through parents (rotation and scale), re-parenting and sibling order.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public scenetest::SceneTest {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTest, WorldValuesThroughRotatedScaledParents) {
  Transform* room = GameObject::Create("Room")->transform();
  Transform* hero = GameObject::Create("Hero", room)->transform();
  Transform* weapon = GameObject::Create("Weapon", hero)->transform();
  room->SetLocalPosition({10, 0, 0});
  room->SetLocalScale({2, 2, 2});
  hero->SetLocalPosition({0, 0, 1});
  hero->SetLocalEulerAngles({0, 90, 0});
  weapon->SetLocalPosition({0, 0, 1});

  ExpectNear(hero->position(), {10, 0, 2});
  ExpectNear(weapon->position(), {12, 0, 2});  // hero faces +x; the weapon sits 1 ahead, scaled by 2
  ExpectNear(weapon->forward(), Vector3::right());
  ExpectNear(weapon->lossyScale(), {2, 2, 2});
  ExpectNear(weapon->eulerAngles(), {0, 90, 0}, 1e-3f);
  ExpectNear(hero->TransformPoint({1, 0, 0}), {10, 0, 0});
  ExpectNear(hero->InverseTransformPoint({10, 0, 0}), {1, 0, 0});
  ExpectNear(hero->TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(hero->InverseTransformDirection(Vector3::right()), Vector3::forward());

  // A change up the tree reaches cached children.
  room->SetLocalPosition({0, 0, 0});
  ExpectNear(weapon->position(), {2, 0, 2});
  room->SetLocalRotation(Quaternion::Euler(0, -90, 0));
  ExpectNear(weapon->forward(), Vector3::forward());
  ExpectNear(weapon->position(), {-2, 0, 2});

  // Setting world values writes the right local ones.
  weapon->SetPosition({0, 0, 0});
  ExpectNear(weapon->position(), {0, 0, 0});
  weapon->SetRotation(Quaternion::identity());
  ExpectNear(weapon->forward(), Vector3::forward());
  ExpectNear(weapon->localEulerAngles(), {0, 0, 0}, 1e-3f);
}

TEST_F(TransformTest, EulerAnglesReadBackAsSet) {
  Transform* t = GameObject::Create("Turret")->transform();
  t->SetLocalEulerAngles({0, -90, 0});
  ExpectNear(t->localEulerAngles(), {0, 270, 0});
  t->SetLocalEulerAngles({100, 0, 0});  // another decomposition of the same turn would read (80, 180, 180)
  ExpectNear(t->localEulerAngles(), {100, 0, 0});
  t->Rotate({0, 30, 0});
  ExpectNear(t->rotation() * Vector3::forward(), Quaternion::Euler(100, 0, 0) * Quaternion::Euler(0, 30, 0) * Vector3::forward());
}

TEST_F(TransformTest, EulerAnglesWrapIntoOneTurn) {
  Transform* t = GameObject::Create("Turret")->transform();
  const std::pair<Vector3, Vector3> cases[] = {
      {{0, 90, 359.5f}, {0, 90, 359.5f}},  // in the turn already
      {{360, -90, 725}, {0, 270, 5}},
      {{-360, -0.25f, 1e-7f}, {0, 359.75f, 1e-7f}},
      {{-720.5f, 1080, 359.99997f}, {359.5f, 0, 359.99997f}},
  };
  for (const auto& [set, read] : cases) {
    t->SetLocalEulerAngles(set);
    const Vector3 got = t->localEulerAngles();
    EXPECT_EQ(got.x, read.x) << set.x;
    EXPECT_EQ(got.y, read.y) << set.y;
    EXPECT_EQ(got.z, read.z) << set.z;
  }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetLocalPosition({5, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = GameObject::Create("Child")->transform();
  child->SetLocalPosition({1, 0, 0});

  child->SetParent(parent);  // world stays
  ExpectNear(child->position(), {1, 0, 0});
  ExpectNear(child->lossyScale(), {1, 1, 1});
  ExpectNear(child->forward(), Vector3::forward());
  const Vector3 local = child->localPosition();
  ExpectNear(local, {0, 0, -2});
  child->SetParent(nullptr, false);  // local stays, so the world place changes
  EXPECT_EQ(child->parent(), nullptr);
  ExpectNear(child->position(), local);
  child->SetParent(parent, false);
  ExpectNear(child->localPosition(), local);
  ExpectNear(child->position(), {1, 0, 0});

  engine::LogCapture log;
  parent->SetParent(child);  // under its own child: refused
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(child->IsChildOf(parent));
  EXPECT_EQ(child->root(), parent);
}

TEST_F(TransformTest, SiblingOrder) {
  Transform* list = GameObject::Create("List")->transform();
  Transform* a = GameObject::Create("A", list)->transform();
  Transform* b = GameObject::Create("B", list)->transform();
  Transform* c = GameObject::Create("C", list)->transform();
  auto names = [&] {
    std::string s;
    for (Transform* t : list->children()) s += t->name();
    return s;
  };
  EXPECT_EQ(names(), "ABC");
  c->SetAsFirstSibling();
  EXPECT_EQ(names(), "CAB");
  c->SetSiblingIndex(1);
  EXPECT_EQ(names(), "ACB");
  a->SetAsLastSibling();
  EXPECT_EQ(names(), "CBA");
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetSiblingIndex(99);
  EXPECT_EQ(names(), "CAB");
  EXPECT_EQ(list->GetChild(0), c);
  EXPECT_EQ(list->GetChild(3), nullptr);
  EXPECT_EQ(list->GetSiblingIndex(), 0);  // roots have an order too
  GameObject::Create("Second");
  list->SetAsLastSibling();
  EXPECT_EQ(engine::Scene::roots().back(), list);
}

TEST_F(TransformTest, ChildrenLeavingAPoolKeepTheOthersInOrder) {
  // A pool's parent gives up some of its many children every frame, takes others back, and is read in
  // between: its order, count, indices and lookups stay exact, before and after the frame ends.
  Transform* pool = GameObject::Create("Pool")->transform();
  Transform* room = GameObject::Create("Room")->transform();
  std::vector<Transform*> order;  // what the pool's children must read
  std::vector<Transform*> all;
  for (int i = 0; i < 150; ++i) {
    all.push_back(GameObject::Create("c" + std::to_string(i), pool)->transform());
    order.push_back(all.back());
  }
  auto check = [&](const char* when) {
    ASSERT_EQ(pool->childCount(), static_cast<int32_t>(order.size())) << when;
    EXPECT_EQ(pool->children(), order) << when;
    for (size_t i = 0; i < order.size(); i += 7) {
      EXPECT_EQ(order[i]->GetSiblingIndex(), static_cast<int32_t>(i)) << when;
      EXPECT_EQ(pool->GetChild(static_cast<int32_t>(i)), order[i]) << when;
      EXPECT_EQ(pool->Find(order[i]->name()), order[i]) << when;
    }
  };
  uint32_t seed = 3;
  for (int frame = 0; frame < 12; ++frame) {
    for (int k = 0; k < 40; ++k) {
      seed = seed * 1103515245u + 12345u;
      Transform* t = all[(seed >> 8) % all.size()];
      if (t->parent() == pool) {
        t->SetParent(room, false);
        std::erase(order, t);
      } else {
        t->SetParent(pool, false);
        order.push_back(t);
      }
      // Now and then read in the middle of the changes, as a pool looking for a free one does.
      if (k % 13 == 0) check("between changes");
    }
    EXPECT_EQ(pool->childCount() + room->childCount(), static_cast<int32_t>(all.size()));
    check("before the frame");
    engine::FrameLoop::Step(0.01f);
    check("after the frame");
  }
  // The list tears down with holes in it.
  all[0]->SetParent(room, false);
  engine::Object::DestroyImmediate(pool->gameObject());
  engine::FrameLoop::Step(0.01f);
  EXPECT_GT(room->childCount(), 0);
}

TEST_F(TransformTest, AMoveReachesEveryPartReadSinceTheLastOneAndNoOther) {
  // A bullet's parts: some read every frame, some only now and then, some moved to another parent or
  // destroyed while clean. Every read must give what the locals give now, however stale the part was.
  Transform* pool = GameObject::Create("Pool")->transform();
  Transform* other = GameObject::Create("Other")->transform();
  other->SetPosition({100, 0, 0});
  Transform* bullet = GameObject::Create("Bullet", pool)->transform();
  Transform* model = GameObject::Create("Model", bullet)->transform();
  model->SetLocalScale({2, 2, 2});
  std::vector<Transform*> parts;
  for (int i = 0; i < 5; ++i) {
    parts.push_back(GameObject::Create("p" + std::to_string(i), model)->transform());
    parts.back()->SetLocalPosition({0, 0, static_cast<float>(i)});
  }
  Transform* tip = GameObject::Create("Tip", parts[1])->transform();
  tip->SetLocalPosition({1, 0, 0});
  // Where a part must be: the bullet turned by yaw at at, the model doubling what is below it.
  auto expect = [](Transform* t, Vector3 at, float yaw, Vector3 local, const char* when) {
    SCOPED_TRACE(when);
    const Vector3 want = at + Quaternion::Euler(0, yaw, 0) * (local * 2.0f);
    ExpectNear(t->position(), want);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, yaw, 0)), 0.0f, 0.05f) << when;
  };
  Vector3 at;
  float yaw = 0;
  for (int frame = 0; frame < 9; ++frame) {
    at = {0.5f * static_cast<float>(frame), 1, -static_cast<float>(frame)};
    bullet->SetPosition(at);
    if (frame % 3 == 0) {
      yaw = 20.0f * static_cast<float>(frame);
      bullet->SetRotation(Quaternion::Euler(0, yaw, 0));
    }
    // A different part is read each frame, the tip every third frame only.
    expect(parts[static_cast<size_t>(frame % 5)], at, yaw, {0, 0, static_cast<float>(frame % 5)}, "a part");
    if (frame % 3 == 2) expect(tip, at, yaw, {1, 0, 1}, "the tip");
  }
  for (size_t i = 0; i < parts.size(); ++i) expect(parts[i], at, yaw, {0, 0, static_cast<float>(i)}, "every part");

  // A clean part moved under another parent follows that one, not the bullet.
  parts[2]->SetParent(other, false);
  ExpectNear(parts[2]->position(), {100, 0, 2});
  bullet->SetPosition({7, 0, 7});
  ExpectNear(parts[2]->position(), {100, 0, 2});
  other->SetPosition({50, 0, 0});
  ExpectNear(parts[2]->position(), {50, 0, 2});
  // And back, read, then the bullet moves again.
  parts[2]->SetParent(model, false);
  expect(parts[2], {7, 0, 7}, yaw, {0, 0, 2}, "back");
  bullet->SetPosition({8, 0, 8});
  expect(parts[2], {8, 0, 8}, yaw, {0, 0, 2}, "back and moved");

  // Clean parts destroyed, now and at the end of the frame, while their siblings are read and moved.
  expect(parts[3], {8, 0, 8}, yaw, {0, 0, 3}, "before it goes");
  expect(tip, {8, 0, 8}, yaw, {1, 0, 1}, "before its parent goes");
  engine::Object::DestroyImmediate(parts[3]->gameObject());
  engine::Object::Destroy(parts[1]->gameObject());
  engine::FrameLoop::Step(0.01f);
  bullet->SetPosition({9, 0, 9});
  for (size_t i : {0u, 2u, 4u}) expect(parts[i], {9, 0, 9}, yaw, {0, 0, static_cast<float>(i)}, "after");
  bullet->SetPosition({10, 0, 10});
  expect(parts[4], {10, 0, 10}, yaw, {0, 0, 4}, "after again");
}

TEST_F(TransformTest, AWatchedPartIsListedWhenAnAncestorMovesAfterItWasRead) {
  Transform* bullet = GameObject::Create("Bullet")->transform();
  Transform* model = GameObject::Create("Model", bullet)->transform();
  Transform* box = GameObject::Create("Box", model)->transform();
  GameObject::Create("Unread", model);
  engine::detail::MoveWatch::Watch(box);
  auto listed = [box] {
    const std::vector<Transform*>& moved = engine::detail::MoveWatch::Moved();
    return std::count(moved.begin(), moved.end(), box);
  };
  for (int frame = 0; frame < 3; ++frame) {
    engine::detail::MoveWatch::Clear();
    (void)box->position();
    bullet->SetPosition({static_cast<float>(frame), 0, 0});
    EXPECT_EQ(listed(), 1) << frame;
    bullet->SetPosition({static_cast<float>(frame), 0, 1});  // already stale: listed once
    EXPECT_EQ(listed(), 1) << frame;
    ExpectNear(box->position(), {static_cast<float>(frame), 0, 1});
  }
  engine::detail::MoveWatch::Clear();
}

TEST_F(TransformTest, APartStaleFromAMoveStillFollowsATurnOrScaleAboveIt) {
  // A part whose ancestors only moved keeps its world turn and scale: each step below changes a turn,
  // a scale or a parent while parts are stale from a move, and every part must then read exactly what
  // a tree given the same changes and read only at the end reads (the same bits, not merely close).
  struct Tree {
    Transform* room;
    Transform* bullet;
    Transform* model;
    Transform* tip;
    Transform* side;  // a second root the tip is moved under
  };
  using Change = std::function<void(Tree&)>;
  auto build = [](const std::string& prefix) {
    Tree t{};
    t.room = GameObject::Create(prefix + "room")->transform();
    t.bullet = GameObject::Create(prefix + "bullet", t.room)->transform();
    t.model = GameObject::Create(prefix + "model", t.bullet)->transform();
    t.tip = GameObject::Create(prefix + "tip", t.model)->transform();
    t.side = GameObject::Create(prefix + "side")->transform();
    return t;
  };
  std::vector<Change> done;
  Tree live = build("live ");
  auto apply = [&](const Change& change) {
    change(live);
    done.push_back(change);
  };
  auto expectSame = [&](const char* when) {
    SCOPED_TRACE(when);
    Tree fresh = build("fresh ");
    for (const Change& change : done) change(fresh);
    const Transform* livePart[] = {live.room, live.bullet, live.model, live.tip, live.side};
    Transform* freshPart[] = {fresh.room, fresh.bullet, fresh.model, fresh.tip, fresh.side};
    // Vector3's == allows for rounding: the bits are compared here.
    auto bits = [](Vector3 v) { return std::vector<float>{v.x, v.y, v.z}; };
    for (size_t i = 0; i < 5; ++i) {
      const Quaternion q = livePart[i]->rotation(), fq = freshPart[i]->rotation();
      EXPECT_THAT(bits(livePart[i]->position()), testing::ElementsAreArray(bits(freshPart[i]->position()))) << i;
      EXPECT_THAT((std::vector<float>{q.x, q.y, q.z, q.w}), testing::ElementsAre(fq.x, fq.y, fq.z, fq.w)) << i;
      EXPECT_THAT(bits(livePart[i]->lossyScale()), testing::ElementsAreArray(bits(freshPart[i]->lossyScale()))) << i;
      EXPECT_THAT(bits(livePart[i]->TransformVector({1, 2, 3})),
                  testing::ElementsAreArray(bits(freshPart[i]->TransformVector({1, 2, 3})))) << i;
    }
    std::vector<GameObject*> roots;  // a root takes its children with it
    for (Transform* t : freshPart)
      if (t->parent() == nullptr) roots.push_back(t->gameObject());
    for (GameObject* root : roots) engine::Object::DestroyImmediate(root);
  };
  apply([](Tree& t) {
    t.model->SetLocalPosition({0, 0.5f, 0});
    t.tip->SetLocalPosition({0, 0, 0.35f});
    t.side->SetLocalEulerAngles({0, 30, 0});
  });
  expectSame("built");
  // Each step: the bullet moves first, so that every part below it is stale, then the change.
  const std::pair<const char*, Change> steps[] = {
      {"the room turns", [](Tree& t) { t.room->SetLocalRotation(Quaternion::Euler(0, 40, 0)); }},
      {"the room grows", [](Tree& t) { t.room->SetLocalScale({2, 2, 3}); }},
      {"the model turns by angles", [](Tree& t) { t.model->SetLocalEulerAngles({10, 0, 5}); }},
      {"the bullet turns in the world", [](Tree& t) { t.bullet->SetRotation(Quaternion::Euler(0, 123, 0)); }},
      {"the tip goes under the side, locals kept", [](Tree& t) { t.tip->SetParent(t.side, false); }},
      {"the side turns", [](Tree& t) { t.side->Rotate({0, 15, 0}); }},
      {"the tip comes back, world kept", [](Tree& t) { t.tip->SetParent(t.model, true); }},
      {"the tip goes to the root", [](Tree& t) { t.tip->SetParent(nullptr, true); }},
      {"the tip comes back under the model", [](Tree& t) { t.tip->SetParent(t.model, false); }},
      {"only moves", [](Tree& t) { t.room->SetLocalPosition({1, 0, 1}); }},
      // A local turn or scale set to what it is already, and one that only looks the same.
      {"the room is given its own turn and scale", [](Tree& t) {
         t.room->SetLocalRotation(t.room->localRotation());
         t.room->SetLocalScale(t.room->localScale());
       }},
      {"the model is given its angles again", [](Tree& t) { t.model->SetLocalEulerAngles({10, 0, 5}); }},
      {"the model's angles a full turn on", [](Tree& t) { t.model->SetLocalEulerAngles({370, 360, 365}); }},
      {"the room grows, the model's angles again", [](Tree& t) {
         t.room->SetLocalScale({1, 3, 2});
         t.model->SetLocalEulerAngles({370, 360, 365});
       }},
      {"the room flattens", [](Tree& t) { t.room->SetLocalScale({1, 0, 2}); }},
      {"the room comes back from flat", [](Tree& t) { t.room->SetLocalScale({2, 1, 2}); }},
  };
  float x = 0.0f;
  for (const auto& [what, change] : steps) {
    (void)live.tip->position();  // clean, so that the move reaches it
    x += 0.25f;
    apply([x](Tree& t) { t.bullet->SetPosition({x, 1, -x}); });
    apply(change);
    expectSame(what);
    x += 0.25f;
    apply([x](Tree& t) { t.bullet->SetPosition({x, 1, x}); });  // and a move after the change
    expectSame(what);
  }
}

TEST_F(TransformTest, LookAtAndTranslate) {
  Transform* t = GameObject::Create("Monster")->transform();
  t->SetPosition({1, 0, 1});
  t->LookAt(Vector3{1, 0, 5});
  ExpectNear(t->forward(), Vector3::forward());
  t->LookAt(Vector3{5, 0, 1});
  ExpectNear(t->forward(), Vector3::right());
  t->Translate({0, 0, 2});  // along its own forward
  ExpectNear(t->position(), {3, 0, 1});
  t->Translate({0, 0, 2}, engine::Space::World);
  ExpectNear(t->position(), {3, 0, 3});
  t->RotateAround({3, 0, 0}, Vector3::up(), 90);
  ExpectNear(t->position(), {6, 0, 0});
}

}  // namespace

namespace {

// A UI-style transform that replaces the plain one, as RectTransform does.
struct PanelTransform : engine::Transform {
  float width = 100.0f;
};

class TransformReplaceTest : public scenetest::SceneTest {};

TEST_F(TransformReplaceTest, DerivedTransformTakesOverPlaceParentAndChildren) {
  Transform* canvas = GameObject::Create("Canvas")->transform();
  GameObject::Create("Before", canvas);
  GameObject* panel = GameObject::Create("Panel", canvas);
  GameObject::Create("After", canvas);
  GameObject* label = GameObject::Create("Label", panel->transform());
  panel->transform()->SetLocalPosition({1, 2, 3});
  engine::Ref<Transform> old = panel->transform();
  EXPECT_EQ(label->transform()->position(), Vector3(1, 2, 3));  // clean before the change

  auto* replaced = panel->AddComponent<PanelTransform>();
  EXPECT_EQ(panel->transform(), replaced);
  EXPECT_EQ(panel->components().front(), replaced);
  EXPECT_EQ(panel->GetComponents<Transform>().size(), 1u);
  EXPECT_FALSE(old) << "the plain transform is gone";
  EXPECT_EQ(replaced->parent(), canvas);
  EXPECT_EQ(replaced->GetSiblingIndex(), 1);
  EXPECT_EQ(label->transform()->parent(), replaced);
  EXPECT_EQ(replaced->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(label->transform()->position(), Vector3(1, 2, 3));
  // The children read before the change still follow their new parent's moves.
  canvas->SetPosition({10, 0, 0});
  EXPECT_EQ(label->transform()->position(), Vector3(11, 2, 3));

  // Cloning keeps the derived kind and its fields.
  replaced->width = 40.0f;
  GameObject* copy = engine::Object::Instantiate(panel, canvas);
  auto* copied = dynamic_cast<PanelTransform*>(copy->transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->width, 40.0f);
  EXPECT_EQ(copy->transform()->Find("Label")->parent(), copied);
}

}  // namespace
