// The buff ids with behaviour of their own: sounds at start and refresh, the auras that spread a buff to
// the enemies around, the turret that shoots at the nearest one, the life line that drains an enemy to
// heal, the chicken transformation and the knock-up. Everything not overridden runs as BuffAloneBase.
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// Args[index] of the buff's row; a report and 0 when the row is too short.
float RowArg(const BuffAloneBase& buff, size_t index) {
  if (buff.buff_data != nullptr && index < buff.buff_data->Args.size()) return buff.buff_data->Args[index];
  SdkManager::Bugly_Report(buff.ClassName, "BuffID:" + std::to_string(buff.BuffID()) + " args.length:" +
                                               std::to_string(buff.buff_data ? buff.buff_data->Args.size() : 0) +
                                               " <= " + std::to_string(index));
  return 0;
}

// The nearest enemy of e within range; none outside a battle.
EntityBase* NearEnemy(EntityBase* e, float range) {
  EntityManager* entities = BuffAloneBase::Entities();
  return entities != nullptr ? entities->GetNearEntity(e, range, false) : nullptr;
}

// The owner of a pet; none for any other entity.
EntityBase* PetParent(EntityBase* e) {
  if (e == nullptr || e->m_Type != EntityType::Baby) return nullptr;
  return const_cast<EntityBase*>(e->GetParentEntity());
}

// While moving: the animation flag "TouchMoveJoy" and the end of any stun animation.
void KeepRunning(EntityBase* e) {
  if (e->mAniCtrlBase) e->mAniCtrlBase->UpdateTouch();
}

void SetAttackable(EntityBase* e, bool on) {
  if (e != nullptr) e->m_AttackCtrl.SetCanAttack(on);
}

}  // namespace

// Plays its sound each time its times are set: at start and at every refresh.
class BuffAlone1002 : public BuffAloneBase {
 protected:
  void OnResetBuffTime() override {
    if (EntityBase* carrier = m_Entity.get()) carrier->PlaySound(SkillSettings::Int("buffRefreshSound"));
  }
};

// Every amount times the add command's first argument, when it carried one.
class BuffAlone1006 : public BuffAloneBase {
 protected:
  float OnValue(float value) override { return args.empty() ? value : value * args[0]; }
};

// Plays its sound at start.
class BuffAlone1008 : public BuffAloneBase {
 protected:
  void OnStart() override {
    if (EntityBase* carrier = m_Entity.get()) carrier->PlaySound(SkillSettings::Int("buffStartSound"));
  }
};

// An aura: each first effect and each tick sends the buff it spreads, from the carrier, to every enemy
// within range. The buff spread is fixed where the class is registered.
class BuffAlone1009 : public BuffAloneBase {
 public:
  explicit BuffAlone1009(int32_t spread) : spreadBuff(spread) {}
  float range = 0;

 protected:
  void OnStart() override { range = RowArg(*this, 0); }
  void ExcuteBuff(const BuffData& data) override {
    EntityBase* carrier = m_Entity.get();
    if (data.hittype.empty() || carrier == nullptr) return;
    EntityManager* entities = Entities();
    if (entities == nullptr) return;
    // A copy: a buff sent may ask the registry for its own round list.
    const std::vector<EntityBase*> round = entities->GetRoundSelfEntities(carrier, range, false);
    for (EntityBase* target : round) BattleLogic::SendBuff(target, carrier, spreadBuff, {});
  }

 private:
  int32_t spreadBuff;
};

// Each effect shoots its bullet from the carrier at the nearest enemy within range.
class BuffAlone1015 : public BuffAloneBase {
 public:
  float range = 0;

 protected:
  void OnStart() override { range = RowArg(*this, 0); }
  void ExcuteBuff(const BuffData& data) override {
    EntityBase* carrier = m_Entity.get();
    if (data.hittype.empty() || carrier == nullptr) return;
    if (EntityBase* target = NearEnemy(carrier, range)) Shoot(carrier, target);
  }

 private:
  // The turret's bullet from the carrier at its position raised by the shot height, turned to the target
  // and aimed at it.
  static void Shoot(EntityBase* carrier, EntityBase* target) {
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr) return;
    BulletManager* pool = carrier->IsSelf() ? release->PlayerBullet() : release->Bullet();
    engine::Vector3 at = carrier->position();
    at.y += SkillSettings::Float("shotHeight");
    const engine::Vector3 to = target->position();
    const float heading = std::atan2(to.x - at.x, to.z - at.z) * 180.0f / static_cast<float>(M_PI);
    if (BulletBase* bullet = pool->CreateBullet(carrier, SkillSettings::Int("turretBullet"), at, heading))
      bullet->SetTarget(target, 1);
  }
};

// The life line: each effect drains the nearest enemy within range by a share of the carrier's attack
// and heals the carrier (a pet's owner) by a share of its base HP, drawing a line between them. Its
// removal takes the line away with it.
class BuffAlone1016 : public BuffAloneBase {
 public:
  ~BuffAlone1016() override { RemoveLine(); }
  float range = 0;
  float hprecoverratio = 0;
  float attackratio = 0;
  int32_t hit = 0;
  int32_t hprecover = 0;
  engine::Ref<LifeLineCtrl> line;
  EntityBase* m_EntityBaby = nullptr;

