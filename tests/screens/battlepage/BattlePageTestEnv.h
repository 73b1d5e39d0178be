// Set-up of the battle page's tests: the window test scene with the page's classes and the stand-ins
// registered, and three design tables replaced by small fixtures (sixteen chapters, a level table with
// a top level of 10, a chapter that unlocks seven skills). The page is built from its template and
// receives notifications as the Main window would pass them on. Each test file includes the game's headers
// it uses.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/ui/UiTestDriver.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/main/BattlePageData.h"
#include "src/ui/WindowMediator.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

class MainUIPageBattlePlusCtrl;

// The level-up window until the level-up screens exist: records each level it is opened for, then
// closes and runs its close action on the next frame.
class LevelUpWindowFake : public WindowMediator {
 public:
  LevelUpWindowFake() : WindowMediator("LevelUpMediator", "StandIn/CurrencyUIPanel") {}
  static inline std::vector<int32_t> levels;

 protected:
  void OnRegisterEvery() override;
  void OnLanguageChange() override {}
};

// The battle's loading screen as the page sees it: runs the loading at once, closes itself on the next
// frame, then runs its two end actions.
class BattleLoadWindowFake : public WindowMediator {
 public:
  BattleLoadWindowFake() : WindowMediator("BattleLoadMediator", "StandIn/CurrencyUIPanel") {}

 protected:
  void OnRegisterEvery() override;
  void OnLanguageChange() override {}
};

// The battle window as the page sees it: it only opens.
class BattleWindowFake : public WindowMediator {
 public:
  BattleWindowFake() : WindowMediator("BattleModuleMediator", "StandIn/CurrencyUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

// The analytics lines the log receives while it lives ("analytics <event> <name>=<value> ...").
class AnalyticsLines {
 public:
  AnalyticsLines() {
    mId = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
      if (line.rfind("analytics ", 0) != 0) return;
      std::lock_guard<std::mutex> lock(mMutex);
      mLines.emplace_back(line.substr(10));
    });
  }
  ~AnalyticsLines() { engine::Log::RemoveSink(mId); }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mMutex);
    return std::exchange(mLines, {});
  }

 private:
  int32_t mId = 0;
  std::mutex mMutex;
  std::vector<std::string> mLines;
};

class BattlePageTest : public UiWindowTest {
 protected:
  // Out of line: the fixture tables, the window fakes and the page forwarder are compiled once in the
  // support file, not in every page test.
  BattlePageTest();
  ~BattlePageTest() override;
  void SetUp() override;
  void TearDown() override;

  // The save's campaign: highest chapter, cleared stages, the selected chapter and the keys.
  static void SetCampaign(int32_t chapter, int32_t cleared, int32_t selected, int32_t keys) {
    LocalSave* save = LocalSave::Instance();
    save->mStage()->CurrentChapter = chapter;
    save->mStage()->TotalStageCleared = cleared;
    save->mStage()->FirstIn = false;
    BattlePageData::SelectChapter(selected);
    save->UserInfo_SetKey(keys);
  }
  static void SetOnline(bool online) { engine::Preferences::SetString("ServerTimestamp", online ? "0" : "-1"); }

  // The battle page built from its template under the UI root, initialised and opened.
  MainUIPageBattlePlusCtrl* OpenPage();

  std::string PageText(const std::string& path) {
    return engine::UiTestDriver::ReadText("UIRoot/2BattlePlus/offset/battleui/" + path).value_or("<none>");
  }

 private:
  // Passes every notification to the page, as the Main window does.
  class Forward;
  std::unique_ptr<Forward> mForward;
  std::vector<std::unique_ptr<engine::ClassRegistry<WindowMediator>::ScopedOverride>> fakes;
};
