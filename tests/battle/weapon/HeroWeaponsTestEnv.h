// The hero weapons' arena, shared by their two test files: a weapon made by its registered name, the
// flights seen frame by frame, and the fixture room drawn from above for the pictures.
#pragma once
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <typeinfo>

#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/battle/BattleLinks.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/entity/EntityTestSupport.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {

inline constexpr int32_t kArrow = 1001;  // the hero's arrow
inline constexpr int32_t kBolt = 4003;   // a monster's straight shot

class HeroWeaponsTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    Registries::Game().Fill({RegisterSkill});  // the swap skills
  }
  void TearDown() override {
    weapon.reset();
    WeaponTest::TearDown();
  }
  // The class registered under name, fired with the bullets of bulletId.
  WeaponBase* Make(const std::string& name, EntityBase* e, int32_t bulletId) {
    weapon = WeaponBase::Registry().Create(name);
    EXPECT_NE(weapon, nullptr) << name;
    if (weapon == nullptr) return nullptr;
    EXPECT_EQ(weapon->ClassName(), name);
    weapon->Init(e, bulletId);
    return weapon.get();
  }
  // Every flight seen so far (by its running number) with its world heading, its start and the frame.
  struct Seen {
    float heading;
    engine::Vector3 start;
    int frame;
  };
  void Watch() {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && seen.count(b->bulletids) == 0) seen[b->bulletids] = {b->bulletAngle, b->transform()->position(), frame};
  }
  // Ends every flight and forgets what was seen.
  void Clear() {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit()) b->DeInit();
    seen.clear();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      ++frame;
      Watch();
    }
  }
  std::vector<float> Headings(float facing = 0) const {
    std::vector<float> out;
    for (const auto& [id, s] : seen) {
      float h = std::remainder(s.heading - facing, 360.0f);
      if (h <= -179.99f) h = 180.0f;
      out.push_back(std::round(h * 100.0f) / 100.0f);
    }
    return out;
  }
  Dummy* Monster(float x = 0, float z = 0) { return Entity(3003, x, z); }

  static void Draw(engine::GameObject* o, engine::DrawnBody::Shape shape, float sx, float sz, engine::Color color, const char* layer) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->body.shape = shape;
    r->body.size = {sx, sz};
    r->body.color = color;
    r->SetSortingLayerName(layer);
  }
  // The fixture room seen from above on a phone-sized screen: floor, outer walls and the stone.
  void DrawRoom() {
    // The floor first, so that the walls draw over it.
    Draw(engine::GameObject::Create("Floor"), engine::DrawnBody::Shape::Box, 12, 16, engine::Color(0.32f, 0.4f, 0.28f, 1), "Floor");
    // As Room(), keeping the walls to draw them.
    std::vector<engine::GameObject*> walls = {Wall(0, 8.5f, 14, 1), Wall(0, -8.5f, 14, 1), Wall(6.5f, 0, 1, 18),
                                              Wall(-6.5f, 0, 1, 18), Wall(3, 3, 1, 1.23f, LayerManager::Bullet2Map)};
    battle_test::PhoneCamera(engine::Vector3::zero(), 12.5f, engine::Color(0.18f, 0.2f, 0.15f, 1));
    for (engine::GameObject* o : walls) {
      const engine::Vector3 size = o->GetComponent<engine::BoxCollider>()->size();
      Draw(o, engine::DrawnBody::Shape::Box, size.x, size.z, engine::Color(0.45f, 0.42f, 0.4f, 1), "Goods");
    }
  }
  void Body(EntityBase* e, engine::Color color) {
    Draw(e->gameObject(), engine::DrawnBody::Shape::Circle, 0.8f, 0.8f, color, "Effect");
  }
  static void Picture(const char* name) {
    const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/" + name;
    EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
    std::cout << "weapon picture: " << png << "\n";
  }

  std::unique_ptr<WeaponBase> weapon;
  std::map<int32_t, Seen> seen;
  int frame = 0;
};

}  // namespace weapon_test
