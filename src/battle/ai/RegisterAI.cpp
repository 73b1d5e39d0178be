// This folder's classes: the attack controllers by name ("EntityAttack" + id). The behaviours ("AI" +
// id) join here family by family.
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"

void RegisterAIFolder() { RegisterEntityAttacks(EntityAttackBase::Registry()); }
