// This folder's classes: the attack controllers by name ("EntityAttack" + id). The behaviours ("AI" +
// id) join here family by family.
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"

// --- behaviours: the monster behaviour families ---
void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry);
// --- end behaviours ---

void RegisterAIFolder() {
  RegisterEntityAttacks(EntityAttackBase::Registry());
  // --- behaviours: the monster behaviour families ---
  RegisterAI3001_3040(AIBase::Registry());
  // --- end behaviours ---
}
