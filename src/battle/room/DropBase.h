// The drop rules moved to the drops' own folder; this name stays for the code that includes it here.
#pragma once
#include "src/battle/drop/DropBase.h"
