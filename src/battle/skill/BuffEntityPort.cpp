#include "src/battle/skill/BuffEntityPort.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"

namespace {

// The buff hit as the entity's numbers deliver it: rounded away from zero, the carrier's fire or poison
// resistance applied, sent as a buff hit with the element of the kind.
void DeliverBuffHit(EntityBase* carrier, EntityBase* source, int32_t buffid, const std::string& name, float value) {
  if (carrier == nullptr) return;
  double v = value >= 0 ? std::ceil(value) : std::floor(value);
  if (carrier->m_EntityData != nullptr) {
    const EntityAttributeBase& a = carrier->m_EntityData->attribute;
    if (name == "Att_Fire") v = (v + static_cast<double>(a.Att_Fire_Resist.Value)) * (1.0 - a.Att_Fire_ResistPercent.Value);
    if (name == "Att_Poison")
      v = (v + static_cast<double>(a.Att_Poison_Resist.Value)) * (1.0 - a.Att_Poison_ResistPercent.Value);
  }
  BattleLogic::SendHit_Buff(carrier, source, EntityAttributeBase::ToLong(v), BattleLogic::GetElement(name), buffid);
}

BuffEntityPort MakeDefault() {
  BuffEntityPort port;
  port.ExcuteBuffs = DeliverBuffHit;
  port.EffectCache = [](engine::GameObject* o) {
    if (o != nullptr) engine::Object::Destroy(o);
  };
  port.GetKetNode = [](EntityBase* e, int32_t) { return e != nullptr ? e->gameObject() : nullptr; };
  port.PlaySound = [](EntityBase* e, int32_t id) {
    if (e != nullptr) e->PlaySound(id);
  };
  return port;
}

BuffEntityPort& Instance() {
  static BuffEntityPort port = MakeDefault();
  return port;
}

}  // namespace

BuffEntityPort& BuffEntityPort::Get() { return Instance(); }
void BuffEntityPort::Reset() { Instance() = MakeDefault(); }
