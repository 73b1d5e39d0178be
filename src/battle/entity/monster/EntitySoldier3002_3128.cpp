// The soldiers whose behaviour differs by id; the plain ones are the monster base under their names.
// What each adds (effect, weapon, facing, contact buff, bullets when hit, the guard's ratios) is its
// entry in the monster settings.
#include <cmath>
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/monster/EntityMonsterStrenghBase.h"
#include "src/battle/entity/monster/MonsterFamilies.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

namespace {

const MonsterSettings::ClassData& Of(const char* name) { return MonsterSettings::Get().Class(name); }

int32_t RowWeapon(const EntityBase& e) { return e.m_Data != nullptr ? e.m_Data->WeaponID : 0; }

// The monster step, then a divide id and an effect as the class's settings say.
template <const char* Name>
class EntitySoldierStart : public EntityMonsterBase {
 protected:
  void StartInit() override {
    EntityMonsterBase::StartInit();
    const MonsterSettings::ClassData& d = Of(Name);
    if (d.divide) InitDivideID();
    if (d.effect != 0) PlayEffect(d.effect);
  }
};

constexpr char k3002[] = "EntitySoldier3002", k3019[] = "EntitySoldier3019", k3020[] = "EntitySoldier3020";

class EntitySoldier3005 : public EntityMonsterBase {
 protected:
  void StartInit() override {
    EntityMonsterBase::StartInit();
    InitWeapon(RowWeapon(*this));
  }
};

// The weapon of its row or of its settings; the weapon hand never shows.
template <const char* Name>
class EntitySoldierHiddenHand : public EntityMonsterBase {
 public:
  void WeaponHandShow(bool) override { EntityMonsterBase::WeaponHandShow(false); }

 protected:
  void StartInit() override {
    EntityMonsterBase::StartInit();
    const int32_t weapon = Of(Name).weapon;
    InitWeapon(weapon != 0 ? weapon : RowWeapon(*this));
    WeaponHandShow(false);
  }
};

constexpr char k3032[] = "EntitySoldier3032", k3054[] = "EntitySoldier3054";

// A frontal guard: while walking, a bullet that comes at its face is blocked to a share of its damage
// and a shorter slide; a bullet that passes through entities is never guarded.
class EntitySoldier3039 : public EntityMonsterBase {
 protected:
  HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) override {
    HittedData r = EntityMonsterBase::OnHittedData(data, bulletthrough, bulletangle);
    if (bulletthrough || !m_MoveCtrl.bMoveing) return r;
    const MonsterSettings& s = MonsterSettings::Get();
    const float d = m_AttackCtrl.GetCurrentAngle() - bulletangle;
    const float front = s.guardFrontAngle;
    if (std::fabs(d) < front || std::fabs(d + 360.0f) < front || std::fabs(d - 360.0f) < front) return r;
    const engine::Vector3 at = m_Body != nullptr && m_Body->SpecialHitMask ? m_Body->SpecialHitMask->position() : position();
    BattleLogic::PlayEffect(s.guardFx, at);
    r.type = EHittedType::eDefence;
    r.hitratio = s.guardHitRatio;
    r.backtatio = s.guardBackRatio;
    return r;
  }
};

class EntitySoldier3041 : public EntityMonsterBase {
 protected:
  void OnInit() override {
    EntityMonsterBase::OnInit();
    m_AttackCtrl.SetRotate(Of("EntitySoldier3041").facing);
  }
};

class EntitySoldier3079 : public EntityMonsterBase {
 protected:
  void StartInit() override {
    EntityMonsterBase::StartInit();
    const MonsterSettings::ClassData& d = Of("EntitySoldier3079");
    PlayEffect(d.effect);
    if (m_Body != nullptr) m_Body->AddElement(BattleLogic::GetElement(d.element));
  }
  void OnHitEntity(EntityBase* entity) override { BattleLogic::SendBuff(entity, this, Of("EntitySoldier3079").contactBuff, {}); }
};

class EntitySoldier3082 : public EntitySoldier3005 {};

// Bullets of the row's weapon whenever a hit is accepted.
template <const char* Name>
class EntitySoldierHitShots : public EntityMonsterBase {
 public:
  bool SetHitted(const HittedData& data) override {
    if (!EntityMonsterBase::SetHitted(data)) return false;
    FireBullets(Of(Name).hitBullets);
    return true;
  }
};

constexpr char k3086[] = "EntitySoldier3086", k3128[] = "EntitySoldier3128";

class EntitySoldier3113 : public EntityMonsterStrenghBase {
 protected:
  void StartInit() override {
    EntityMonsterStrenghBase::StartInit();
    InitWeapon(RowWeapon(*this));
  }
};

template <typename T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(name, &T::ReadFields);
}

}  // namespace

void monster_families::RegisterEntitySoldier3002_3128() {
  Register<EntitySoldierStart<k3002>>(k3002);
  Register<EntitySoldier3005>("EntitySoldier3005");
  Register<EntityMonsterBase>("EntitySoldier3016");
  Register<EntitySoldierStart<k3019>>(k3019);
  Register<EntitySoldierStart<k3020>>(k3020);
  Register<EntitySoldierHiddenHand<k3032>>(k3032);
  Register<EntityMonsterBase>("EntitySoldier3037");
  Register<EntitySoldier3039>("EntitySoldier3039");
  Register<EntitySoldier3041>("EntitySoldier3041");
  Register<EntitySoldierHiddenHand<k3054>>(k3054);
  Register<EntityMonsterBase>("EntitySoldier3072");
  Register<EntitySoldier3079>("EntitySoldier3079");
  Register<EntitySoldier3082>("EntitySoldier3082");
  Register<EntitySoldierHitShots<k3086>>(k3086);
  Register<EntityMonsterBase>("EntitySoldier3089");
  Register<EntitySoldier3113>("EntitySoldier3113");
  Register<EntitySoldierHitShots<k3128>>(k3128);
}
