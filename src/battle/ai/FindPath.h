// The battle's grid path finder as the battle registry holds it (made on first use, de-initialised with
// the battle). The room folder's finder serves the registry and the bomb-dodge grid; the monsters' own
// A* is ai::FindPath (AIFindPath.h). One class of this name only: two would break the link.
#pragma once
#include "src/battle/room/FindPath.h"
