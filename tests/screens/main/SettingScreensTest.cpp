// The settings window and its side windows, headless on the shipped views: the hidden button's seven
// taps, the quality steps on both kinds of device, the language list and window, the copy button, the
// gift-code row and window against a server of the test's own, the social page's one-time rewards, the
// credits, the force-update button, the notice and its check; pictures of windows 6, 50 and 103.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/WebView.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/online/OnlineSettings.h"
#include "src/online/PlayFabManager.h"
#include "src/save/GraphicsQuality.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/SocialLinkReward.h"
#include "src/screens/main/GiftCodeUICtrl.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/MainUIPage4Ctrl.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/screens/main/ReportUICtrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/main/SettingRows.h"
#include "src/screens/main/SettingUICtrl.h"
#include "src/screens/main/SideWindows.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/SeasonModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

constexpr const char* kSetting = "UIRoot/FrontEvent/SettingMediator/SettingUIPanel/offset";
constexpr const char* kLanguage = "UIRoot/FrontEvent/LanguageMediator/LanguageUIPanel/offset";
constexpr const char* kGiftCode = "UIRoot/FrontEvent/GiftCodeMediator/GiftCodeUIPanel/offset";

class SettingScreensTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
    MainScreenLinks links;
    links.LanguageList = LanguageManager::languagedic;
    links.CurrentLanguage = [] { return GameLogic::Hold()->Language()->GetLanguageString(); };
    links.ChangeLanguage = [](const std::string& code) { GameLogic::Hold()->Language()->ChangeLanguage(code); };
    InstallMainScreenLinks(links);
    SettingLanguageCtrl::ResetForTest();
    GameLogic::Hold()->Language()->ChangeLanguage("EN");
    opened.clear();
    RateUrlManager::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    PlayFabManager::ResetForTest();
    RateUrlManager::Opener = nullptr;
    ApplicationEvent::InstalledAt = nullptr;
    MainScreenLinks::Reset();
    UiWindowTest::TearDown();
  }
  static void Open(WindowID id) {
    WindowUI::ShowWindow(id);
    UiTestDriver::Frames(30);
  }
  static void Close(WindowID id) {
    WindowUI::CloseWindow(id);
    UiTestDriver::Frames(30);
  }
  static std::string Text(const std::string& path) { return UiTestDriver::ReadText(path).value_or("<none>"); }
  static bool Active(const std::string& path) {
    engine::GameObject* o = UiTestDriver::Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  static void Tap(const std::string& path, int32_t times) {
    for (int32_t i = 0; i < times; ++i) ASSERT_TRUE(UiTestDriver::Click(path)) << path;
  }
  static bool Badge(const std::string& path) {
    engine::GameObject* o = UiTestDriver::Find(path);
    auto* badge = o != nullptr ? o->GetComponent<RedNodeCtrl>() : nullptr;
    return badge != nullptr && badge->childActive();
  }
  static std::string Base(const char* window) { return std::string(window) + "/bg"; }

  std::vector<std::string> opened;
};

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
    Close(WindowID::WindowID_Setting);
    for (size_t i = 0; i < c.tapsPerOpening.size(); ++i) {
      Open(WindowID::WindowID_Setting);
      Tap(bg + "/SecretBtn", c.tapsPerOpening[i]);
      if (i + 1 < c.tapsPerOpening.size()) Close(WindowID::WindowID_Setting);
    }
    EXPECT_EQ(Active(row), c.shown);
    Close(WindowID::WindowID_Setting);
  }
}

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
    for (size_t i = 0; i + 1 < c.levels.size(); ++i) EXPECT_EQ(SettingQualityCtrl::NextLevel(c.levels[i], c.flagship), c.levels[i + 1]);
  }
  // The row on this (not flagship) build.
  GraphicsQuality::SetQualityID(2);
  Open(WindowID::WindowID_Setting);
  const std::string value = Base(kSetting) + "/Quality/Button_Row/Text_Value";
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_中"));
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Quality/Button_Row"));
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_低"));
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Quality/Button_Row"));
  EXPECT_EQ(Text(value), UiTexts::Get("设置_画面质量_中"));
}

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
  struct Listener : Mediator {
    int* count;
    explicit Listener(int* c) : Mediator("SettingScreensTestListener"), count(c) {}
    std::vector<std::string> ListNotificationInterests() override { return {"PUB_LANGUAGE_UPDATE"}; }
    void HandleNotification(const Notification&) override { ++*count; }
  };
  Facade::Instance().RegisterMediator(std::make_shared<Listener>(&updates));
  // The current language chosen again is stored and announced again.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(list->transform()->GetChild(0)->gameObject()) + "/Button_Language"));
  EXPECT_EQ(updates, 1);
  const std::string titleEn = Text(Base(kLanguage) + "/Text_Title");
  const std::string settingEn = Text(Base(kSetting) + "/Text_Title");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(list->transform()->GetChild(2)->gameObject()) + "/Button_Language"));
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(GameLogic::Hold()->Language()->GetLanguageString(), "KR");
  EXPECT_EQ(marked(), (std::vector<std::string>{"한국어"}));
  EXPECT_NE(Text(Base(kLanguage) + "/Text_Title"), titleEn);
  EXPECT_EQ(Text(Base(kLanguage) + "/Text_Title"), UiTexts::Get("设置_语言"));
  EXPECT_NE(Text(Base(kSetting) + "/Text_Title"), settingEn);
  EXPECT_EQ(Text(Base(kSetting) + "/Language/Button_Language/Text_Language"), "한국어");
  Facade::Instance().RemoveMediator("SettingScreensTestListener");
}

