// The loaders of the battle tables of the BattleA unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_BattleA
#define DORVELIN_UNIT_BattleA(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
