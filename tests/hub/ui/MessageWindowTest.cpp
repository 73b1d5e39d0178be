// The message windows played headless as a player would: texts shown, buttons pressed by path, the
// callback run once, a second message kept until the first closes, and the frame's hide on unscaled time.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameNode.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/ConfirmPopupUICtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

using engine::UiTestDriver;

// Plays the message windows in the shipped UI root with the shipped texts, in place of the bare
// canvas of the widget tests. A failed ASSERT in SetUp skips the test body, but TearDown still
// runs.
class MessageWindowTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    engine::Object::Destroy(canvas->gameObject());
    engine::Object::Destroy(engine::GameObject::Find("EventSystem"));
    // A frame passes between the two destroys and the new root, so that the old canvas and event
    // system are gone before the shipped ones arrive.
    UiTestDriver::Frames(1);
    ASSERT_NE(engine::Resources::Instantiate("Scene/UIRoot"), nullptr);
    GameNode::ResetForTest();
    static ConfigLanguage table;  // the shipped texts
    // Runs once per program and keeps its result: if the texts cannot be read, every later test of
    // this fixture stops at the assertion below too. Init, in contrast, is repeated for each test.
    static const bool loaded = [] {
      auto text = engine::Resources::LoadText("Configs/ConfigLanguage.txt");
      if (text) table.LoadFromTextAsset("ConfigLanguage", *text);
      return text.has_value();
    }();
    ASSERT_TRUE(loaded);
    LocalModelManager::Instance().LanguageModel().Init(table);
    engine::GameObject::Create("GameRoot")->AddComponent<HoldManager>();
    InstallGameLinks();
    WindowUI::ResetForTest();
  }
  void TearDown() override {
    WindowUI::ResetForTest();
    // The scale is static, and two tests here leave it at zero; without this line, scaled time
    // would stand still for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    UiWidgetTest::TearDown();
  }
  static constexpr const char* kOne = "UIRoot/Front3/PopWindowOneMediator/PopWindowOneUIPanel/offset/bg";
};

