// Cloning object trees: fields copied, references inside the tree pointed at the clones, Awake after.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

using engine::CloneMap;
using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

// Builds object trees, clones them with Object::Instantiate and compares each clone with its
// original. A reference that leads into the copied tree must lead to the matching clone, and one
// that leads out of it must stay as it was. Refs are redirected without help from the component,
// while raw pointers change only through the CloneMap handed to OnCloned. BuildEnemy supplies a
// small hand-made tree for the first two tests; Walk and IndexOf pair the nodes of original and
// clone in the generated ones.
class InstantiateTest : public scenetest::SceneTest {};

struct Weapon : engine::Behaviour {
  int damage = 1;
};

struct Shooter : engine::Behaviour {
  int ammo = 0;
  Ref<Weapon> weapon;                 // inside the tree: follows the clone
  Ref<GameObject> muzzle;             // inside the tree
  Ref<GameObject> target;             // outside the tree: stays
  std::vector<Ref<Weapon>> spares;    // Refs in containers follow too
  Weapon* raw = nullptr;              // raw pointers are the class's own business
  // Stays false on the original, whose weapon is still unset when AddComponent wakes it. The clone
  // starts from that copied false, so a true there can only come from its own Awake finding the
  // Ref filled.
  bool weaponSetAtAwake = false;

  void Awake() override { weaponSetAtAwake = weapon.get() != nullptr && weapon->gameObject() != nullptr; }
  // The copied pointer still names the original's weapon until this line swaps it for the clone's.
  // Without the override, the clone would go on using the original's weapon.
  void OnCloned(const CloneMap& map) override { raw = map(raw); }
};

// The unique_ptr member deletes the implicit copy constructor, so a clone cannot take over the
// field. It gets a newly constructed component instead, whose initializer makes another 5.
struct Unique : engine::Behaviour {
  std::unique_ptr<int> value = std::make_unique<int>(5);
};

// Plain pointers into the scene, which owns the objects; they hold good only while those objects
// live.
struct Fixture {
  GameObject* enemy;
  GameObject* weaponObject;
  GameObject* target;
};

Fixture BuildEnemy() {
  Fixture f;
  f.target = GameObject::Create("Target");
  f.enemy = GameObject::Create("Enemy");
  f.enemy->SetTag("Monster");
  f.enemy->SetLayer(9);
  GameObject* body = GameObject::Create("Body", f.enemy->transform());
  f.weaponObject = GameObject::Create("Weapon", body->transform());
  f.weaponObject->transform()->SetLocalPosition({0, 0, 1});
  GameObject* muzzle = GameObject::Create("Muzzle", f.weaponObject->transform());
  muzzle->SetActive(false);
  Weapon* weapon = f.weaponObject->AddComponent<Weapon>();
  weapon->damage = 40;
  Shooter* shooter = f.enemy->AddComponent<Shooter>();
  shooter->ammo = 12;
  shooter->weapon = weapon;
  shooter->muzzle = muzzle;
  shooter->target = f.target;
  shooter->spares = {weapon, weapon};
  shooter->raw = weapon;
  // Moves the whole tree once the children are attached, so they come along. The quarter turn
  // about y carries the weapon's local (0, 0, 1) to (1, 0, 0), which puts it at (4, 0, 4) in the
  // world.
  f.enemy->transform()->SetPosition({3, 0, 4});
  f.enemy->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  return f;
}

