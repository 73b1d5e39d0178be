// Set-up of the window tests: the widget test scene with the shipped UI root, texts and a holder, the
// links installed and the window manager emptied.
#pragma once
#include <string>

#include "engine/ui/UiTestDriver.h"
#include "tests/ui/UiWidgetTestEnv.h"

class UiWindowTest : public UiWidgetTest {
 protected:
  // The steps are in UiWindowTestEnv.cpp (dorvelin_window_test_support), built once: the shipped texts'
  // table reader and the links' handlers are much code. Each test file includes the game's headers it uses.
  void SetUp() override;
  void TearDown() override;
  // The object's path from its root, for the test driver.
  static std::string PathOf(const engine::GameObject* o);
  static void Shot(const std::string& name);
};