TEST_F(SettingScreensTest, EveryLanguagesTextsFitTheSettingsWindows) {
  for (WindowID id : {WindowID::WindowID_Setting, WindowID::WindowID_Language, WindowID::WindowID_GiftCode, WindowID::WindowID_Producer,
                      WindowID::WindowID_ForceUpdate, WindowID::WindowID_TestNotice, WindowID::WindowID_Report}) {
    Open(id);
  }
  for (const std::string& code : SettingLanguageCtrl::GetLanguageList()) {
    SCOPED_TRACE(code);
    GameLogic::Hold()->Language()->ChangeLanguage(code);
    UiTestDriver::Frames(2);
    EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty()) << testing::PrintToString(UiTestDriver::TextsThatDoNotFit());
    if (code == "KR") Shot("ForceUpdate_KR");  // the top window: 65, over the others
  }
}

TEST_F(SettingScreensTest, TheCopyButtonPutsTheBackendIdOnTheClipboard) {
  PlayFabManager::Instance().SetPlayfabId("7A1B2C3D4E5F");
  Open(WindowID::WindowID_Setting);
  EXPECT_EQ(Text(Base(kSetting) + "/Id/Text_ID"), "7A1B2C3D4E5F");
  Shot("Setting");
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty()) << testing::PrintToString(UiTestDriver::TextsThatDoNotFit());
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/Id/BtnCopy"));
  EXPECT_EQ(engine::Clipboard::GetText(), "7A1B2C3D4E5F");
}