TEST_F(MessageWindowTest, ASecondMessageWaitsForTheFirstAndEachCallbackRunsOnce) {
  int first = 0;
  int second = 0;
  // The two messages differ in title, text, button and close flag, and each has its own counter,
  // so a mix-up between them shows.
  WindowUI::ShowPopWindowOneUI(UiTexts::Get("PopWindow_Notice"), UiTexts::Get("PopWindow_NetError"),
                               UiTexts::Get("PopWindow_Retry"), false, [&] { ++first; });
  WindowUI::ShowPopWindowOneUI("Second", "The second message", "OK", true, [&] { ++second; });
  UiTestDriver::Frames(30);
  engine::GameObject* bg = UiTestDriver::Find(kOne);
  ASSERT_NE(bg, nullptr);
  const std::string base = kOne;
  EXPECT_EQ(UiTestDriver::ReadText(base + "/Button_Sure/Text_Sure"), "Retry");
  EXPECT_EQ(UiTestDriver::ReadText(base + "/Text_Content"), UiTexts::Get("PopWindow_NetError"));
  // Find gives null for a hidden object. The false passed above hides the close button, and the
  // second message's true brings it back.
  EXPECT_EQ(UiTestDriver::Find(base + "/Button_Close"), nullptr);  // hidden
  ASSERT_TRUE(UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/PopWindowOne.png"));

  EXPECT_TRUE(UiTestDriver::Click(base + "/Button_Sure"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Closing the first message hands the window straight to the second, so it counts as open with
  // no frame in between.
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  UiTestDriver::Frames(30);
  EXPECT_EQ(UiTestDriver::ReadText(base + "/Text_Content"), "The second message");
  EXPECT_EQ(UiTestDriver::ReadText(base + "/Text_Title"), "Second");
  EXPECT_NE(UiTestDriver::Find(base + "/Button_Close"), nullptr);
  // The close button closes without the callback.
  EXPECT_TRUE(UiTestDriver::Click(base + "/Button_Close"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
}

// While it fades out the frame takes no taps (a finger put down then reaches what is below it).
TEST_F(MessageWindowTest, TheFrameTurnsInactiveAfterClosingEvenAtTimeScaleZero) {
  WindowUI::ShowPopWindowOneUI("T", "C", "OK", false, nullptr);
  UiTestDriver::Frames(2);
  // The pointer is taken while the frame is shown and kept, since a search by path would not find
  // it once it is inactive.
  engine::GameObject* frame = UiTestDriver::Find("UIRoot/Front3/PopWindowOneMediator");
  ASSERT_NE(frame, nullptr);
  auto* group = frame->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->blocksRaycasts());
  // Stopped before the close, so only unscaled time can bring the frame to its hide.
  engine::Time::SetTimeScale(0.0f);
  WindowUI::CloseWindow(WindowID::WindowID_PopWindowOne);
  UiTestDriver::Frames(6, 0.02f);  // 0.12 s
  EXPECT_TRUE(frame->activeSelf());
  EXPECT_FALSE(group->blocksRaycasts());
  // Six frames of 0.02 s make 0.12 s and three more make 0.18 s, so the hide must fall between the
  // two.
  UiTestDriver::Frames(3, 0.02f);
  EXPECT_FALSE(frame->activeSelf());
  WindowUI::ShowPopWindowOneUI("T", "C", "OK", false, nullptr);
  // The checks go on with the same group pointer: the frame is used again, not rebuilt, so the tap
  // blocking switched off by the close has to be switched on again.
  UiTestDriver::Frames(2);
  EXPECT_TRUE(group->blocksRaycasts()) << "shown again, it takes taps again";
}

TEST_F(MessageWindowTest, TheTwoButtonMessageRefusesOrRunsItsCallbackOnce) {
  const std::string base = "UIRoot/FrontEvent/PopWindowMediator/PopWindowUIPanel/offset/bg";
  int runs = 0;
  WindowUI::ShowPopWindowUI("Title", "Content", [&] { ++runs; });
  UiTestDriver::Frames(30);
  // No label was passed, so the button takes its standard text from the language table.
  EXPECT_EQ(UiTestDriver::ReadText(base + "/Button_Sure/Text_Sure"), UiTexts::Get("popwindow_sure"));
  EXPECT_TRUE(UiTestDriver::Click(base + "/Button_Refuse"));
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindow));
  WindowUI::ShowPopWindowUI("Title", "Content", [&] { ++runs; });
  UiTestDriver::Frames(30);
  EXPECT_TRUE(UiTestDriver::Click(base + "/Button_Sure"));
  // Both callbacks count into runs, so 1 also shows that the refused one did not run late.
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindow));
  // Without arguments: reported, the window shows what it had, nothing runs.
  engine::LogCapture log;
  // The window reads its arguments from this proxy. ShowWindow opens it without supplying new
  // ones, so removing the proxy leaves it with none.
  Facade::Instance().RemoveProxy("PopWindowProxy");
  WindowUI::ShowWindow(WindowID::WindowID_PopWindow);
  EXPECT_TRUE(log.Contains("OnOpen PopWindowProxy is null"));
}

