// This folder's classes: the attack controllers by name ("EntityAttack" + id). The behaviours ("AI" +
// id) join here family by family.
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"
// --- leaps: the burrowing base ---
#include "src/battle/ai/AIGroundBase.h"
// --- end leaps ---
// --- present: the wisps ---
#include "src/battle/ai/AIWispBase.h"
// --- end present ---

void RegisterAIFolder() {
  RegisterEntityAttacks(EntityAttackBase::Registry());
  // --- leaps: the burrowing base ---
  AIBase::RegisterClass<AIGroundBase>(AIBase::Registry(), "AIGroundBase");
  // --- end leaps ---
  // --- present: the wisps, one behaviour for the five kinds ---
  for (const char* name : {"AI2013", "AI2014", "AI2015", "AI2016", "AI2017"}) AIBase::RegisterClass<AIWispBase>(AIBase::Registry(), name);
  // --- end present ---
}
