/*
 * Builds the battle's tables from a test's text rows and, at the end, takes every started buff
 * handler off before the models go.
 */
#include "tests/battle/skill/BuffTestSupport.h"

#include "tests/tables/TablesTestSupport.h"

BuffTest::BuffTest() = default;
BuffTest::~BuffTest() = default;

void BuffTest::TearDown() {
  // The handlers belong to the entities, so they come off before the base fixture's teardown.
  for (BuffCtrl* ctrl : handlers) ctrl->OnRemove();
  handlers.clear();
  models.reset();
  EntityTest::TearDown();
}

void BuffTest::Rows(const std::vector<std::string>& rows) {
  std::vector<std::string> lines = {
      "BuffID|Notes|FxId|OverType|BuffType|DizzyChance|Attribute|FirstEffects|Effects|Attributes|Args|ArgsContent|"
      "Time|Delay_time"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  table = tables_test::TableFrom<ConfigBuffAlone>(lines);
  models = std::make_unique<tables_test::OwnModels>();
  (*models)->BuffAloneModel().Init(*table);  // first: a model is built once
  (*models)->Init();
}
