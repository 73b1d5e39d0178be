// The loaders of the shop tables of the ShopD unit (DORVELIN_CONFIG_TABLES).
#include "src/tables/ShopTables.h"
#include "src/tables/ConfigTableLoader.h"

#undef DORVELIN_UNIT_ShopD
#define DORVELIN_UNIT_ShopD(Table) DORVELIN_TABLE_LOADER(Table)
DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_OF_UNIT)
