/*
 * Null-tolerant lookups on an entity, where a missing entity or table row yields 0 or false.
 */
#include "src/battle/ai/behaviours/AIFamily.h"

#include "src/battle/entity/EntityBase.h"
#include "src/tables/models/EntityModels.h"

namespace ai {

int32_t WeaponID(const EntityBase* e) { return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0; }

bool Elite(const EntityBase* e) { return e != nullptr && e->IsElite(); }

}  // namespace ai