class GiftCodeScreenTest : public SettingScreensTest {
 protected:
  void SetUp() override {
    SettingScreensTest::SetUp();
    TableLinks::Get().RequestTitleData = [this](std::function<void(const TableLinks::TitleDataAnswer&)> onAnswer) {
      TableLinks::TitleDataAnswer answer;
      answer.failed = !serverUp;
      answer.hasData = serverUp;
      ++titleAsks;
      onAnswer(answer);
    };
    // The server of the test: each code once per save of the test, upper case only.
    TableLinks::Get().RedeemGiftCode = [this](const std::string& code, std::function<void(const TableLinks::GiftCodeAnswer&)> onAnswer) {
      asked.push_back(code);
      TableLinks::GiftCodeAnswer answer;
      if (!serverUp) return onAnswer(answer);
      answer.result = TableLinks::GiftCodeAnswer::Result::Refused;
      if (code == "SPRING26" && !redeemed) {
        redeemed = true;
        answer = {TableLinks::GiftCodeAnswer::Result::Redeemed, code, {"1,2,30"}, ""};
      }
      onAnswer(answer);
    };
  }
  void TearDown() override {
    TableLinks::Get().RequestTitleData = TableLinks().RequestTitleData;
    TableLinks::Get().RedeemGiftCode = TableLinks().RedeemGiftCode;
    SettingScreensTest::TearDown();
  }
  void Type(const std::string& code) {
    auto* box = UiTestDriver::Find(Base(kGiftCode) + "/CodeBox")->GetComponent<engine::InputField>();
    box->SetText(code);
  }

  bool serverUp = true;
  bool redeemed = false;
  int titleAsks = 0;
  std::vector<std::string> asked;
};

TEST_F(GiftCodeScreenTest, ACodeIsRedeemedOnceInUpperCaseAndTheWindowStays) {
  Open(WindowID::WindowID_Setting);
  Tap(Base(kSetting) + "/SecretBtn", 7);
  ASSERT_TRUE(UiTestDriver::Click(Base(kSetting) + "/GiftCode/Button_GiftCode"));
  UiTestDriver::Frames(30);
  ASSERT_TRUE(Active(Base(kGiftCode)));
  Shot("GiftCode");
  const int64_t gems = LocalSave::Instance()->GetDiamond();
  struct Case {
    const char* typed;
    int64_t gemsAdded;
    bool asks;  // the server is asked
  } cases[] = {
      {"spring26", 30, true},
      {"SPRING26", 0, false},   // this save holds it: refused without asking
      {" SPRING26", 0, true},   // not trimmed: the server knows no such code
      {"summer", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const size_t asksBefore = asked.size();
    const int64_t before = LocalSave::Instance()->GetDiamond();
    Type(c.typed);
    ASSERT_TRUE(UiTestDriver::Click(Base(kGiftCode) + "/ButtonSubmit"));
    EXPECT_EQ(LocalSave::Instance()->GetDiamond() - before, c.gemsAdded);
    EXPECT_EQ(asked.size() - asksBefore, c.asks ? 1u : 0u);
    EXPECT_TRUE(Active(Base(kGiftCode)));
    // The granted rewards show over it; the player closes them.
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple), c.gemsAdded > 0);
    if (c.gemsAdded > 0) Close(WindowID::WindowID_RewardSimple);
  }
  EXPECT_EQ(asked[0], "SPRING26");
  EXPECT_EQ(LocalSave::Instance()->GetDiamond() - gems, 30);
  EXPECT_EQ(LocalSave::Instance()->mGiftCode()->UsedGiftcode, (std::vector<std::string>{"SPRING26"}));
  EXPECT_TRUE(LocalSave::Instance()->mGiftCode()->AlreadyUsed("SPRING26"));
  EXPECT_FALSE(LocalSave::Instance()->mGiftCode()->AlreadyUsed("spring26"));
}

TEST_F(GiftCodeScreenTest, AnUnansweredPressTipsAndLocksTheRowForThreeSeconds) {
  serverUp = false;
  Open(WindowID::WindowID_Setting);
  Tap(Base(kSetting) + "/SecretBtn", 7);
  const std::string row = Base(kSetting) + "/GiftCode/Button_GiftCode";
  const int asksAtOpen = titleAsks;
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
  // Presses within the lock ask nothing.
  UiTestDriver::Frames(60);
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 1);
  // The server comes back; after the lock the next press asks, and the one after that opens the window.
  serverUp = true;
  UiTestDriver::Frames(130);
  ASSERT_TRUE(UiTestDriver::Click(row));
  EXPECT_EQ(titleAsks, asksAtOpen + 2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
  UiTestDriver::Frames(190);
  ASSERT_TRUE(UiTestDriver::Click(row));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GiftCode));
}