 protected:
  void OnStart() override {
    range = RowArg(*this, 0);
    hprecoverratio = RowArg(*this, 1) / 100.0f;
    attackratio = RowArg(*this, 2) / 100.0f;
    m_EntityBaby = PetParent(m_Entity.get()) != nullptr ? m_Entity.get() : nullptr;
  }
  void OnRemove() override { RemoveLine(); }
  void ExcuteBuff(const BuffData& data) override {
    EntityBase* carrier = m_Entity.get();
    if (data.hittype.empty() || carrier == nullptr) return;
    EntityBase* target = NearEnemy(carrier, range);
    if (target == nullptr) {
      RemoveLine();
      return;
    }
    if (line == nullptr) line = LifeLineCtrl::Take([this] { line = nullptr; });
    if (line != nullptr) line->UpdateEntity(carrier, target);
    const int64_t attack = carrier->m_EntityData ? carrier->m_EntityData->attribute.AttackValue.ValueCount() : 0;
    hit = static_cast<int32_t>(std::ceil(attackratio * static_cast<float>(attack)));
    SendBuffHit(target, carrier, BuffID(), buff_data->Attribute, static_cast<float>(-hit));
    EntityBase* receiver = m_EntityBaby != nullptr ? PetParent(carrier) : carrier;
    if (receiver == nullptr || receiver->m_EntityData == nullptr) return;
    hprecover = static_cast<int32_t>(
        std::ceil(hprecoverratio * static_cast<float>(receiver->m_EntityData->attribute.GetHPBase())));
    SendBuffHit(receiver, carrier, BuffID(), buff_data->Attribute, static_cast<float>(hprecover));
  }

 private:
  void RemoveLine() {
    if (line == nullptr) return;
    LifeLineCtrl* l = line.get();
    line = nullptr;
    l->Stop();
  }
};

// The chicken: the carrier takes the chicken's body and the hero may not attack until it ends.
class BuffAlone1101 : public BuffAloneBase {
 protected:
  void OnStart() override {
    EntityBase* carrier = m_Entity.get();
    if (carrier == nullptr) return;
    carrier->OnForceCancelSkill.Invoke();
    BattleLogic::PlayEffect(SkillSettings::Int("chickenFx"), carrier->transform()->position());
    carrier->ChangeToModel(SkillSettings::Text("chickenModel"));
    changed = true;
    KeepRunning(carrier);
    SetAttackable(BattleLogic::Self(), false);
  }
  void OnRemove() override {
    if (!changed) return;
    changed = false;
    if (EntityBase* carrier = m_Entity.get()) {
      carrier->RestoreBody();
      KeepRunning(carrier);
    }
    SetAttackable(BattleLogic::Self(), true);
  }

 private:
  bool changed = false;
};

// The knock-up: the carrier is punched upward and may not attack until it ends.
class BuffAlone1102 : public BuffAloneBase {
 protected:
  void OnStart() override {
    EntityBase* carrier = m_Entity.get();
    if (carrier == nullptr) return;
    carrier->OnForceCancelSkill.Invoke();
    // The model is punched when there is one, else the root.
    engine::Transform* body = carrier->Child() != nullptr ? carrier->Child()->transform() : carrier->transform();
    engine::TransformTweens::PunchPosition(body, engine::Vector3(0.0f, SkillSettings::Float("knockHeight"), 0.0f),
                                           SkillSettings::Float("knockSeconds"), 1, 0.0f);
    SetAttackable(carrier, false);
    locked = true;
    KeepRunning(carrier);
    if (carrier->m_AniCtrl) carrier->m_AniCtrl->SendEvent("Hitted");
  }
  void OnRemove() override {
    if (!locked) return;
    locked = false;
    EntityBase* carrier = m_Entity.get();
    if (carrier == nullptr) return;
    SetAttackable(carrier, true);
    KeepRunning(carrier);
  }

 private:
  bool locked = false;
};

void RegisterBuffAlone1002_1102(engine::ClassRegistry<BuffAloneBase>& r) {
  r.Register<BuffAlone1002>("BuffAlone1002");
  r.Register<BuffAlone1006>("BuffAlone1006");
  r.Register<BuffAlone1008>("BuffAlone1008");
  r.Register<BuffAlone1008>("BuffAlone1017");
  // Each aura and the buff it spreads.
  r.Register("BuffAlone1009", [] { return std::make_unique<BuffAlone1009>(1010); });
  r.Register("BuffAlone1011", [] { return std::make_unique<BuffAlone1009>(1012); });
  r.Register("BuffAlone1013", [] { return std::make_unique<BuffAlone1009>(1014); });
  r.Register("BuffAlone1039", [] { return std::make_unique<BuffAlone1009>(1040); });
  r.Register<BuffAlone1015>("BuffAlone1015");
  r.Register<BuffAlone1016>("BuffAlone1016");
  r.Register<BuffAlone1016>("BuffAlone10601");
  r.Register<BuffAlone1016>("BuffAlone10602");
  r.Register<BuffAlone1016>("BuffAlone10603");
  r.Register<BuffAlone1016>("BuffAlone10604");
  r.Register<BuffAlone1016>("BuffAlone10605");
  r.Register<BuffAlone1016>("BuffAlone10606");
  r.Register<BuffAlone1016>("BuffAlone10607");
  r.Register<BuffAlone1016>("BuffAlone10608");
  r.Register<BuffAlone1016>("BuffAlone10609");
  r.Register<BuffAlone1016>("BuffAlone10610");
  r.Register<BuffAlone1101>("BuffAlone1101");
  r.Register<BuffAlone1102>("BuffAlone1102");
}
