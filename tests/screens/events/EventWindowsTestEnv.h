// The timed event windows' fixture, shared by EventWindowsTest.cpp and EventRewardsSelectionTest.cpp: the
// window tests' scene at a fixed clock with the home screen registered and the event running for another
// day and an hour.
#pragma once
#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/SaveLinks.h"
#include "src/screens/events/EventBossRewardUICtrl.h"
#include "src/screens/events/EventViewUICtrl.h"
#include "src/screens/events/RewardsWithSelectionUICtrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"
#include "tests/screens/AdvertsForTest.h"

namespace event_windows_test {

using engine::UiTestDriver;

// Prepares a running event at a fixed time and offers the helpers the event tests share. SetUp
// freezes the clock, builds the window scene, registers the screens and then writes the event's
// times into the save, so a test can open windows at once. The helpers find controllers and rows,
// tap objects by their path and run frames afterwards. They report a missing object as null or
// false, which the tests then assert on.
constexpr int64_t kNow = 1798502400;  // 2026-12-29 00:00:00 UTC
constexpr int64_t kLeft = 90000;      // one day and one hour

// Gives the first controller found, or null when there is none.
template <class T>
T* FindCtrl() {
  auto list = engine::Object::FindObjectsOfType<T>();
  return list.empty() ? nullptr : list.front();
}

class EventWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that anything reading the time there already sees kNow. The
    // clock takes milliseconds, hence the factor of 1000.
    engine::WallClock::SetFixedUtcMs(kNow * 1000);
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
    // A timestamp left in the preferences must not carry over into tests that rely on the fixed
    // clock.
    engine::Preferences::DeleteKey("ServerTimestamp");
    LocalEventManager::LocalEventInfo* info = Save()->mLocalEventInfo();
    // The event began one day (86400 s) ago and ends in 90000 s, which is 86400 + 3600, so now
    // lies well inside it.
    info->eventStartTime = kNow - 86400;
    info->eventEndTime = kNow + kLeft;
    info->alreadyFetchedData = true;
  }
  static LocalSave* Save() { return LocalSave::Instance(); }
  // An item without a stack in the save counts as 0.
  static int32_t Owned(int32_t id) {
    const LocalSave::EquipOne* stack = Save()->GetPropByID(id);
    return stack != nullptr ? stack->Count : 0;
  }
  static EventViewUICtrl* OpenHub() {
    WindowUI::ShowWindow(WindowID::WindowID_EventViewUI);
    UiTestDriver::Frames(40);
    // Null also when a controller exists but its window is not open, so one assert in the test
    // covers both.
    return WindowUI::IsWindowOpened(WindowID::WindowID_EventViewUI) ? FindCtrl<EventViewUICtrl>() : nullptr;
  }
  // A null target gives false before its path is asked for, so a missing button fails the test's
  // assert and does not crash it.
  static bool Tap(const engine::Behaviour* b, int32_t frames = 10) { return b != nullptr && UiTestDriver::Click(PathOf(b->gameObject()), frames); }
  static bool Tap(const engine::GameObject* o, int32_t frames = 10) { return o != nullptr && UiTestDriver::Click(PathOf(o), frames); }
  // The list's view of a row, by a test on its data.
  template <class Row, class Pred>
  static Row* RowOf(engine::RecyclingGridView* list, Pred pred) {
    // Rows out of view have no object and are passed over, so null can also mean that the wanted
    // row is scrolled away.
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::GameObject* view = list->ViewOf(i);
      auto* row = view != nullptr ? view->GetComponent<Row>() : nullptr;
      if (row != nullptr && pred(*row)) return row;
    }
    return nullptr;
  }
  static void CloseRewards() {
    WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    UiTestDriver::Frames(10);
  }
};

}  // namespace event_windows_test
