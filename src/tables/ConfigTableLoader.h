// The loader and destruction of a table class, for the ConfigManager_<unit>.cpp files only: each
// includes the header of its tables, turns its own unit's macro on (every unit expands to nothing
// here), then expands DORVELIN_CONFIG_TABLES. A unit holds a few tables, so that no file of them is
// slow to compile.
#pragma once
#include <memory>

#include "src/tables/ConfigManager.h"
#include "src/tables/ConfigTableRead.h"

template <typename TTable>
void TableDelete<TTable>::operator()(TTable* table) const {
  delete table;
}

template <typename TTable>
void LoadConfigTable(TablePtr<TTable>& member, const char* fileName) {
  member.reset(new TTable());
  member->LoadFromAssetPath(ConfigManager::CONFIG_PATH + fileName, true);
}

// The rows of this file's unit compile their class's loader and readers; the other units' rows expand to
// nothing.
#define DORVELIN_TABLE_LOADER(Table)               \
  template class ConfigDataTable<Table::Record>; \
  template struct TableDelete<Table>;            \
  template void LoadConfigTable<Table>(TablePtr<Table>&, const char*);
#define DORVELIN_TABLE_OF_UNIT(unit, Table, member, file) DORVELIN_UNIT_##unit(Table)
#define DORVELIN_UNIT_Again(Table)
#define DORVELIN_UNIT_BattleA(Table)
#define DORVELIN_UNIT_BattleB(Table)
#define DORVELIN_UNIT_BattleC(Table)
#define DORVELIN_UNIT_BattleD(Table)
#define DORVELIN_UNIT_BattleE(Table)
#define DORVELIN_UNIT_BattleF(Table)
#define DORVELIN_UNIT_HeroA(Table)
#define DORVELIN_UNIT_HeroB(Table)
#define DORVELIN_UNIT_HeroC(Table)
#define DORVELIN_UNIT_HeroD(Table)
#define DORVELIN_UNIT_HeroE(Table)
#define DORVELIN_UNIT_ShopA(Table)
#define DORVELIN_UNIT_ShopB(Table)
#define DORVELIN_UNIT_ShopC(Table)
#define DORVELIN_UNIT_ShopD(Table)
