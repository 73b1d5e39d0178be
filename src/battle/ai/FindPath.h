// The battle's grid path finder as the battle registry holds it (made on first use, de-initialised with
// the battle) and as the monsters and the bomb-dodge grid search it.
#pragma once
#include "src/battle/room/FindPath.h"
