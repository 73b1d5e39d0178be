/*
 * Install adds one source of mElement to the owner's data and uninstall removes that one source,
 * with mAdded linking the two calls.
 */
#include "src/battle/skill/effects/SkillAloneElements.h"

#include <memory>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/HitStruct.h"

void SkillAloneElement::OnInstall() {
  if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr) return;
  m_Entity->m_EntityData->AddElement(mElement);
  mAdded = true;
}

void SkillAloneElement::OnUninstall() {
  // Without this check, an install stopped by a null would still make uninstall remove a source
  // that another effect had added.
  if (!mAdded) return;
  mAdded = false;
  if (m_Entity->m_EntityData != nullptr) m_Entity->m_EntityData->RemoveElement(mElement);
}

void RegisterSkillAloneElement(engine::ClassRegistry<SkillAloneBase>& registry, const std::string& name,
                               EElementType element) {
  registry.Register(name, [element] { return std::make_unique<SkillAloneElement>(element); });
}