TEST_F(InstantiateTest, CloneRemapsReferencesIntoTheNewTree) {
  Fixture f = BuildEnemy();
  GameObject* clone = Object::Instantiate(f.enemy);
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone, f.enemy);
  EXPECT_EQ(clone->name(), "Enemy");
  EXPECT_EQ(clone->tag(), "Monster");
  EXPECT_EQ(clone->layer(), 9);
  // Target, the original Enemy and the clone; the copies of Body, Weapon and Muzzle hang below the
  // clone and do not count.
  EXPECT_EQ(engine::Scene::roots().size(), 3u);

  auto* shooter = clone->GetComponent<Shooter>();
  Weapon* cloneWeapon = clone->GetComponentInChildren<Weapon>();
  ASSERT_NE(shooter, nullptr);
  ASSERT_NE(cloneWeapon, nullptr);
  EXPECT_NE(cloneWeapon, f.weaponObject->GetComponent<Weapon>());
  EXPECT_EQ(cloneWeapon->damage, 40);
  EXPECT_EQ(shooter->ammo, 12);
  EXPECT_EQ(shooter->weapon.get(), cloneWeapon);
  EXPECT_EQ(shooter->spares[1].get(), cloneWeapon);
  EXPECT_EQ(shooter->raw, cloneWeapon);
  // The path starts below the clone, so it leaves out "Enemy", and it reaches Muzzle although that
  // object is inactive.
  EXPECT_EQ(shooter->muzzle.get(), clone->transform()->Find("Body/Weapon/Muzzle")->gameObject());
  EXPECT_FALSE(shooter->muzzle->activeSelf());
  EXPECT_EQ(shooter->target.get(), f.target);
  EXPECT_TRUE(shooter->weaponSetAtAwake) << "Awake runs after the references are in place";
  EXPECT_TRUE(shooter->isActiveAndEnabled());

  // Placed where the original is.
  EXPECT_EQ(clone->transform()->position(), Vector3(3, 0, 4));
  EXPECT_EQ(cloneWeapon->transform()->position(), Vector3(4, 0, 4));

  // The original is untouched.
  auto* original = f.enemy->GetComponent<Shooter>();
  EXPECT_EQ(original->weapon.get(), f.weaponObject->GetComponent<Weapon>());
}

TEST_F(InstantiateTest, ParentPlacementAndComponentForm) {
  Fixture f = BuildEnemy();
  GameObject* room = GameObject::Create("Room");
  room->transform()->SetPosition({100, 0, 0});

  GameObject* local = Object::Instantiate(f.enemy, room->transform());
  EXPECT_EQ(local->transform()->parent(), room->transform());
  EXPECT_EQ(local->transform()->position(), Vector3(103, 0, 4)) << "local values taken relative to the parent";

  // A position passed in is a world position: under Room at (100, 0, 0) the clone still stands at
  // (1, 0, 1), not at (101, 0, 1).
  GameObject* placed = Object::Instantiate(f.enemy, Vector3(1, 0, 1), Quaternion::identity(), room->transform());
  EXPECT_EQ(placed->transform()->position(), Vector3(1, 0, 1));

  // Cloning through a component copies its whole object and returns the matching component. With
  // no parent given the clone becomes a root and takes the original's world position (4, 0, 4),
  // not its local (0, 0, 1).
  Weapon* weapon = Object::Instantiate(f.weaponObject->GetComponent<Weapon>());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->gameObject()->name(), "Weapon");
  EXPECT_EQ(weapon->transform()->parent(), nullptr);
  EXPECT_EQ(weapon->transform()->position(), f.weaponObject->transform()->position());

  engine::LogCapture log;
  // The cast gives the null a type, so that the GameObject form is the one called.
  EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(InstantiateTest, InactiveOriginalGivesSleepingCloneAndUncopyableFieldsStartFresh) {
  GameObject* original = GameObject::Create("Pool");
  original->SetActive(false);
  scenetest::AddRecorder(original, "r");
  original->AddComponent<Unique>();
  engine::LogCapture log;
  GameObject* clone = Object::Instantiate(original);
  EXPECT_FALSE(clone->activeSelf());
  EXPECT_THAT(scenetest::TakeJournal(), ::testing::IsEmpty());
  // Awake was held back, not lost: the first activation runs it, followed by OnEnable.
  clone->SetActive(true);
  EXPECT_THAT(scenetest::TakeJournal(), ::testing::ElementsAre("r.Awake", "r.OnEnable"));
  ASSERT_NE(clone->GetComponent<Unique>(), nullptr);
  EXPECT_EQ(*clone->GetComponent<Unique>()->value, 5);
  EXPECT_TRUE(log.Contains("has no copy constructor")) << log.Text();
}

// Refs in every place a tree can hold them. The node numbers are the order of a depth-first walk,
// which the original and its clone share.
struct Linker : engine::Behaviour {
  Ref<GameObject> self;
  Ref<Linker> up;       // the parent's
  Ref<Linker> far;      // another node's, anywhere in the tree
  Ref<engine::Transform> farTransform;
  Ref<GameObject> outside;
  Ref<GameObject> gone;  // an object destroyed before the copy
  std::vector<Ref<Linker>> list;
};

