// The loader and destruction of a table class, for the ConfigManager_<unit>.cpp files only: each
// includes the header of its tables, then expands DORVELIN_CONFIG_TABLES with its own unit's rows.
#pragma once
#include <memory>

#include "src/tables/ConfigManager.h"

template <typename TTable>
void TableDelete<TTable>::operator()(TTable* table) const {
  delete table;
}

template <typename TTable>
void LoadConfigTable(TablePtr<TTable>& member, const char* fileName) {
  member.reset(new TTable());
  member->LoadFromAssetPath(ConfigManager::CONFIG_PATH + fileName, true);
}

// The rows of this file's unit compile their class's loader; the other units' rows expand to nothing.
#define DORVELIN_TABLE_LOADER(Table)   \
  template struct TableDelete<Table>; \
  template void LoadConfigTable<Table>(TablePtr<Table>&, const char*);
#define DORVELIN_TABLE_OF_UNIT(unit, Table, member, file) DORVELIN_UNIT_##unit(Table)
#define DORVELIN_UNIT_Again(Table)
