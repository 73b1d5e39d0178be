// The loaders of the battle tables of the BattleA unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigTableLoader.h"

#define DORVELIN_UNIT_BattleA(Table) DORVELIN_TABLE_LOADER(Table)
#define DORVELIN_UNIT_BattleB(Table)
#define DORVELIN_UNIT_HeroA(Table)
#define DORVELIN_UNIT_HeroB(Table)
#define DORVELIN_UNIT_ShopA(Table)
#define DORVELIN_UNIT_ShopB(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
