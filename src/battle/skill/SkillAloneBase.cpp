/*
 * Turns effect ids into effect objects and clones pet templates for the effects that need one.
 * Create looks the class up by name and falls back to the plain base, while CreateBaby works on an
 * effect that already has an owner and returns none when it cannot deliver a pet.
 */
#include "src/battle/skill/SkillAloneBase.h"

#include "src/battle/entity/monster/EntityBabyBase.h"

#include "engine/base/ClassRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"
#include "src/battle/skill/SkillSettings.h"

engine::ClassRegistry<SkillAloneBase>& SkillAloneBase::Registry() {
  return engine::ClassRegistry<SkillAloneBase>::Instance();
}

std::unique_ptr<SkillAloneBase> SkillAloneBase::Create(int32_t effectId, std::string& className) {
  // Filled in before the lookup, so for id 12 the caller gets "SkillAlone12" even when the plain
  // base is returned.
  className = "SkillAlone" + std::to_string(effectId);
  if (std::unique_ptr<SkillAloneBase> alone = Registry().Create(className)) return alone;
  SdkManager::Bugly_Report("SkillBase", "no class " + className + ": the plain effect is installed");
  return std::make_unique<SkillAloneBase>();
}

EntityBabyBase* SkillAloneBase::CreateBaby(int32_t babyID) {
  EntityBase* owner = m_Entity;
  if (owner == nullptr || owner->gameObject() == nullptr) return nullptr;
  const std::string path = "Game/Baby/BabyNode" + std::to_string(babyID);
  const engine::GameObject* prefab = ResourceManager::Store().LoadPrefab(path);
  if (prefab == nullptr) {
    SdkManager::Bugly_Report(ClassName(), "CreateBaby: no template " + path);
    return nullptr;
  }
  engine::GameObject* o = engine::Object::Instantiate(prefab, GameNode::m_Battle());
  auto* baby = o->GetComponent<EntityBabyBase>();
  if (baby == nullptr) {
    SdkManager::Bugly_Report(ClassName(), "CreateBaby: " + path + " has no pet entity");
    // The clone already hangs under the battle node at this point, so it has to be destroyed or it
    // would stay there without a pet entity.
    engine::Object::Destroy(o);
    return nullptr;
  }
  const float spread = SkillSettings::Float("babySpread");
  const engine::Vector3 at = owner->position();
  // Each axis draws its own offset, so the pet lands in a square around the owner: with a spread
  // of 2 and the owner at x 5, x falls between 3 and 7. The height is 0 whatever the owner's.
  o->transform()->SetLocalPosition({at.x + GameLogic::Random(-spread, spread), 0.0f, at.z + GameLogic::Random(-spread, spread)});
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  return baby;
}
