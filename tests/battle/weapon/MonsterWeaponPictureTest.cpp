// Pictures of three boss weapons in the arena's room, for a person to look at: the five-shot fan, the
// three rebounding streams in flight, and the warning fan shown while the attack winds up.
#include <iostream>

#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

class MonsterWeaponPictureTest : public WeaponTest {
 protected:
  static void Draw(engine::GameObject* o, engine::DrawnBody::Shape shape, float sx, float sz, engine::Color color,
                   const char* layer) {
    auto* r = o->GetComponent<engine::MeshRenderer>();
    if (r == nullptr) r = o->AddComponent<engine::MeshRenderer>();
    r->body.shape = shape;
    r->body.size = {sx, sz};
    r->body.color = color;
    r->SetSortingLayerName(layer);
  }
  // A phone-sized view of the fixture room, its floor and walls drawn.
  void Stage() {
    battle_test::PhoneCamera(engine::Vector3::zero(), 10.8f, engine::Color(0.16f, 0.17f, 0.2f, 1));
    Room();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    Draw(floor, engine::DrawnBody::Shape::Box, 12, 16, engine::Color(0.3f, 0.36f, 0.28f, 1), "Ground");
  }
  Dummy* Boss() {
    Dummy* boss = Entity(5002, 0, 2);
    boss->SetEulerAngles({0, 180, 0});
    boss->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Draw(boss->gameObject(), engine::DrawnBody::Shape::Circle, 1.2f, 1.2f, engine::Color(0.75f, 0.3f, 0.3f, 1), "Effect");
    return boss;
  }
  // Every bullet in flight marked as a small orb.
  static void MarkBullets() {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit()) Draw(b->gameObject(), engine::DrawnBody::Shape::Circle, 0.35f, 0.35f, engine::Color(1, 0.85f, 0.3f, 1), "Effect");
  }
  static void Save(const char* name) {
    const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/" + name;
    EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
    std::cout << "weapon picture: " << png << "\n";
  }
};

TEST_F(MonsterWeaponPictureTest, TheBossFan) {
  Stage();
  Dummy* boss = Boss();
  auto w = WeaponBase::InitWeapon(boss, 5002);
  w->Attack();
  Frames(20);
  MarkBullets();
  Frames(1);
  Save("Weapon5002Fan.png");
}

TEST_F(MonsterWeaponPictureTest, TheReboundingStreams) {
  Stage();
  Dummy* boss = Boss();
  // The streams fly as the boss's orbs.
  auto w = WeaponBase::Registry().Create("Weapon5108");
  w->Init(boss, 5002);
  w->Attack();
  Frames(40);
  MarkBullets();
  Frames(1);
  Save("Weapon5108Streams.png");
}

TEST_F(MonsterWeaponPictureTest, TheWarningFan) {
  Stage();
  Dummy* boss = Boss();
  DummyHero* hero = Hero(0, -5);
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, 0.9f, 0.9f, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  boss->m_HatredTarget(hero);
  auto w = WeaponBase::InitWeapon(boss, 5073);
  w->SetTarget(hero);
  Frames(2);
  Save("Weapon5073Warning.png");
}

}  // namespace
}  // namespace weapon_test
