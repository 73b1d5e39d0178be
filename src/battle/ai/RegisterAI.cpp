// This folder's classes: the attack controllers by name ("EntityAttack" + id) and the behaviours ("AI" +
// id), family by family.
#include "src/battle/ai/RegisterAI.h"

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/core/Registries.h"
// The burrowing base.
#include "src/battle/ai/AIGroundBase.h"
// The wisps.
#include "src/battle/ai/AIWispBase.h"
// The summoning towers.
#include "src/battle/ai/AITowerCallBase.h"
// The hanging monsters.
#include "src/battle/ai/AIHangBase.h"

void RegisterAI(Registries& registries) { registries.Fill({RegisterAIBases, RegisterAIBehaviours}); }

void RegisterAIBases(Registries& registries) {
  RegisterEntityAttacks(registries.attacks);
  // The burrowing base.
  AIBase::RegisterClass<AIGroundBase>(registries.ai, "AIGroundBase");
  // The wisps, one behaviour for the five kinds.
  for (const char* name : {"AI2013", "AI2014", "AI2015", "AI2016", "AI2017"}) AIBase::RegisterClass<AIWispBase>(registries.ai, name);
  // The summoning towers' base.
  AIBase::RegisterClass<AITowerCallBase>(registries.ai, "AITowerCallBase");
  // The hanging monsters' base.
  AIBase::RegisterClass<AIHangBase>(registries.ai, "AIHangBase");
}

void RegisterAIBehaviours(Registries& registries) { RegisterAIFamilies(registries.ai); }

void RegisterAIFamilies(engine::ClassRegistry<AIBase>& registry) {
  RegisterAI3001_3040(registry);
  RegisterAI8001_8005(registry);  // The rooms' mechanisms
  RegisterAI5001_5020(registry);  // The first twenty bosses
  RegisterAI3041_3090(registry);  // The second monster family
  RegisterAI3091_3141(registry);  // The last monster family
  RegisterAI1801_2012(registry);  // The hero's part bodies and pets
  RegisterAI5021_5040(registry);  // The second twenty bosses
  RegisterAI5041_5060(registry);  // The last bosses
}
