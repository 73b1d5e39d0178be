/*
 * Gathers the shared class registries into one set and runs each folder's registration on it once.
 * The set holds references, so what a folder fills in here is seen by whoever reaches the same
 * registry through its Instance.
 */
#include "src/core/Registries.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"

namespace {
// ComponentTypes keeps its table in statics; the set names it through this one object.
engine::ComponentTypes gComponentTable;
}  // namespace

Registries::Registries()
    : ai(engine::ClassRegistry<AIBase>::Instance()),
      attacks(engine::ClassRegistry<EntityAttackBase>::Instance()),
      weapons(engine::ClassRegistry<WeaponBase>::Instance()),
      buffs(engine::ClassRegistry<BuffAloneBase>::Instance()),
      skills(engine::ClassRegistry<SkillAloneBase>::Instance()),
      masteries(engine::ClassRegistry<SkillMasteryBase>::Instance()),
      superSkills(engine::ClassRegistry<SuperSkillBase>::Instance()),
      challenges(engine::ClassRegistry<ChallengeModeBase>::Instance()),
      windows(engine::ClassRegistry<WindowMediator>::Instance()),
      components(gComponentTable) {}

Registries& Registries::Game() {
  static Registries registries;
  return registries;
}

void Registries::Fill(std::initializer_list<Folder> folders) {
  for (Folder folder : folders) {
    // Folders are told apart by function address; null ones are passed over.
    if (folder == nullptr || std::find(filled_.begin(), filled_.end(), folder) != filled_.end()) continue;
    // Noted before it runs, so a folder that calls Fill itself, even with its own address, is not
    // entered a second time.
    filled_.push_back(folder);
    folder(*this);
  }
}
