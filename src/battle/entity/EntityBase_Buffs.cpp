// What the buffs do to the entity's looks beyond its numbers: the body swap of a transformation and the
// thunder line drawn from the entity to a target it strikes.
#include "src/battle/entity/EntityBase.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/core/GameNode.h"

namespace {

constexpr const char* kThunderLine = "Effect/Attributes/ThunderLine";
// Idle copies the model pool keeps of a transformation's model (one carrier at a time is the rule).
constexpr int32_t kSwapModelsKept = 1;

// The bodies a transformation put aside, by carrier, until the transformation ends.
struct SwappedBody {
  engine::Ref<EntityBase> carrier;
  engine::Ref<BodyMask> own;
  engine::Ref<engine::GameObject> model;
};
std::vector<SwappedBody>& Swapped() {
  static std::vector<SwappedBody> list;
  return list;
}

}  // namespace

void EntityBase::ChangeToModel(const std::string& path) {
  if (m_Body == nullptr) return;
  for (const SwappedBody& s : Swapped())
    if (s.carrier.get() == this) return;  // already transformed
  engine::GameObject* model = BattleLogic::EntityGet(path);
  BodyMask* body = model != nullptr ? model->GetComponent<BodyMask>() : nullptr;
  if (body == nullptr) {
    if (model != nullptr) BattleLogic::EntityCache(model, kSwapModelsKept);
    return;
  }
  Swapped().push_back({this, m_Body, model});
  model->transform()->SetParent(transform(), false);
  model->transform()->SetLocalPosition(engine::Vector3());
  model->transform()->SetLocalRotation(engine::Quaternion::identity());
  model->transform()->SetLocalScale(engine::Vector3::one());
  // The own body stops following the carrier while it is put aside (it starts again when it comes back).
  m_Body->DeInit();
  ShowBodyModel(false);
  ChangeBodyMask(body);
}

void EntityBase::RestoreBody() {
  auto& list = Swapped();
  std::erase_if(list, [](const SwappedBody& s) { return !s.carrier; });
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->carrier.get() != this) continue;
    SwappedBody s = *it;
    list.erase(it);
    if (BodyMask* swapped = m_Body; swapped != nullptr && swapped != s.own.get()) swapped->DeInit();
    if (BodyMask* own = s.own.get()) {
      ChangeBodyMask(own);
      ShowBodyModel(true);
    }
    if (engine::GameObject* model = s.model.get()) BattleLogic::EntityCache(model, kSwapModelsKept);
    return;
  }
}

void EntityBase::ThunderLineTo(EntityBase* to) {
  engine::GameObject* o = BattleLogic::EffectGet(kThunderLine);
  ThunderLineCtrl* ctrl = o != nullptr ? o->GetComponent<ThunderLineCtrl>() : nullptr;
  if (ctrl == nullptr) {
    if (o != nullptr) BattleLogic::EffectCache(o);
    return;
  }
  o->transform()->SetParent(GameNode::m_PoolParent(), true);
  ctrl->UpdateEntity(this, to);
}