// A copy constructor that makes and drops Refs of its own while the tree is copied: temporaries, and a
// list that grows (its Refs move, and the ones moved from go).
struct Shuffler : engine::Behaviour {
  std::vector<Ref<GameObject>> seen;
  // Declaring a copy constructor suppresses the implicit default one, which AddComponent needs to
  // build the original.
  Shuffler() = default;
  // The base must be named here, or it would be default-constructed instead of copied. The list
  // starts empty and is filled Ref by Ref with no reserve, so that it reallocates along the way.
  Shuffler(const Shuffler& other) : engine::Behaviour(other) {
    for (const Ref<GameObject>& ref : other.seen) {
      Ref<GameObject> temporary = ref;
      seen.push_back(temporary);
    }
  }
};

// Appends a node before its children, and the children in sibling order. Two trees of the same
// shape therefore give lists in which equal indices mean corresponding nodes.
void Walk(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (engine::Transform* child : object->transform()->children()) Walk(child->gameObject(), out);
}

// Accepts an object, its transform or one of its components and gives the index of the node it
// belongs to, or -1 when it lies outside the listed tree.
int IndexOf(const std::vector<GameObject*>& nodes, const engine::Object* target) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i] == target || nodes[i]->transform() == target) return static_cast<int>(i);
    for (engine::Component* component : nodes[i]->components()) {
      if (component == target) return static_cast<int>(i);
    }
  }
  return -1;
}

TEST_F(InstantiateTest, RefsIntoTreesOfAnySizeFollowTheClone) {
  for (int size : {1, 2, 7, 8, 9, 16, 17, 64, 300}) {
    SCOPED_TRACE("objects: " + std::to_string(size));
    engine::Scene::Clear();
    GameObject* outside = GameObject::Create("Outside");
    GameObject* doomed = GameObject::Create("Doomed");
    std::vector<GameObject*> made;
    std::vector<Linker*> linkers;
    for (int i = 0; i < size; ++i) {
      // Each node takes up to three children: N1 to N3 go under N0, N4 to N6 under N1. Creation
      // order thus differs from walk order; with 8 objects the walk gives N0, N1, N4, N5, N6, N2,
      // N7, N3.
      engine::Transform* parent = i == 0 ? nullptr : made[(i - 1) / 3]->transform();
      made.push_back(GameObject::Create("N" + std::to_string(i), parent));
      linkers.push_back(made.back()->AddComponent<Linker>());
    }
    // A second loop, because the links may point at nodes created later than the one that holds
    // them.
    for (int i = 0; i < size; ++i) {
      Linker* linker = linkers[i];
      linker->self = made[i];
      if (i > 0) linker->up = linkers[(i - 1) / 3];
      // The links point both forward and back in the walk. With 8 objects N0 names N3, the last
      // node visited, so a target's clone need not exist yet when the Ref to it is copied.
      linker->far = linkers[(i * 7 + 3) % size];
      linker->farTransform = made[(i * 5 + 1) % size]->transform();
      linker->outside = outside;
      linker->gone = doomed;
      linker->list = {linkers[0], linkers[size - 1], linkers[i]};
    }
    auto* shuffler = made[size - 1]->AddComponent<Shuffler>();
    for (int i = 0; i < 20; ++i) shuffler->seen.emplace_back(made[(i * 3) % size]);
    shuffler->seen.emplace_back(outside);
    // Must come before the copy: it empties every gone Ref, and the clones have to hold empty ones
    // as well.
    Object::DestroyImmediate(doomed);

    std::vector<GameObject*> originals;
    Walk(made[0], originals);
    GameObject* clone = Object::Instantiate(made[0]);
    std::vector<GameObject*> clones;
    Walk(clone, clones);
    ASSERT_EQ(clones.size(), originals.size());

    // Each Ref of a clone names the clone of what the original's Ref names, or the same object outside.
    const auto same = [&](const engine::Object* original, const engine::Object* cloned) {
      if (original == nullptr) return cloned == nullptr;
      const int at = IndexOf(originals, original);
      if (at < 0) return cloned == original;
      const GameObject* node = clones[at];
      if (dynamic_cast<const GameObject*>(original) != nullptr) return cloned == node;
      if (dynamic_cast<const engine::Transform*>(original) != nullptr) return cloned == node->transform();
      // What is left can only be a Linker, since no Ref in these trees names another kind of
      // component and each node has exactly one.
      return cloned == node->GetComponent<Linker>();
    };
    for (size_t i = 0; i < originals.size(); ++i) {
      SCOPED_TRACE("node " + originals[i]->name());
      const Linker* from = originals[i]->GetComponent<Linker>();
      const Linker* to = clones[i]->GetComponent<Linker>();
      ASSERT_NE(to, nullptr);
      EXPECT_TRUE(same(from->self.get(), to->self.get()));
      EXPECT_TRUE(same(from->up.get(), to->up.get()));
      EXPECT_TRUE(same(from->far.get(), to->far.get()));
      EXPECT_TRUE(same(from->farTransform.get(), to->farTransform.get()));
      EXPECT_EQ(to->outside.get(), outside);
      EXPECT_EQ(to->gone.get(), nullptr);
      ASSERT_EQ(to->list.size(), from->list.size());
      for (size_t k = 0; k < from->list.size(); ++k) EXPECT_TRUE(same(from->list[k].get(), to->list[k].get()));
    }
    // The shuffler sits on the node created last, which need not be the last one walked, so its
    // place is looked up.
    const Shuffler* copied = clones[IndexOf(originals, shuffler)]->GetComponent<Shuffler>();
    ASSERT_EQ(copied->seen.size(), shuffler->seen.size());
    for (size_t k = 0; k < shuffler->seen.size(); ++k) {
      EXPECT_TRUE(same(shuffler->seen[k].get(), copied->seen[k].get())) << "seen[" << k << "]";
    }
    EXPECT_EQ(linkers[0]->self.get(), made[0]) << "the original keeps its own";
  }
}

