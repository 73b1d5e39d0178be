// The part bodies whose behaviour differs by id: 1801 is the plain kind; 1802 circles its owner,
// follows it into the next room and hits once on contact; 1803 hits once on contact; 1804 shoots with
// the weapon of its row.
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/entity/monster/MonsterFamilies.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

namespace {

class EntityPartBody1802 : public EntityPartBodyBase {
 protected:
  void OnDeInitLogic() override {
    if (EntityBase* parent = GetParent()) parent->RemoveRotateFollow(this);
    EntityPartBodyBase::OnDeInitLogic();
  }
  void OnTriggerEnterExtra(engine::Collider* other) override { ContactHitOnce(other); }
  // It is not removed: it lands beside its owner in the next room.
  void OnGotoNextRooms(const RoomGenerateBase::Room&) override {
    EntityBase* parent = GetParent();
    if (parent == nullptr) return;
    const MonsterSettings& s = MonsterSettings::Get();
    engine::Vector3 p = parent->position();
    p.x += GameLogic::Random(s.followX[0], s.followX[1]);
    p.z += GameLogic::Random(s.followZ[0], s.followZ[1]);
    p.y = 0.0f;
    SetPosition(p);
  }
};

class EntityPartBody1803 : public EntityPartBodyBase {
 protected:
  void OnTriggerEnterExtra(engine::Collider* other) override { ContactHitOnce(other); }
};

class EntityPartBody1804 : public EntityPartBodyBase {
 protected:
  void StartInit() override {
    EntityPartBodyBase::StartInit();
    InitWeapon(m_Data != nullptr ? m_Data->WeaponID : 0);
  }
};

template <typename T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(name, &T::ReadFields);
}

}  // namespace

void monster_families::RegisterEntityPartBody1801_1804() {
  Register<EntityPartBodyBase>("EntityPartBody1801");
  Register<EntityPartBody1802>("EntityPartBody1802");
  Register<EntityPartBody1803>("EntityPartBody1803");
  Register<EntityPartBody1804>("EntityPartBody1804");
}
