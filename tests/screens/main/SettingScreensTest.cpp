// The settings window headless on the shipped views: the hidden button's seven taps, the quality steps on
// both kinds of device, the language list and window, every language's texts fitting, the copy button.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/GraphicsQuality.h"
#include "src/screens/main/SettingRows.h"
#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/main/SettingScreensTestEnv.h"

namespace setting_screens_test {

// The count belongs to one opening and starts again with the next. {6, 1} makes seven taps in all
// but never seven in one opening, so the row stays hidden; {14} toggles twice and ends hidden; in
// {3, 7} the second opening alone reaches seven.
TEST_F(SettingScreensTest, SevenTapsWithinOneOpeningToggleTheGiftCodeRow) {
  const std::string bg = Base(kSetting);
  const std::string row = bg + "/GiftCode/Button_GiftCode";
  struct Case {
    std::vector<int32_t> tapsPerOpening;  // taps, then the window is closed and opened again
    bool shown;
  } cases[] = {
      {{6}, false},
      {{7}, true},
      {{14}, false},
      {{6, 1}, false},
      {{3, 7}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.tapsPerOpening));
    Open(WindowID::WindowID_Setting);
    // Each case starts from a hidden row.
    if (Active(row)) {
      Tap(bg + "/SecretBtn", 7);
    }
    // Closing also drops the taps counted so far, so the case begins at zero.
    Close(WindowID::WindowID_Setting);
    for (size_t i = 0; i < c.tapsPerOpening.size(); ++i) {
      Open(WindowID::WindowID_Setting);
      Tap(bg + "/SecretBtn", c.tapsPerOpening[i]);
      // The last opening stays open: Active asks for the whole hierarchy, so in a closed window
      // the row would read as hidden whatever its state.
      if (i + 1 < c.tapsPerOpening.size()) Close(WindowID::WindowID_Setting);
    }
    EXPECT_EQ(Active(row), c.shown);
    Close(WindowID::WindowID_Setting);
  }
}

// A flagship device goes round 1, 2, 3 and back to 1; other devices swap between 1 and 2. The
// table checks the rule alone, the part below it checks the row's text after real clicks.
TEST_F(SettingScreensTest, QualityStepsByTheKindOfDevice) {
  struct Case {
    bool flagship;
    std::vector<int32_t> levels;
  } cases[] = {
      {true, {1, 2, 3, 1}},
      {true, {3, 1}},
      {false, {2, 1, 2}},
      {false, {3, 1, 2}},  // a level 3 left from another device steps down into the pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flagship);
    // Each neighbouring pair is one step: {3, 1, 2} checks that 3 leads to 1 and then 1 to 2, so a
    // list of n levels makes n - 1 checks.
    for (size_t i = 0; i + 1 < c.levels.size(); ++i) EXPECT_EQ(SettingQualityCtrl::NextLevel(c.levels[i], c.flagship), c.levels[i + 1]);
  }
  // The row on this (not flagship) build.
  GraphicsQuality::SetQualityID(2);
  // The level is set before the window opens, so the first text read is that of level 2. The two
  // clicks then follow the pair 2, 1, 2.
  Open(WindowID::WindowID_Setting);
  const std::string value = Base(kSetting) + "/Quality/Button_Row/Text_Value";
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_中"));
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Quality/Button_Row"));
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_低"));
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Quality/Button_Row"));
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_中"));
}

// The order is part of the check, since the language window shows its cells in it. A code outside
// the list, the empty one included, gets the name of English instead of an empty text.
TEST_F(SettingScreensTest, TheLanguageListAndARowForACodeOutsideIt) {
  const std::vector<std::string> order = {"EN", "CN_s", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "CN_t", "VN", "TH"};
  EXPECT_EQ(SettingLanguageCtrl::GetLanguageList(), order);
  struct Case {
    const char* code;
    const char* name;
  } cases[] = {{"EN", "English"}, {"KR", "한국어"}, {"CN_t", "繁體中文"}, {"TH", "ภาษาไทย"}, {"XX", "English"}, {"", "English"}};
  for (const Case& c : cases) EXPECT_EQ(SettingLanguageCtrl::GetLanguageName(c.code), c.name) << c.code;
}

