// The sound manager lives with the battle's presentation; this path stays so that includes of it build.
#pragma once
#include "src/battle/present/SoundManager.h"