TEST_F(SettingScreensTest, TheChatServerButtonPaysOnceEvenWhenThePageCannotOpen) {
  // An address the platform cannot open: the press still counts.
  OnlineSettings broken = OnlineSettings::Get();
  broken.chatServerUrl = "discord:not-a-page";
  OnlineSettings::SetForTest(broken);
  const int64_t gems = LocalSave::Instance()->GetDiamond();
  Open(WindowID::WindowID_Setting);
  const std::string social = Base(kSetting) + "/Social";
  EXPECT_TRUE(Badge(social + "/btnDiscord/RedNode"));
  EXPECT_FALSE(Badge(social + "/btnFacebook/RedNode"));
  ASSERT_TRUE(UiTestDriver::Click(social + "/btnDiscord"));
  const int64_t once = LocalSave::Instance()->GetDiamond() - gems;
  EXPECT_GT(once, 0);
  EXPECT_FALSE(LocalSave::Instance()->mSocialLinkReward()->checkRewardClaimed(2));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  Close(WindowID::WindowID_RewardSimple);
  ASSERT_TRUE(UiTestDriver::Click(social + "/btnDiscord"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(LocalSave::Instance()->GetDiamond() - gems, once);
  EXPECT_FALSE(Badge(social + "/btnDiscord/RedNode"));
  EXPECT_TRUE(Badge(social + "/btnGroup/RedNode"));
  EXPECT_TRUE(opened.empty());
  OnlineSettings::ResetForTest();
}

TEST_F(SettingScreensTest, CreditsForceUpdateAndTheNotice) {
  for (int opening = 0; opening < 2; ++opening) {
    Open(WindowID::WindowID_Producer);
    const std::string bg = "UIRoot/Front2/ProducterMediator/ProducterUIPanel/offset/bg";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(bg + "/Name" + std::to_string(i) + "/Text_Name"), ProducterUICtrl::StaffList()[i]);
    Close(WindowID::WindowID_Producer);
  }

  Open(WindowID::WindowID_ForceUpdate);
  const std::string update = "UIRoot/FrontMask/ForceUpdateMediator/ForceUpdateUIPanel/offset/bg";
  ASSERT_TRUE(UiTestDriver::Click(update + "/Button_Sure"));
  ASSERT_TRUE(UiTestDriver::Click(update + "/Button_Sure"));
  EXPECT_EQ(opened, (std::vector<std::string>{RateUrlManager::getAppUrl(), RateUrlManager::getAppUrl()}));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ForceUpdate));
  Close(WindowID::WindowID_ForceUpdate);

  // The notice check: not before two days, once after.
  const int64_t now = engine::WallClock::UtcNowSeconds();
  struct Case {
    int64_t installedAgo;
    bool opens;
  } cases[] = {{86400, false}, {2 * 86400, true}, {5 * 86400, false}};
  for (const Case& c : cases) {
    ApplicationEvent::InstalledAt = [&] { return std::optional<int64_t>(now - c.installedAgo); };
    EXPECT_EQ(ApplicationEvent::CheckNotice(), c.opens) << c.installedAgo;
  }
  EXPECT_TRUE(LocalPrefsEncrypt::HasKey("first_test_notice"));
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_TestNotice));
  const std::string notice = "UIRoot/FrontEvent/TestNoticeMediator/TestNoticeUIPanel/offset/bg";
  auto* text = UiTestDriver::Find(notice + "/Scroll/Content/Text_Content")->GetComponent<engine::Text>();
  auto* scroll = UiTestDriver::Find(notice + "/Scroll")->GetComponent<engine::ScrollRect>();
  // The long text is taller than the view: the content takes its height and scrolls.
  const float viewHeight = UiTestDriver::Find(notice + "/Scroll")->GetComponent<engine::RectTransform>()->sizeDelta().y;
  EXPECT_GT(text->preferredHeight(), viewHeight);
  EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, text->preferredHeight());
  ASSERT_TRUE(UiTestDriver::Click(notice + "/Button_Sure"));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_TestNotice));
}

