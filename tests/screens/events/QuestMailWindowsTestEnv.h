// The quest, achievement and mail windows' fixture, shared by QuestMailWindowsTest.cpp and
// MailWindowsTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/save/AchievementData.h"
#include "src/save/LocalMail.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"
#include "src/save/SaveLinks.h"
#include "src/screens/events/LuckyWheelTicketBuyUICtrl.h"
#include "src/screens/mail/MailUICtrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/quests/QuestAndAchieveView.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameConfig.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

// Looks up live controls by type and gives the window tests a fixture with the main screens
// registered. Tests usually find a view with FindCtrl, pick a row inside its grid with RowOf and
// press a button with Tap. Each of these reports a missing object as null or false, so a test
// should assert the result before using it.
template <class T>
T* FindCtrl() {
  auto list = engine::Object::FindObjectsOfType<T>();
  return list.empty() ? nullptr : list.front();
}

class QuestMailWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  void TearDown() override {
    // A freshly built SaveLinks carries the default ClaimMail, so a replacement set by one test
    // does not reach the next.
    SaveLinks::Get().ClaimMail = SaveLinks{}.ClaimMail;
    UiWindowTest::TearDown();
  }
  static LocalSave* Save() { return LocalSave::Instance(); }
  static QuestManager::QuestData& Quests() { return *Save()->mQuest(); }
  // The click goes by the object's path, and a null control gives false without clicking.
  static bool Tap(const engine::Behaviour* b, int32_t frames = 10) { return b != nullptr && engine::UiTestDriver::Click(PathOf(b->gameObject()), frames); }
  template <class Row, class Pred>
  static Row* RowOf(engine::RecyclingGridView* list, Pred pred) {
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::GameObject* view = list->ViewOf(i);
      // An item may have no view at the moment, so a row outside the shown part of the grid can be
      // missed and the result is then null.
      auto* row = view != nullptr ? view->GetComponent<Row>() : nullptr;
      if (row != nullptr && pred(*row)) return row;
    }
    return nullptr;
  }
  static CMailInfo Mail(int32_t id, std::string title, std::vector<std::string> rewards) {
    CMailInfo m;
    m.m_nMailID = id;
    m.m_strTitle = std::move(title);
    m.m_strContent = "Hello <b>there</b>";
    m.m_strReward = std::move(rewards);
    return m;
  }
};
