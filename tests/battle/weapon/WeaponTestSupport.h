// The shooting tests' arena: the shipped tables and bullet templates, a per-battle registry, the engine's
// physics behind the kit's casts, and a fixture room (outer walls, stones) in which test entities stand.
// Entities record the hits and buffs they are sent; a hit with HP on takes it off and a dead one goes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Time.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/battle/EngineLinks.h"
#include "tests/hub/HubTestSupport.h"

namespace weapon_test {

constexpr float kFrame = 1.0f / 60.0f;

// A battle entity that records what reaches it. With takeDamage its HP falls by each hit and it is
// destroyed at 0.
template <typename Base>
class Recording : public Base {
 public:
  // Hands the entity's commands to OnCommand, as one of its command handlers.
  class Log : public EntityCtrlBase {
   public:
    void ExcuteCommend(EBattleAction action, const CommandData& data) override { owner->OnCommand(action, data); }
    const char* Name() const override { return "RecordingLog"; }
    Recording* owner = nullptr;
  };
  void Listen() { this->template AddController<Log>()->owner = this; }
  void OnCommand(EBattleAction action, const CommandData& data) {
    if (const HitStruct* const* hs = std::get_if<const HitStruct*>(&data);
        hs != nullptr && action == EBattleAction::EBattle_Action_Hitted_Once) {
      hits.push_back(**hs);
      if (takeDamage && this->m_EntityData) {
        this->m_EntityData->CurrentHP += (*hs)->before_hit;
        if (this->m_EntityData->CurrentHP <= 0) engine::Object::Destroy(this->gameObject());
      }
    }
    if (const BattleStruct::BuffStruct* const* buff = std::get_if<const BattleStruct::BuffStruct*>(&data);
        buff != nullptr && action == EBattleAction::EBattle_Action_Add_Buff)
      buffs.push_back(**buff);
  }
  std::vector<HitStruct> hits;
  std::vector<BattleStruct::BuffStruct> buffs;
  bool takeDamage = false;
};

using Dummy = Recording<EntityBase>;
using DummyHero = Recording<EntityHero>;

class WeaponTest : public HubTest {
 protected:
  // Out of line, in WeaponTestSupport.cpp: the tables' test support stays out of this header.
  void SetUp() override;
  void TearDown() override;

  // A wall box on a layer, its centre at (x, z), size sx by sz.
  engine::GameObject* Wall(float x, float z, float sx, float sz, int32_t layer = LayerManager::MapOutWall) {
    engine::GameObject* o = engine::GameObject::Create("Wall");
    o->SetLayer(layer);
    o->transform()->SetPosition({x, 0, z});
    o->AddComponent<engine::BoxCollider>()->SetSize({sx, 1, sz});
    return o;
  }
  // The fixture room: outer walls round x in [-6, 6], z in [-8, 8] and a stone at (3, 3).
  void Room() {
    Wall(0, 8.5f, 14, 1);
    Wall(0, -8.5f, 14, 1);
    Wall(6.5f, 0, 1, 18);
    Wall(-6.5f, 0, 1, 18);
    Wall(3, 3, 1, 1.23f, LayerManager::Bullet2Map);
  }
  // An entity of a CharacterStat row at (x, z), with a body of radius on the "Player" layer.
  template <typename T = Dummy>
  T* Entity(int32_t charId, float x, float z, float radius = 0.4f) {
    engine::GameObject* o = engine::GameObject::Create("Entity" + std::to_string(charId));
    o->SetLayer(LayerManager::Player);
    o->transform()->SetPosition({x, 0, z});
    T* e = o->AddComponent<T>();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->Init(e, charId);
    e->m_Type = static_cast<EntityType>(charId >= 5000 ? 21 : (charId >= 3000 ? 11 : 1));
    if constexpr (requires { e->Listen(); }) e->Listen();
    o->AddComponent<engine::CapsuleCollider>()->SetRadius(radius);
    return e;
  }
  // Enters the entity in the battle's registry with its body on screen, as a spawned monster stands:
  // the bounces and splashes look for their next targets there.
  template <typename T>
  T* Registered(T* e) {
    BodyMask* body = engine::GameObject::Create("Body", e->transform())->template AddComponent<BodyMask>();
    body->SetIsVislble(true);
    e->m_Body = body;
    release->Entity()->Add(e);
    return e;
  }
  DummyHero* Hero(float x = 0, float z = -5) {
    DummyHero* hero = Entity<DummyHero>(1001, x, z);
    release->Entity()->SetSelf(hero);
    return hero;
  }
  // One bullet of the id from the other pool at (x, z), heading yaw, with a payload of the given attack.
  BulletBase* Fire(EntityBase* owner, int32_t id, float x, float z, float yaw, int64_t attack = 10) {
    engine::GameObject* o = BattleLogic::BulletGet(id);
    if (o == nullptr) return nullptr;
    o->transform()->SetPosition({x, 0, z});
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    BulletBase* b = o->GetComponent<BulletBase>();
    b->Init(owner, id);
    auto payload = std::make_unique<BulletTransmit>(owner, id, true, false, false);
    payload->attack = attack;
    b->SetBulletAttribute(std::move(payload));
    return b;
  }
  // The bullet flies as a copy of its row changed by edit (kept alive by the test).
  template <typename Edit>
  void Reshape(BulletBase* b, Edit edit) {
    rows.push_back(std::make_unique<WeaponStat>(*b->m_Data));
    WeaponStat& row = *rows.back();
    edit(row);
    row.bInitSpecial = false;
    b->m_Data = &row;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(kFrame);
  }

  ReleaseManager* release = nullptr;
  std::vector<std::unique_ptr<WeaponStat>> rows;
};

}  // namespace weapon_test
