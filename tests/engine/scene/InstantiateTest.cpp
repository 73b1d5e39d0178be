// Cloning object trees: fields copied, references inside the tree pointed at the clones, Awake after.
#include <gmock/gmock.h>

#include <memory>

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
  bool weaponSetAtAwake = false;

  void Awake() override { weaponSetAtAwake = weapon.get() != nullptr && weapon->gameObject() != nullptr; }
  void OnCloned(const CloneMap& map) override { raw = map(raw); }
};

struct Unique : engine::Behaviour {
  std::unique_ptr<int> value = std::make_unique<int>(5);
};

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

  GameObject* placed = Object::Instantiate(f.enemy, Vector3(1, 0, 1), Quaternion::identity(), room->transform());
  EXPECT_EQ(placed->transform()->position(), Vector3(1, 0, 1));

  Weapon* weapon = Object::Instantiate(f.weaponObject->GetComponent<Weapon>());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->gameObject()->name(), "Weapon");
  EXPECT_EQ(weapon->transform()->parent(), nullptr);
  EXPECT_EQ(weapon->transform()->position(), f.weaponObject->transform()->position());

  engine::LogCapture log;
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
  clone->SetActive(true);
  EXPECT_THAT(scenetest::TakeJournal(), ::testing::ElementsAre("r.Awake", "r.OnEnable"));
  ASSERT_NE(clone->GetComponent<Unique>(), nullptr);
  EXPECT_EQ(*clone->GetComponent<Unique>()->value, 5);
  EXPECT_TRUE(log.Contains("has no copy constructor")) << log.Text();
}

}  // namespace
