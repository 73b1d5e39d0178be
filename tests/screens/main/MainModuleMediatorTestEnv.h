// The fixture of the Main window tests, shared by the file of its tabs and locks and the file of its
// badges, quest navigation and notifications (one file took too long to compile).
#pragma once
#include "tests/screens/main/MainScreenTestEnv.h"

namespace main_module_mediator_test {

using engine::UiTestDriver;

class MainModuleMediatorTest : public MainScreenTest {
 protected:
  // Every tab open: both guides past idle and chapter 2 reached.
  void UnlockAll() {
    guide.mEquip.process = 1;
    guide.mCard.process = 1;
    SetChapter(2);
  }
};

}  // namespace main_module_mediator_test
