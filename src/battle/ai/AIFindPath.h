// The monsters' path finder is the battle's one grid path finder (src/battle/room/FindPath.h); the AI
// code and its tests name it in namespace ai.
#pragma once
#include "src/battle/room/FindPath.h"

namespace ai {
using ::FindPath;
using ::Grid;
}  // namespace ai
