// Set-up of the window tests: the widget test scene with the shipped UI root, texts and a holder, the
// links installed and the window manager emptied.
#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/run/RegisterRun.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/ui/UiWidgetTestEnv.h"

class UiWindowTest : public UiWidgetTest {
 protected:
  // The steps are in UiWindowTestEnv.cpp (dorvelin_window_test_support), built once: the shipped texts'
  // table reader and the links' handlers are much code.
  void SetUp() override;
  void TearDown() override;
  // The object's path from its root, for the test driver.
  static std::string PathOf(const engine::GameObject* o);
  static void Shot(const std::string& name);
};
