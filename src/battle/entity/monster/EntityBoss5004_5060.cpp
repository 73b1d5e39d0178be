// The bosses whose behaviour differs by id. What each adds (weapon, effect, facing, split children of
// the boss bar, contact buffs, bullets when hit) is its entry in the monster settings.
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/monster/EntityBossBase.h"
#include "src/battle/entity/monster/MonsterFamilies.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/core/GameLogic.h"

namespace {

const MonsterSettings::ClassData& Of(const char* name) { return MonsterSettings::Get().Class(name); }

// MaxHP plus the maximum HP of every split child the class names.
int64_t SplitBossHP(const EntityBase& boss, const MonsterSettings::ClassData& data) {
  int64_t total = boss.m_EntityData != nullptr ? boss.m_EntityData->MaxHP : 0;
  for (const auto& [id, count] : data.bossChildren) total += static_cast<int64_t>(count) * BattleLogic::GetMaxHP(id);
  return total;
}

// A boss that splits into children: a facing, a divide id and an effect as its settings say; the boss
// bar counts the children.
template <const char* Name>
class EntityBossSplit : public EntityBossBase {
 public:
  int64_t GetBossHP() override { return SplitBossHP(*this, Of(Name)); }

 protected:
  void OnInit() override {
    EntityBossBase::OnInit();
    const MonsterSettings::ClassData& d = Of(Name);
    if (d.diagonal) RandomDiagonal();
    if (d.divide) InitDivideID();
    if (d.effect != 0) PlayEffect(d.effect);
  }
};

// Hits play no hit animation; others may not place it while a hit callback runs.
template <const char* Name>
class EntityBossSteady : public EntityBossBase {
 protected:
  void StartInit() override {
    EntityBossBase::StartInit();
    if (m_AniCtrl != nullptr) m_AniCtrl->ClearString("Hitted");
  }
  bool GetCanPositionBy() override { return mAniCtrlBase == nullptr || !mAniCtrlBase->GetPlayHittedCallback(); }
};

constexpr char k5004[] = "EntityBoss5004", k5014[] = "EntityBoss5014", k5018[] = "EntityBoss5018",
               k5027[] = "EntityBoss5027", k5048[] = "EntityBoss5048", k5021[] = "EntityBoss5021",
               k5054[] = "EntityBoss5054", k5060[] = "EntityBoss5060";

class EntityBoss5008 : public EntityBossBase {
 public:
  void WeaponHandShow(bool) override { EntityBossBase::WeaponHandShow(false); }

 protected:
  void StartInit() override {
    EntityBossBase::StartInit();
    InitWeapon(Of("EntityBoss5008").weapon);
    WeaponHandShow(false);
  }
};

class EntityBoss5023 : public EntityBossBase {
 protected:
  void OnInit() override {
    EntityBossBase::OnInit();
    const MonsterSettings::ClassData& d = Of("EntityBoss5023");
    if (m_Body != nullptr && d.hasBodyOffset) m_Body->SetLocalPosition(d.bodyOffsetX, d.bodyOffsetZ);
  }
};

class EntityBoss5049 : public EntityBossBase {
 protected:
  void OnHitEntity(EntityBase* entity) override {
    BattleLogic::SendBuff(entity, this, Of("EntityBoss5049").contactBuff, {});
  }
};

class EntityBoss5056 : public EntityBossBase {
 public:
  bool SetHitted(const HittedData& data) override {
    if (!EntityBossBase::SetHitted(data)) return false;
    FireBullets(Of("EntityBoss5056").hitBullets);
    return true;
  }
};

template <typename T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(name, &T::ReadFields);
}

}  // namespace

void monster_families::RegisterEntityBoss5004_5060() {
  Register<EntityBossSplit<k5004>>(k5004);
  Register<EntityBoss5008>("EntityBoss5008");
  Register<EntityBossSplit<k5014>>(k5014);
  Register<EntityBossSplit<k5018>>(k5018);
  Register<EntityBossSteady<k5021>>(k5021);
  Register<EntityBoss5023>("EntityBoss5023");
  Register<EntityBossSplit<k5027>>(k5027);
  Register<EntityBossSplit<k5048>>(k5048);
  Register<EntityBoss5049>("EntityBoss5049");
  Register<EntityBossSteady<k5054>>(k5054);
  Register<EntityBoss5056>("EntityBoss5056");
  Register<EntityBossSteady<k5060>>(k5060);
}
