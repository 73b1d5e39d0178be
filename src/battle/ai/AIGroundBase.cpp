/*
 * Hangs a ground-break effect under a burrowing entity, plays its clips, and keeps a static map
 * from entity to AI that Of searches. SetEntity keeps the map in step with the binding and the
 * destructor takes the AI out, so Of does not answer a destroyed AI. The model path, node name and
 * clip names come from the AIGroundBase tuning.
 */
#include "src/battle/ai/AIGroundBase.h"

#include <iterator>
#include <map>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/moves/AIMoveFlight.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameTools.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"

void AIGroundBase::OnInitOnce() {
  // An effect player already found is kept, so calling again adds no second effect.
  if (mAni_Ground.get() != nullptr || m_Entity == nullptr) return;
  const ai::MoveTuning tune("AIGroundBase");
  const std::string path = tune.S("model");
  const engine::GameObject* prefab = ResourceManager::Store().LoadPrefab(path);
  if (prefab == nullptr) {
    SdkManager::Bugly_Report("AIGroundBase", "no template " + path);
    return;
  }
  engine::GameObject* o = engine::Object::Instantiate(prefab, m_Entity->transform());
  GameTools::SetParentNormal(o, m_Entity->transform());
  engine::Transform* sprite = o->transform()->Find(tune.S("player"));
  if (sprite != nullptr) mAni_Ground = sprite->gameObject()->GetComponent<engine::Animation>();
  if (mAni_Ground.get() == nullptr) SdkManager::Bugly_Report("AIGroundBase", path + " has no clip player");
}

void AIGroundBase::GroundShow(bool value) {
  engine::Animation* ani = mAni_Ground.get();
  if (ani == nullptr) return;
  const ai::MoveTuning tune("AIGroundBase");
  ani->Play(tune.S(value ? "show" : "miss"));
}

namespace {

// Each entity's ground AI while it is bound, so a burrow finds it whoever owns the AI.
std::map<const EntityBase*, AIGroundBase*>& Bound() {
  static std::map<const EntityBase*, AIGroundBase*> bound;
  return bound;
}

}  // namespace

AIGroundBase::~AIGroundBase() {
  // Matches by AI and not by entity, so an entity since bound to another AI keeps its entry.
  for (auto it = Bound().begin(); it != Bound().end();) it = it->second == this ? Bound().erase(it) : std::next(it);
}

void AIGroundBase::SetEntity(EntityBase* entity) {
  // m_Entity still names the old entity here, before the base call.
  if (m_Entity != nullptr) Bound().erase(m_Entity);
  AIBase::SetEntity(entity);
  if (entity != nullptr) Bound()[entity] = this;
}

AIGroundBase* AIGroundBase::Of(EntityBase* entity) {
  auto it = Bound().find(entity);
  return it != Bound().end() ? it->second : nullptr;
}
