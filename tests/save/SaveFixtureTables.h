// The fixture tables of the save's rule tests (tests/fixtures/save/tables) and the shipped Logic table,
// read once per test process. Without the save or the test framework, so that the files that read the
// tables compile quickly.
#pragma once
#include <deque>
#include <string>

#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"

class ConfigPersonalOffer;

namespace save_test {

std::string TablePath(const std::string& name);

template <class Table>
const Table& LoadTable(const std::string& path) {
  static std::deque<Table> tables;  // kept: the models read their records for the whole run
  Table& table = tables.emplace_back();
  table.LoadFromAssetPath(path, false);
  return table;
}

// The fixture tables' models, built once per test process (SaveRulesEnv.cpp: the tables' readers are
// instantiated there once instead of in every test file).
LocalModelManager& FixtureTables();
// Its parts, in this order, each in a file of its own (SaveRulesEnv<Part>.cpp): one file reading every
// table took long to compile.
void FixtureProgressTables(LocalModelManager& m);
void FixtureTalentsTables(LocalModelManager& m);
void FixtureHeroTables(LocalModelManager& m);
void FixtureDropTables(LocalModelManager& m);
void FixtureShopTables(LocalModelManager& m);
void FixtureQuestTables(LocalModelManager& m);
// The personal offers of the fixture tables (the model's segment is per test: PersonalOfferTest starts it over).
const ConfigPersonalOffer& PersonalOfferTable();

}  // namespace save_test
