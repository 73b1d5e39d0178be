// The loaders of the shop tables of the ShopA unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/ShopTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_ShopA
#define DORVELIN_UNIT_ShopA(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