// OnCloned gets the map from every class that has one: its own, a base's, behind a second base, or
// one the class made private.
struct Mapping : engine::Behaviour {
  GameObject* rootObject = nullptr;
  engine::Transform* rootTransform = nullptr;
  GameObject* elsewhere = nullptr;
  int calls = 0;
  // On entry the fields still hold the pointers copied from the original. The map returns the
  // clone's counterpart for those inside the tree and hands elsewhere back unchanged.
  void OnCloned(const CloneMap& map) override {
    ++calls;
    rootObject = map(rootObject);
    rootTransform = map(rootTransform);
    elsewhere = map(elsewhere);
  }
};
struct MappingHeir : Mapping {};
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Tagged comes first and has data of its own, so in the usual object layouts the Behaviour part
// does not start at the object's own address.
struct MappingBehind : Tagged, Mapping {};
// The private override can't be named from outside the class, yet a virtual call through a base
// still reaches it.
class MappingHidden : public Mapping {
  void OnCloned(const CloneMap& map) override { Mapping::OnCloned(map); }
};

TEST_F(InstantiateTest, OnClonedReachesEveryClassThatHasOne) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas convert to because they capture nothing.
    // Returning Mapping* lets one loop handle all four classes.
    Mapping* (*add)(GameObject*);
  };
  const Case cases[] = {
      {"its own", [](GameObject* o) -> Mapping* { return o->AddComponent<Mapping>(); }},
      {"a base's", [](GameObject* o) -> Mapping* { return o->AddComponent<MappingHeir>(); }},
      {"behind a second base", [](GameObject* o) -> Mapping* { return o->AddComponent<MappingBehind>(); }},
      {"made private", [](GameObject* o) -> Mapping* { return o->AddComponent<MappingHidden>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Scene::Clear();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Weapon>();  // a class with no OnCloned of its own, before it
    GameObject* leaf = GameObject::Create("Leaf", GameObject::Create("Mid", root->transform())->transform());
    Mapping* mapping = c.add(leaf);
    mapping->rootObject = root;
    mapping->rootTransform = root->transform();
    mapping->elsewhere = elsewhere;

    GameObject* clone = Object::Instantiate(root);
    const Mapping* copied = clone->GetComponentInChildren<Mapping>();
    ASSERT_NE(copied, nullptr);
    // The clone copies a count of 0, so 1 means exactly one call; the original's 0 below shows
    // that the call went to the clone alone.
    EXPECT_EQ(copied->calls, 1);
    EXPECT_EQ(copied->rootObject, clone);
    EXPECT_EQ(copied->rootTransform, clone->transform());
    EXPECT_EQ(copied->elsewhere, elsewhere);
    EXPECT_EQ(mapping->calls, 0);
  }
}

}  // namespace
