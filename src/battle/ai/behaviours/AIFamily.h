#pragma once
// What every behaviour family file opens with: its tuning file, a behaviour's record in it, and the two
// facts of its entity that most trees read.

#include <cstdint>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"

class EntityBase;

namespace ai {

// The weapon of the entity's table row; 0 without an entity or a row.
int32_t WeaponID(const EntityBase* e);
bool Elite(const EntityBase* e);

}  // namespace ai

// Family(): the family's tuning file below content/, read at its first use. For the file's unnamed namespace.
#define AI_FAMILY_FILE(path)                \
  const AIDataFile& Family() {              \
    static const AIDataFile file(path);     \
    return file;                            \
  }

// Tuning<T>(ai): the record registered under the behaviour's class name in Family().
#define AI_FAMILY_TUNING                       \
  template <typename T>                        \
  const T& Tuning(const AIBase& ai) {          \
    return Family().Get<T>(ai.ClassName());    \
  }

// AI_FAMILY_FILE and AI_FAMILY_TUNING, for a family in one file.
#define AI_FAMILY(path) AI_FAMILY_FILE(path) AI_FAMILY_TUNING

// For the shared header of a family split over several files: Family() declared (one of them has its
// AI_FAMILY_FILE) and AI_FAMILY_TUNING.
#define AI_FAMILY_SHARED          \
  const AIDataFile& Family();     \
  AI_FAMILY_TUNING
