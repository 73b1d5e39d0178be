// The loaders of the hero tables of the HeroC unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/HeroTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_HeroC
#define DORVELIN_UNIT_HeroC(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
