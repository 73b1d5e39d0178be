// The behaviour bases' arena: a bullet object of a base class made in the test (its colliders first, as a
// template lists them), the bullets of an id now in flight, and a picture of the fixture room.
#pragma once
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/core/GameNode.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {

class BasesTest : public WeaponTest {
 protected:
  // A bullet of class T flying the row of id from (x, z) at yaw; boxes are its box colliders' sizes.
  // set changes its fields before the flight starts.
  template <typename T>
  T* Make(int32_t id, float x, float z, float yaw, EntityBase* owner = nullptr,
          const std::function<void(T&)>& set = nullptr, std::vector<engine::Vector3> boxes = {{0.3f, 1, 0.3f}}) {
    engine::GameObject* o = engine::GameObject::Create("Bullet" + std::to_string(id));
    o->SetLayer(LayerManager::Bullet);
    for (const engine::Vector3& size : boxes) {
      auto* box = o->AddComponent<engine::BoxCollider>();
      box->SetSize(size);
      box->SetIsTrigger(true);
    }
    T* b = o->AddComponent<T>();
    if (set) set(*b);
    Start(b, id, x, z, yaw, owner);
    return b;
  }
  // Starts a flight of b as the pools do: placed, initialised, given a payload.
  static void Start(BulletBase* b, int32_t id, float x, float z, float yaw, EntityBase* owner = nullptr, float y = 0) {
    engine::GameObject* o = b->gameObject();
    o->SetActive(true);
    o->transform()->SetParent(GameNode::m_PoolParent(), false);
    o->transform()->SetPosition({x, y, z});
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    b->Init(owner, id);
    auto payload = std::make_unique<BulletTransmit>(owner, id, true, false, false);
    payload->attack = 10;
    b->SetBulletAttribute(std::move(payload));
  }
  // Every bullet of the id in flight, oldest first.
  static std::vector<BulletBase*> Flying(int32_t id) {
    std::vector<BulletBase*> out;
    for (engine::Transform* child : GameNode::m_PoolParent()->children()) {
      auto* b = child->gameObject()->GetComponent<BulletBase>();
      if (b != nullptr && b->GetInit() && b->BulletID() == id && child->gameObject()->activeSelf()) out.push_back(b);
    }
    return out;
  }
  static float X(const BulletBase* b) { return b->transform()->position().x; }
  static float Z(const BulletBase* b) { return b->transform()->position().z; }

  // A phone-sized camera over the fixture room, its floor and walls drawn.
  void DrawRoom() {
    battle_test::PhoneCamera(engine::Vector3::zero(), 9.5f, engine::Color(0.15f, 0.14f, 0.13f, 1));
    Paint(engine::GameObject::Create("Floor"), {12, 16}, engine::Color(0.32f, 0.4f, 0.28f, 1), "Ground");
    for (engine::Transform* t : walls) {
      auto* box = t->gameObject()->GetComponent<engine::BoxCollider>();
      Paint(t->gameObject(), {box->size().x, box->size().z}, engine::Color(0.45f, 0.42f, 0.4f, 1), "Ground");
    }
  }
  void RoomWithWalls() {
    walls.clear();
    walls.push_back(Wall(0, 8.5f, 14, 1)->transform());
    walls.push_back(Wall(0, -8.5f, 14, 1)->transform());
    walls.push_back(Wall(6.5f, 0, 1, 18)->transform());
    walls.push_back(Wall(-6.5f, 0, 1, 18)->transform());
    walls.push_back(Wall(3, 3, 1, 1.23f, LayerManager::Bullet2Map)->transform());
  }
  static void Paint(engine::GameObject* o, engine::Vector2 size, engine::Color color, const char* layer) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->body.shape = engine::DrawnBody::Shape::Box;
    r->body.size = size;
    r->body.color = color;
    r->SetSortingLayerName(layer);
  }
  static void Picture(const std::string& name) {
    const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
    std::cout << "picture: " << png << "\n";
  }

  std::vector<engine::Transform*> walls;
};

}  // namespace weapon_test