TEST_F(MessageWindowTest, TheBusyOverlayWaitsThenCyclesItsDots) {
  const std::string base = "UIRoot/FrontNet/NetDoingUIPanel/offset";
  WindowUI::ShowNetDoing(true, 1);
  WindowUI::ShowNetDoing(true, 10);  // a later show keeps the first message
  // Found before any frame has run, so the overlay must already be built when ShowNetDoing
  // returns.
  auto* group = UiTestDriver::Find(base)->GetComponent<engine::CanvasGroup>();
  const std::string text = UiTexts::Get("netdoing_http");
  // Fixes the word itself, because the steps below compare against this same variable and would
  // also pass with a wrong text.
  EXPECT_EQ(text, "Connecting");
  engine::Time::SetTimeScale(0.0f);  // it runs on unscaled time
  struct Step {
    int frames;  // of 0.05 s
    float alphaAtMost;
    float alphaAtLeast;
    const char* dots;
  };
  // The frames add up to 0.05, 0.55, 1.05, 1.55, 2.05 and 3.05 s. A dot is added every 0.5 s and
  // the fourth step clears them: at 3.05 s six steps have passed, 6 mod 4 = 2, so two dots. They
  // already run while the overlay is unseen.
  const Step steps[] = {{1, 0.0f, 0.0f, ""},         {10, 0.0f, 0.0f, "."},  // 0.55 s: still unseen
                        {10, 0.6666667f, 0.01f, ".."}, {10, 0.6666667f, 0.2f, "..."},
                        {10, 0.6666667f, 0.3f, ""},    {20, 0.6666667f, 0.66f, ".."}};
  int i = 0;
  for (const Step& s : steps) {
    UiTestDriver::Frames(s.frames, 0.05f);
    EXPECT_LE(group->alpha(), s.alphaAtMost + 1e-4f) << i;
    EXPECT_GE(group->alpha(), s.alphaAtLeast) << i;
    EXPECT_EQ(UiTestDriver::ReadText(base + "/bg/Text_Loading"), text + s.dots) << i;
    ++i;
  }
  // Shows are counted, so two need two hides. Both hides pass 1 although the shows passed 1 and
  // 10, so the number does not pair them.
  WindowUI::ShowNetDoing(false, 1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_NetDoing));
  WindowUI::ShowNetDoing(false, 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_NetDoing));
}

// A price of 0 shows the plain Confirm label and no price. Gold and gems show the price with an
// empty label, and cash shows neither and is reported.
TEST_F(MessageWindowTest, TheConfirmationShowsItsPriceInGoldOrGemsAndAnswersBeforeClosing) {
  const std::string base = "UIRoot/FrontEvent/ConfirmPopupMediator/ConfirmPopupUIPanel/offset/bg";
  struct Case {
    PriceType type;
    int32_t price;
    bool priceShown;
    const char* confirmText;
    bool reported;
  };
  const Case cases[] = {{PriceType::Gold, 0, false, "Confirm", false},
                        {PriceType::Gold, 50, true, "", false},
                        {PriceType::Gem, 20, true, "", false},
                        {PriceType::Cash, 3, false, "", true}};
  for (const Case& c : cases) {
    // One capture per row, so the report of the cash row cannot count for another.
    engine::LogCapture log;
    std::vector<bool> answers;
    // Registered before the window opens, since opening reads it. The callback holds references to
    // this row's locals, so the window has to be closed before the row ends.
    Facade::Instance().RegisterProxy(std::make_shared<ConfirmPopupProxy>(ConfirmPopupProxy::Transfer{
        "Refresh", "Refresh the shop?", c.type, c.price, [&](bool ok) {
          answers.push_back(ok);
          EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ConfirmPopup));  // before the close
        }}));
    WindowUI::ShowWindow(WindowID::WindowID_ConfirmPopup);
    UiTestDriver::Frames(30);
    EXPECT_EQ(UiTestDriver::Find(base + "/confirmBtn/Price") != nullptr, c.priceShown) << c.price;
    EXPECT_EQ(UiTestDriver::ReadText(base + "/confirmBtn/Text_Confirm"), c.confirmText) << c.price;
    EXPECT_EQ(log.Contains("price type 3 has no currency"), c.reported) << c.price;
    if (c.priceShown) {
      const int32_t currency = c.type == PriceType::Gold ? 1 : 2;
      EXPECT_EQ(ConfirmPopupUICtrl::CurrencyOf(c.type), currency);
    }
    // The free row presses close and expects false; the priced rows press confirm and expect true.
    // Each gives exactly one answer.
    EXPECT_TRUE(UiTestDriver::Click(base + (c.price == 0 ? "/closeBtn" : "/confirmBtn")));
    EXPECT_EQ(answers, std::vector<bool>{c.price != 0}) << c.price;
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ConfirmPopup));
    // Lets the closing window finish its fade before the next row opens it again.
    UiTestDriver::Frames(30);
  }
}

}  // namespace
