/*
 * Brings the state the hub tests share back to neutral around each test: the core fixture goes
 * first in set-up and in tear-down alike, and the links, windows and save are reset after it.
 */
#include "tests/hub/HubTestSupport.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/TableFixtures.h"

void HubTest::SetUp() {
  CoreTest::SetUp();
  BattleLogic::ResetForTest();
  BattleLinks::Reset();
  SaveLinks::Reset();
  TableLinks::Reset();
  WindowUI::ResetForTest();
  LocalSave::SetManualWriterForTest(true);
}

void HubTest::TearDown() {
  CoreTest::TearDown();
  LocalSave::ResetForTest();
}

void hub_fixtures::LoadCoreTables() { core_fixtures::LoadTables(); }
