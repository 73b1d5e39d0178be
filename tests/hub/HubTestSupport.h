// Shared set-up of the hub's tests: the kit's (CoreTest), then the tables' and the save's links back to
// their neutral answers and no window open; a save opened by a test runs its writer by hand and is
// dropped after it.
#pragma once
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
    GameLogic::ResetBattleHalfForTest();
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