TEST_F(SettingScreensTest, TheLanguageWindowSwitchesAtOnceAndOpenWindowsFollow) {
  Open(WindowID::WindowID_Setting);
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Language/Button_Language"));
  UiTestDriver::Frames(30);
  const std::string content = Base(kLanguage) + "/ListView/Content";
  engine::GameObject* list = UiTestDriver::Find(content);
  ASSERT_NE(list, nullptr);
  // The cells in list order, each with its marker.
  auto cells = [&] {
    std::vector<std::pair<std::string, bool>> out;
    for (int32_t i = 0; i < list->transform()->childCount(); ++i) {
      engine::GameObject* cell = list->transform()->GetChild(i)->gameObject();
      if (!cell->activeSelf()) continue;
      const std::string path = PathOf(cell);
      out.emplace_back(Text(path + "/Button_Language/Text_Language"), Active(path + "/fg"));
    }
    return out;
  };
  // Returns a list and not one name, so that two markers on at once, or none, would fail the
  // comparison.
  auto marked = [&] {
    std::vector<std::string> names;
    for (const auto& [name, on] : cells()) {
      if (on) names.push_back(name);
    }
    return names;
  };
  ASSERT_EQ(cells().size(), 13u);
  EXPECT_EQ(cells()[0].first, "English");
  EXPECT_EQ(cells()[2].first, "한국어");
  EXPECT_EQ(marked(), (std::vector<std::string>{"English"}));
  Shot("Language");

  int updates = 0;
  // Counts the announcements of a language change from outside the windows. It writes through a
  // pointer to a local variable, so it has to be removed before the test ends.
  struct Listener : Mediator {
    int* count;
    explicit Listener(int* c) : Mediator("SettingScreensTestListener"), count(c) {}
    std::vector<std::string> ListNotificationInterests() override { return {"PUB_LANGUAGE_UPDATE"}; }
    void HandleNotification(const Notification&) override { ++*count; }
  };
  Facade::Instance().RegisterMediator(std::make_shared<Listener>(&updates));
  // The current language chosen again is stored and announced again.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(list->transform()->GetChild(0)->gameObject()) + "/Button_Language"));
  // Choosing English while English is current still announces once; the count tells this apart
  // from a choice that is ignored.
  EXPECT_EQ(updates, 1);
  // Both titles are kept in English to show later that the texts really changed, in the language
  // window and in the settings window beneath it.
  const std::string titleEn = Text(Base(kLanguage) + "/Text_Title");
  const std::string settingEn = Text(Base(kSetting) + "/Text_Title");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(list->transform()->GetChild(2)->gameObject()) + "/Button_Language"));
  EXPECT_EQ(updates, 2);
  // No frame has run since the click: the stored language, the marker and the texts of both open
  // windows have all changed within it.
  EXPECT_EQ(GameLogic::Hold()->Language()->GetLanguageString(), "KR");
  EXPECT_EQ(marked(), (std::vector<std::string>{"한국어"}));
  EXPECT_NE(Text(Base(kLanguage) + "/Text_Title"), titleEn);
  EXPECT_EQ(Text(Base(kLanguage) + "/Text_Title"), UiTexts::Get("设置_语言"));
  EXPECT_NE(Text(Base(kSetting) + "/Text_Title"), settingEn);
  EXPECT_EQ(Text(Base(kSetting) + "/Language/Button_Language/Text_Language"), "한국어");
  // Removed by the name given to its constructor; a listener left behind would write to a counter
  // that no longer exists.
  Facade::Instance().RemoveMediator("SettingScreensTestListener");
}

// The windows are opened once and stay open together, so each change of language is checked on all
// of them, and also on texts that are replaced while their window is showing.
TEST_F(SettingScreensTest, EveryLanguagesTextsFitTheSettingsWindows) {
  for (WindowID id : {WindowID::WindowID_Setting, WindowID::WindowID_Language, WindowID::WindowID_GiftCode, WindowID::WindowID_Producer,
                      WindowID::WindowID_ForceUpdate, WindowID::WindowID_TestNotice, WindowID::WindowID_Report}) {
    Open(id);
  }
  for (const std::string& code : SettingLanguageCtrl::GetLanguageList()) {
    SCOPED_TRACE(code);
    GameLogic::Hold()->Language()->ChangeLanguage(code);
    // Gives the new texts time to be laid out before they are measured.
    UiTestDriver::Frames(2);
    // The message lists the texts that overflow, and the trace names the language, so a failure
    // points at the string to shorten.
    EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty()) << testing::PrintToString(UiTestDriver::TextsThatDoNotFit());
    if (code == "KR") Shot("ForceUpdate_KR");  // the top window: 65, over the others
  }
}

// The id is set before the window opens, so it is there for the window's first reading. The
// clipboard must then hold just the id, without any label.
TEST_F(SettingScreensTest, TheCopyButtonPutsTheBackendIdOnTheClipboard) {
  PlayFabManager::Instance().SetPlayfabId("7A1B2C3D4E5F");
  Open(WindowID::WindowID_Setting);
  EXPECT_EQ(Text(Base(kSetting) + "/Id/Text_ID"), "7A1B2C3D4E5F");
  Shot("Setting");
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty()) << testing::PrintToString(UiTestDriver::TextsThatDoNotFit());
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Id/BtnCopy"));
  EXPECT_EQ(engine::Clipboard::GetText(), "7A1B2C3D4E5F");
}

}  // namespace setting_screens_test
