/*
 * Install calls the registered change with 1 and uninstall calls it with -1, provided mGiven shows
 * that the first call was made.
 */
#include "src/battle/skill/effects/SkillAloneFlags.h"

#include <memory>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"

void SkillAloneCountedFlag::OnInstall() {
  if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr || mChange == nullptr) return;
  mChange(*m_Entity->m_EntityData, 1);
  mGiven = true;
}

void SkillAloneCountedFlag::OnUninstall() {
  if (!mGiven) return;
  mGiven = false;
  if (m_Entity->m_EntityData != nullptr) mChange(*m_Entity->m_EntityData, -1);
}

void RegisterSkillAloneFlag(engine::ClassRegistry<SkillAloneBase>& registry, const std::string& name,
                            SkillFlagChange change) {
  // The lambda keeps its own copy of the function pointer, so it can run long after this call
  // returns.
  registry.Register(name, [change] { return std::make_unique<SkillAloneCountedFlag>(change); });
}
