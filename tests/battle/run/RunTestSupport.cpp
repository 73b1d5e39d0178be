/*
 * Prepares a headless battle run for each test: tables, component classes and links are in place
 * before the save starts and the battle's holder is made.
 */
#include "tests/battle/run/RunTestSupport.h"

#include "tests/tables/TablesTestSupport.h"

void RunTest::SetUp() {
  HubTest::SetUp();
  tables_test::LoadShippedTables();
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  engine::RegisterPhysicsComponents();
  RunMaps::Clear();
  LocalSave::InstallTableLinks();
  Registries::Game().Fill({RegisterEntity, RegisterWeapon, RegisterRun, RegisterDrop});
  InstallEngineLinks();
  InstallBattleLinks();
  hub.InstallRun();
  StartSave();
  MakeHolders();
  FakeWindows();
}
