// The loaders of the battle tables of the BattleE unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_BattleE
#define DORVELIN_UNIT_BattleE(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
