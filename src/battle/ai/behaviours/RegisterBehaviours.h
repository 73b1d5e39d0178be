// The monster behaviours ("AI" + id), family by family; RegisterAI fills the game's AI registry with them.
#pragma once
#include "engine/base/ClassRegistry.h"

class AIBase;

void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry);
// The rooms' mechanisms.
void RegisterAI8001_8005(engine::ClassRegistry<AIBase>& registry);
// The first twenty bosses.
void RegisterAI5001_5020(engine::ClassRegistry<AIBase>& registry);
// The second monster family.
void RegisterAI3041_3090(engine::ClassRegistry<AIBase>& registry);
// The last monster family.
void RegisterAI3091_3141(engine::ClassRegistry<AIBase>& registry);
// The hero's part bodies and pets.
void RegisterAI1801_2012(engine::ClassRegistry<AIBase>& registry);
// The second twenty bosses.
void RegisterAI5021_5040(engine::ClassRegistry<AIBase>& registry);
// The last bosses.
void RegisterAI5041_5060(engine::ClassRegistry<AIBase>& registry);

// Every family above into one registry: the game's at start-up, a test's own when it walks them all.
void RegisterAIFamilies(engine::ClassRegistry<AIBase>& registry);
