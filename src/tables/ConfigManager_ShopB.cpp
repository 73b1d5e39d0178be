// The loaders of the shop tables of the ShopB unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/ShopTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_ShopB
#define DORVELIN_UNIT_ShopB(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
