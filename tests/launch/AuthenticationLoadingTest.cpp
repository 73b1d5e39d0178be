// The start screen's sign-in label: its word by the device's language and its dots, once a second.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/hub/LanguageManager.h"
#include "src/launch/AuthenticationLoadingUI.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

class AuthenticationLoadingTest : public LaunchTest {
 protected:
  void TearDown() override {
    // The device language is static and would carry over into later tests, so the value 15 set for
    // the dots is replaced by -1 here.
    LanguageManager::SetDeviceSystemLanguageForTest(-1);
    LaunchTest::TearDown();
  }
};

TEST_F(AuthenticationLoadingTest, TheWordFollowsTheDevicesLanguage) {
  // Several numbers share a word: 16, 27 and 42 read like 10, and 6 like 40, while 41 has a word
  // of its own.
  const std::pair<int32_t, const char*> cases[] = {
      {10, "Authenticating"},  {16, "Authenticating"}, {27, "Authenticating"}, {42, "Authenticating"},
      {14, "Authentifiant"},   {15, "Authentifizierung"}, {22, "認証"},       {30, "Аутентификация"},
      {6, "验证"},             {40, "验证"},             {41, "驗證"},        {39, "Đang xác thực"},
  };
  for (const auto& [language, word] : cases) EXPECT_EQ(AuthenticationLoadingUI::WordFor(language), word) << language;
}

TEST_F(AuthenticationLoadingTest, TheDotsCycleOnceASecond) {
  LanguageManager::SetDeviceSystemLanguageForTest(15);  // German
  engine::GameObject* label = engine::GameObject::Create("Authentication");
  // Kept inactive until txtAuthenticating is set, so that the component first becomes active with
  // its label in place; switching it on then writes the text at once.
  label->SetActive(false);
  auto* text = label->AddComponent<engine::Text>();
  auto* ui = label->AddComponent<AuthenticationLoadingUI>();
  ui->txtAuthenticating = text;
  label->SetActive(true);
  EXPECT_EQ(text->text(), "Authentifizierung...");  // before the first frame

  std::vector<std::string> seen;
  engine::UiTestDriver::Frames(1);
  seen.push_back(text->text());
  // Sixty frames make one second. With the sample after the first frame this gives five: one dot,
  // two, three, none, and one again, which closes the cycle of four.
  for (int second = 0; second < 4; ++second) {
    engine::UiTestDriver::Frames(60);
    seen.push_back(text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Authentifizierung.", "Authentifizierung..", "Authentifizierung...",
                                            "Authentifizierung", "Authentifizierung."}));
}

}  // namespace
