// The hero, standing still with the bow of weapon 1001, clears a small room of monsters: a stand-in
// auto-attack turns it to the nearest enemy and plays the two attack phases on the weapon's hooks. A
// picture of arrows in flight is saved for a look.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "tests/battle/weapon/RoomPicture.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

class RoomClearTest : public WeaponTest {
 protected:
  // Outer walls round the picture's cells and a stone box on every '#'.
  void BuildRoom(const std::vector<std::string>& picture) {
    const RoomPicture room = ReadRoomPicture(picture, -5, 6);
    const float cx = (room.left + room.right) / 2, cz = (room.top + room.bottom) / 2;
    const float w = room.right - room.left, h = room.top - room.bottom;
    Wall(cx, room.top + 0.5f, w + 2, 1);
    Wall(cx, room.bottom - 0.5f, w + 2, 1);
    Wall(room.left - 0.5f, cz, 1, h + 2);
    Wall(room.right + 0.5f, cz, 1, h + 2);
    const float cellZ = h / 10.0f;
    for (const engine::Vector3& p : room.stones) {
      Wall(p.x, p.z, 1, cellZ, LayerManager::Bullet2Map)->AddComponent<engine::MeshRenderer>()->body =
          engine::DrawnBody{engine::DrawnBody::Shape::Box, {1, cellZ}, {}, {}, engine::Color(0.45f, 0.42f, 0.4f, 1)};
    }
  }
  static void Body(EntityBase* e, engine::Color color) {
    e->gameObject()->AddComponent<engine::MeshRenderer>()->body =
        engine::DrawnBody{engine::DrawnBody::Shape::Circle, {0.8f, 0.8f}, {}, {}, color};
  }
  // The stand-in auto-attack's choice: the living monster nearest to the hero.
  static EntityBase* Nearest(DummyHero* hero, const std::vector<engine::Ref<Dummy>>& monsters) {
    EntityBase* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<Dummy>& m : monsters) {
      if (m.get() == nullptr || m->GetIsDead()) continue;
      const float d = (m->transform()->position() - hero->transform()->position()).magnitude();
      if (best == nullptr || d < bestDistance) best = m.get(), bestDistance = d;
    }
    return best;
  }
  // One attack of the stand-in auto-attack: aim, wind-up, shot, follow-through.
  static void AttackOnce(DummyHero* hero, WeaponBase& weapon, EntityBase* target) {
    const engine::Vector3 d = target->transform()->position() - hero->transform()->position();
    // The hero's own facing turns; its root object never does.
    hero->SetEulerAngles({0, Utils::getAngle(d.x, d.z), 0});
    weapon.SetTarget(target);
    weapon.OnAttackStartStartAction();
    Frames(12);
    weapon.Attack();
    weapon.OnAttackStartEndAction();
    weapon.OnAttackEndStartAction();
    Frames(12);
    weapon.OnAttackEndEndAction();
  }
};

TEST_F(RoomClearTest, TheHeroWithTheBowClearsTheRoomStandingStill) {
  BuildRoom({
      "...........",
      "..a.....a..",
      "...........",
      "....#......",
      ".........#.",
      "...........",
      "..#......a.",
      "...........",
      "...........",
      "...........",
  });
  DummyHero* hero = Hero(0, -3);
  Body(hero, engine::Color(0.2f, 0.5f, 0.95f, 1));
  std::vector<engine::Ref<Dummy>> monsters;
  for (engine::Vector3 p : {engine::Vector3(-3, 0, 4.8f), engine::Vector3(3, 0, 4.8f), engine::Vector3(4, 0, -1.2f)}) {
    Dummy* m = Entity(3001, p.x, p.z);
    m->takeDamage = true;
    Body(m, engine::Color(0.35f, 0.75f, 0.3f, 1));
    monsters.emplace_back(m);
  }
  engine::Screen::SetSize(GameLogic::DesignWidth, GameLogic::DesignHeight);
  engine::WorldSettings::Reload();
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(8.5f);

  auto weapon = WeaponBase::InitWeapon(hero, 1001);
  hero->m_EntityData->attribute.Bullet_Forward.InitValueCount(2);
  const engine::Vector3 stand = hero->transform()->position();
  bool pictured = false;
  for (int attack = 0; attack < 40; ++attack) {
    EntityBase* target = Nearest(hero, monsters);
    if (target == nullptr) break;
    AttackOnce(hero, *weapon, target);
    if (!pictured) {
      pictured = true;
      Frames(3);  // the first volley still in the air
      engine::Renderer::RenderFrame(GameLogic::DesignWidth, GameLogic::DesignHeight, engine::Color(0.16f, 0.2f, 0.14f, 1));
      const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-arrows.png").string();
      EXPECT_TRUE(engine::Renderer::SavePNG(path));
    }
  }
  Frames(60);
  for (const engine::Ref<Dummy>& m : monsters) {
    EXPECT_EQ(m.get(), nullptr);
    if (m) std::printf("left: %zu hits, HP %lld of %lld\n", m->hits.size(), (long long)m->m_EntityData->CurrentHP, (long long)m->m_EntityData->MaxHP);
  }
  EXPECT_EQ(hero->transform()->position(), stand);
  EXPECT_TRUE(hero->hits.empty());
}

}  // namespace
}  // namespace weapon_test