TEST_F(SettingScreensTest, TheFeedbackPageGetsThePlayerEscapedAndAnswersTheGameMessage) {
  PlayFabManager::Instance().SetPlayfabId("7A1B2C3D4E5F");
  Open(WindowID::WindowID_Report);
  engine::GameObject* offset = UiTestDriver::Find("UIRoot/Front/ReportUIPanel/offset");
  ASSERT_NE(offset, nullptr);
  auto* report = offset->GetComponent<ReportUICtrl>();
  ASSERT_NE(report, nullptr);
  engine::WebView* view = report->mView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Loads(), (std::vector<std::string>{"https://dorvelin.example/feedback"}));
  ASSERT_EQ(view->Scripts().size(), 1u);
  const std::string info = report->get_player_info();
  EXPECT_EQ(info.rfind("{\"serveruserid\":", 0), 0u) << info;
  EXPECT_NE(info.find("\"uuid\":\"7A1B2C3D4E5F\",\"platform\":1,\"sdklogintype\":1,"), std::string::npos) << info;
  EXPECT_EQ(view->Scripts()[0], "get_player_info('" + ReportUICtrl::EscapeForScript(info) + "');");

  struct Case {
    const char* message;
    std::optional<std::string> script;
  } cases[] = {
      {"dorvelin://game?score=3&name=4", "openParamOne(10);"},
      {"dorvelin://game?score=3&name=four", std::nullopt},
      {"dorvelin://game?score=3", std::nullopt},
      {"dorvelin://other?score=3&name=4", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const size_t before = view->Scripts().size();
    view->ReceiveMessage(c.message);
    if (c.script) {
      ASSERT_EQ(view->Scripts().size(), before + 1);
      EXPECT_EQ(view->Scripts().back(), *c.script);
    } else {
      EXPECT_EQ(view->Scripts().size(), before);
    }
  }
  Close(WindowID::WindowID_Report);
  EXPECT_GE(view->CacheClears(), 1);
  Open(WindowID::WindowID_Report);
  EXPECT_EQ(view->Loads().size(), 2u);
}

TEST_F(SettingScreensTest, ANameCannotEndTheScriptsString) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"plain", "plain"},
      {"O'Brien", "O\\'Brien"},
      {"back\\slash", "back\\\\slash"},
      {"');alert(1);//", "\\');alert(1);//"},
      {"</script>", "\\x3C/script>"},
      {"line\nbreak", "line\\nbreak"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportUICtrl::EscapeForScript(c.text), c.escaped) << c.text;
}

