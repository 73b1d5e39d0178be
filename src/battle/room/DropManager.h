// The drop service moved to the drops' own folder; this name stays for the code that includes it here.
#pragma once
#include "src/battle/drop/DropManager.h"
