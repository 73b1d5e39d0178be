// The buff ids with behaviour of their own: sounds at start and refresh, the auras that spread a buff to
// the enemies around, the turret that shoots at the nearest one, the life line that drains an enemy to
// heal, the chicken transformation and the knock-up. Everything not overridden runs as BuffAloneBase.
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/BuffEntityPort.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/skill/SkillSettings.h"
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

}  // namespace

// Plays its sound each time its times are set: at start and at every refresh.
class BuffAlone1002 : public BuffAloneBase {
 protected:
  void OnResetBuffTime() override { BuffEntityPort::Get().PlaySound(m_Entity.get(), SkillSettings::Int("buffRefreshSound")); }
};

// Every amount times the add command's first argument, when it carried one.
class BuffAlone1006 : public BuffAloneBase {
 protected:
  float OnValue(float value) override { return args.empty() ? value : value * args[0]; }
};

// Plays its sound at start.
class BuffAlone1008 : public BuffAloneBase {
 protected:
  void OnStart() override { BuffEntityPort::Get().PlaySound(m_Entity.get(), SkillSettings::Int("buffStartSound")); }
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
    for (EntityBase* target : BuffEntityPort::Get().GetRoundSelfEntities(carrier, range))
      BattleLogic::SendBuff(target, carrier, spreadBuff, {});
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
    BuffEntityPort& port = BuffEntityPort::Get();
    if (EntityBase* target = port.GetNearEntity(carrier, range)) port.ShootBullet(carrier, SkillSettings::Int("turretBullet"), target);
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
  engine::GameObject* line = nullptr;
  EntityBase* m_EntityBaby = nullptr;

 protected:
  void OnStart() override {
    range = RowArg(*this, 0);
    hprecoverratio = RowArg(*this, 1) / 100.0f;
    attackratio = RowArg(*this, 2) / 100.0f;
    BuffEntityPort& port = BuffEntityPort::Get();
    m_EntityBaby = port.PetParent(m_Entity.get()) != nullptr ? m_Entity.get() : nullptr;
  }
  void OnRemove() override { RemoveLine(); }
  void ExcuteBuff(const BuffData& data) override {
    EntityBase* carrier = m_Entity.get();
    if (data.hittype.empty() || carrier == nullptr) return;
    BuffEntityPort& port = BuffEntityPort::Get();
    EntityBase* target = port.GetNearEntity(carrier, range);
    if (target == nullptr) {
      RemoveLine();
      return;
    }
    if (line == nullptr) line = port.LifeLineGet([this] { line = nullptr; });
    if (line != nullptr) port.LifeLineUpdate(line, carrier, target);
    const int64_t attack = carrier->m_EntityData ? carrier->m_EntityData->attribute.AttackValue.ValueCount() : 0;
    hit = static_cast<int32_t>(std::ceil(attackratio * static_cast<float>(attack)));
    port.ExcuteBuffs(target, carrier, BuffID(), buff_data->Attribute, static_cast<float>(-hit));
    EntityBase* receiver = m_EntityBaby != nullptr ? port.PetParent(carrier) : carrier;
    if (receiver == nullptr || receiver->m_EntityData == nullptr) return;
    hprecover = static_cast<int32_t>(
        std::ceil(hprecoverratio * static_cast<float>(receiver->m_EntityData->attribute.GetHPBase())));
    port.ExcuteBuffs(receiver, carrier, BuffID(), buff_data->Attribute, static_cast<float>(hprecover));
  }

 private:
  void RemoveLine() {
    if (line == nullptr) return;
    engine::GameObject* l = line;
    line = nullptr;
    BuffEntityPort::Get().LifeLineCache(l);
  }
};

// The chicken: the carrier takes the chicken's body and the hero may not attack until it ends.
class BuffAlone1101 : public BuffAloneBase {
 protected:
  void OnStart() override {
    EntityBase* carrier = m_Entity.get();
    if (carrier == nullptr) return;
    BuffEntityPort& port = BuffEntityPort::Get();
    port.OnForceCancelSkill(carrier);
    BattleLogic::PlayEffect(SkillSettings::Int("chickenFx"), carrier->transform()->position());
    port.ChangeToModel(carrier, SkillSettings::Text("chickenModel"));
    changed = true;
    port.KeepRunning(carrier);
    port.SetAttackable(BattleLogic::Self(), false);
  }
  void OnRemove() override {
    if (!changed) return;
    changed = false;
    BuffEntityPort& port = BuffEntityPort::Get();
    if (EntityBase* carrier = m_Entity.get()) {
      port.RestoreBody(carrier);
      port.KeepRunning(carrier);
    }
    port.SetAttackable(BattleLogic::Self(), true);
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
    BuffEntityPort& port = BuffEntityPort::Get();
    port.OnForceCancelSkill(carrier);
    port.PunchUp(carrier, SkillSettings::Float("knockHeight"), SkillSettings::Float("knockSeconds"));
    port.SetAttackable(carrier, false);
    locked = true;
    port.KeepRunning(carrier);
    port.SendAnimEvent(carrier, "Hitted");
  }
  void OnRemove() override {
    if (!locked) return;
    locked = false;
    EntityBase* carrier = m_Entity.get();
    if (carrier == nullptr) return;
    BuffEntityPort& port = BuffEntityPort::Get();
    port.SetAttackable(carrier, true);
    port.KeepRunning(carrier);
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