TEST_F(SettingScreensTest, TheSupportMenuKeepsAPauseItDidNotMakeAndShowsItsBadge) {
  engine::GameObject* menu = engine::Resources::Instantiate("UIPanel/ZendeskUI", GameNode::m_Front());
  ASSERT_NE(menu, nullptr);
  UiTestDriver::Frames(2);
  const std::string base = PathOf(menu);
  struct Case {
    const char* switchFile;  // "" for none
    bool badge;
    const char* count;
  } cases[] = {
      {"", false, ""},
      {R"({"requests": []})", false, ""},
      {R"({"requests": [{"id": "r1", "newComments": 0}, {"id": "r2", "newComments": 0}]})", true, "0"},
      {R"({"requests": [{"id": "r1", "newComments": 2}, {"id": "r2", "newComments": 3}]})", true, "5"},
      {R"({"error": true, "requests": [{"id": "r1", "newComments": 2}]})", false, ""},
  };
  const std::string file = engine::Files::Join(engine::Paths::DataDir(), engine::HelpCenter::kSwitchFile);
  // The pause window holds the game paused all along.
  GameLogic::SetPause(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchFile);
    if (*c.switchFile) {
      ASSERT_TRUE(engine::Files::WriteAtomic(file, c.switchFile));
    } else {
      engine::Files::Remove(file);
    }
    ASSERT_TRUE(UiTestDriver::Click(base + "/wholeUI/pauseButton"));
    EXPECT_TRUE(Active(base + "/pauseMenu"));
    EXPECT_FALSE(Active(base + "/wholeUI"));
    const std::string counter = base + "/pauseMenu/Box/requestButton/Counter";
    EXPECT_EQ(Active(counter), c.badge);
    if (c.badge) {
      EXPECT_EQ(Text(counter + "/Text"), c.count);
    }
    ASSERT_TRUE(UiTestDriver::Click(base + "/pauseMenu/Box/resumeButton"));
    EXPECT_FALSE(Active(base + "/pauseMenu"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "closing the menu must not resume the paused game";
  }
  GameLogic::SetPause(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  engine::Files::Remove(file);
}

TEST_F(SettingScreensTest, TheSettingsPageShowsItsRowsWhenOpenedAndFollowsItsNotifications) {
  // A page template carrying the settings page: the window's rows under a page controller.
  engine::GameObject* page = engine::Resources::Instantiate("UIPanel/SettingUIPanel", GameNode::m_Front());
  ASSERT_NE(page, nullptr);
  const std::string bg = PathOf(page) + "/offset/bg";
  auto find = [&](const std::string& path) { return UiTestDriver::Find(bg + "/" + path); };
  auto* ctrl = find("Text_Title")->transform()->parent()->gameObject()->AddComponent<MainUIPage4Ctrl>();
  ctrl->window = find("Music")->transform()->parent()->gameObject();
  ctrl->Text_Setting = find("Text_Title")->GetComponent<engine::Text>();
  ctrl->Text_UserID = find("Id/Text_UserID")->GetComponent<engine::Text>();
  ctrl->Text_ID = find("Id/Text_ID")->GetComponent<engine::Text>();
  ctrl->Text_Version = find("Text_Version")->GetComponent<engine::Text>();
  ctrl->BtnCopy = find("Id/BtnCopy")->GetComponent<ButtonCtrl>();
  ctrl->mMusicCtrl = find("Music")->GetComponent<SettingMusicCtrl>();
  ctrl->mLanguageCtrl = find("Language")->GetComponent<SettingLanguageCtrl>();
  ctrl->mFacebookCtrl = find("Facebook")->GetComponent<SettingFacebookCtrl>();
  ctrl->mSocialCtrl = find("Social")->GetComponent<SocialPageCtrl>();
  PlayFabManager::Instance().SetPlayfabId("5E5E5E5E");
  ctrl->Init();
  EXPECT_FALSE(ctrl->window->activeSelf());
  ctrl->Open();
  UiTestDriver::Frames(2);
  EXPECT_TRUE(ctrl->bOpened);
  EXPECT_TRUE(ctrl->window->activeSelf());
  EXPECT_EQ(Text(bg + "/Text_Title"), UiTexts::Get("设置_标题"));
  EXPECT_EQ(Text(bg + "/Id/Text_ID"), "5E5E5E5E");
  EXPECT_EQ(Text(bg + "/Language/Button_Language/Text_Language"), "English");
  EXPECT_TRUE(Badge(bg + "/Social/btnGroup/RedNode"));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Id/BtnCopy"));
  EXPECT_EQ(engine::Clipboard::GetText(), "5E5E5E5E");
  // A reward paid elsewhere takes its badge away at the notification.
  LocalSave::Instance()->mSocialLinkReward()->SendReward(3);
  ctrl->OnHandleNotification(Notification(NotifyConst::MainUI::SocialLinkReward));
  EXPECT_FALSE(Badge(bg + "/Social/btnGroup/RedNode"));
  ctrl->Close();
  EXPECT_FALSE(ctrl->bOpened);
  EXPECT_TRUE(ctrl->window->activeSelf());
}

}  // namespace
