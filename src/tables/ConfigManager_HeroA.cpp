// The loaders of the hero tables of the HeroA unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/HeroTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_HeroA
#define DORVELIN_UNIT_HeroA(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
