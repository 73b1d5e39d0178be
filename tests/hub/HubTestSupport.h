// Shared set-up of the hub's tests: the kit's (CoreTest), then the tables', the save's and the battle's links back to
// their neutral answers and no window open; a save opened by a test runs its writer by hand and is
// dropped after it.
#pragma once
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/core/CoreTestSupport.h"

class HubTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    BattleLogic::ResetForTest();
    BattleLinks::Reset();
    SaveLinks::Reset();
    TableLinks::Reset();
    WindowUI::ResetForTest();
    LocalSave::SetManualWriterForTest(true);
  }
  void TearDown() override {
    CoreTest::TearDown();
    LocalSave::ResetForTest();
  }
};
