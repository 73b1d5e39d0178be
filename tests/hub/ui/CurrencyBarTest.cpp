// The currency bar as a window: key regeneration on the save's clock, the spent-keys label, its icons'
// positions for the flies, and the fly to the bar releasing the shown amounts in shares.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/GameConfig.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/CurrencyUICtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

constexpr int64_t kNow = 1719878400;  // 2024-07-02 00:00:00 UTC
const std::string kBar = "UIRoot/Front2/CurrencyUIPanel/offset/bar";

class CurrencyBarTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    engine::WallClock::SetFixedUtcMs(kNow * 1000);
  }
  CurrencyUICtrl* Bar() {
    engine::GameObject* o = UiTestDriver::Find(kBar);
    return o != nullptr ? o->transform()->parent()->gameObject()->GetComponent<CurrencyUICtrl>() : nullptr;
  }
};

// One key below the maximum and 2.5 periods gone: one key (capped) and the clock two whole periods on;
// then the time text is empty at the maximum.
TEST_F(CurrencyBarTest, KeysRegenerateWholePeriodsOnTheSavesClock) {
  LocalSave* save = LocalSave::Instance();
  const int32_t max = GameConfig::GetMaxKeyCount();
  const int32_t period = GameConfig::GetKeyRecoverTime();
  ASSERT_GT(period, 0);
  save->UserInfo_SetKey(max - 1);
  const int64_t start = kNow - period * 5 / 2;
  save->UserInfo_SetKeyTime(start);
  engine::LogCapture log;
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  UiTestDriver::Frames(1);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(save->GetKey(), max);
  EXPECT_EQ(save->GetKeyTime(), start + 2 * period);
  UiTestDriver::Frames(1);
  EXPECT_EQ(UiTestDriver::ReadText(kBar + "/Key/Text_Time"), "");
  EXPECT_EQ(UiTestDriver::ReadText(kBar + "/Key/Bar/Slider/Text"), std::to_string(max) + "/" + std::to_string(max));

  // Below the maximum the time to the next key counts down.
  save->UserInfo_SetKey(max - 3);
  save->UserInfo_SetKeyTime(kNow - 10);
  UiTestDriver::Frames(1);
  EXPECT_EQ(UiTestDriver::ReadText(kBar + "/Key/Text_Time"), Utils::GetSecond2String(period - 10));
  EXPECT_EQ(save->GetKey(), max - 3);
  Shot("CurrencyBar");
}

TEST_F(CurrencyBarTest, SpentKeysLabelAndIconPositions) {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  UiTestDriver::Frames(2);
  for (auto [body, label] : {std::pair<std::any, const char*>{std::any(), "-5"}, {std::any(int32_t{-3}), "-3"}}) {
    Facade::Instance().SendNotification(NotifyConst::UI_Currency::UseCurrencyKey, body);
    EXPECT_EQ(UiTestDriver::ReadText(kBar + "/Key/UseKey/Text_UseKey"), label);
  }
  UiTestDriver::Frames(70);
  EXPECT_EQ(UiTestDriver::Find(kBar + "/Key/UseKey"), nullptr);  // hidden after its second

  auto bar = Facade::Instance().RetrieveMediator("CurrencyModuleMediator");
  ASSERT_TRUE(bar);
  std::any gold = bar->GetEvent(NotifyConst::UI_Currency::GetEvent_GetGoldPosition);
  ASSERT_NE(std::any_cast<engine::Vector3>(&gold), nullptr);
  EXPECT_EQ(std::any_cast<engine::Vector3>(gold), Bar()->Image_Gold->transform()->position());
  EXPECT_FALSE(bar->GetEvent("GetEvent_Nothing").has_value());
  engine::LogCapture log;
  engine::Vector3 out;
  EXPECT_FALSE(Bar()->GetUseStartPos(CurrencyType::QuestPoint, out));
  EXPECT_TRUE(log.Contains("currencyui dont have CurrencyType.QuestPoint in CurrencyUICtrl"));
}

TEST_F(CurrencyBarTest, FlyDeltasSumToTheAmount) {
  struct Case { int64_t all; std::vector<int64_t> deltas; };
  const Case cases[] = {{7, std::vector<int64_t>(7, 1)},
                        {45, {2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 3}}};
  for (const Case& c : cases) {
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(c.all, 20));
    std::vector<int64_t> deltas;
    int64_t before = 0;
    for (int32_t i = 0; i < count; ++i) {
      const int64_t cumulative = CurrencyFlyCtrl::Cumulative(c.all, count, i);
      deltas.push_back(cumulative - before);
      before = cumulative;
    }
    EXPECT_EQ(deltas, c.deltas) << c.all;
    EXPECT_EQ(before, c.all);
  }
}

// A grant shown later: the icons land on the bar's gold icon in turn, release the shown gold, and the
// input mask goes back down; a corner currency changes no amount.
TEST_F(CurrencyBarTest, LandingIconsReleaseTheShownGold) {
  LocalSave* save = LocalSave::Instance();
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  UiTestDriver::Frames(2);
  const int64_t shownBefore = save->GetUserInfo()->Show_Gold;
  save->Modify_Gold(45, false, "Test");
  EXPECT_EQ(save->GetUserInfo()->Show_Gold, shownBefore);
  std::vector<int64_t> deltas;
  int finished = 0;
  CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, 45, {360, 640, 0}, [&](int64_t d) { deltas.push_back(d); },
                           [&] { ++finished; }, true);
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  UiTestDriver::Frames(10);
  Shot("CurrencyFly");
  UiTestDriver::Frames(100);  // the last icon starts at 0.57 s and lands 1.1 s later
  EXPECT_EQ(deltas.size(), 20u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(save->GetUserInfo()->Show_Gold, save->GetGold());
  EXPECT_EQ(UiTestDriver::ReadText(kBar + "/Gold/Text_Gold"), std::to_string(save->GetGold()));

  // Counts below 1 and a missing bar play nothing, callbacks included.
  CurrencyFlyCtrl::PlayGet(CurrencyType::QuestPoint, 0, {0, 0, 0}, nullptr, [&] { ++finished; }, true);
  WindowUI::CloseCurrency();
  CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, 5, {0, 0, 0}, nullptr, [&] { ++finished; }, true);
  UiTestDriver::Frames(80);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
}

// The bar-driven fly takes one request at a time.
TEST_F(CurrencyBarTest, ASecondBarFlyWhileOneRunsIsDropped) {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  UiTestDriver::Frames(2);
  int done = 0;
  CurrencyFlyCtrl::UseCurrency(CurrencyType::Gold, 3, {360, 640, 0}, [&] { ++done; });
  UiTestDriver::Frames(1);
  ASSERT_TRUE(Bar()->mFlyCtrl);
  EXPECT_TRUE(Bar()->mFlyCtrl->Running());
  CurrencyFlyCtrl::UseCurrency(CurrencyType::Gold, 3, {360, 640, 0}, [&] { done += 10; });
  UiTestDriver::Frames(200);
  EXPECT_EQ(done, 1);
}

// The equipment bar registers under the shared bar name: the manager finds it open and closes it.
TEST_F(CurrencyBarTest, TheSharedBarNameOpensAndClosesEveryBar) {
  WindowUI::ShowCurrency(WindowID::WindowID_CurrencyEquip);
  UiTestDriver::Frames(1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CurrencyEquip));
  EXPECT_TRUE(Facade::Instance().HasMediator("CurrencyModuleMediator"));
  WindowUI::CloseCurrency();
  EXPECT_FALSE(Facade::Instance().HasMediator("CurrencyModuleMediator"));
}

// The key part of a bar: a count below 1 shows its magnitude with the fill, and the icon changes with
// the sign.
TEST_F(CurrencyBarTest, TheKeyPartShowsNegativeCountsAsAFill) {
  engine::GameObject* part = engine::GameObject::Create("KeyPart", GameNode::m_Front());
  part->AddComponent<engine::RectTransform>();
  auto* keys = part->AddComponent<CurrencyKeyCtrl>();
  engine::GameObject* icon = engine::GameObject::Create("Icon", part->transform());
  icon->AddComponent<engine::RectTransform>();
  keys->Image_Key = icon->AddComponent<engine::Image>();
  struct Case { int32_t current; const char* sprite; };
  for (Case c : {Case{-3, "Currency_Key2"}, Case{-1, "Currency_Key2"}, Case{4, "Currency_Key"}}) {
    keys->SetProgress(c.current, 5);
    EXPECT_EQ(keys->Image_Key->sprite(), SpriteManager::GetUICommon(c.sprite)) << c.current;
  }
  engine::LogCapture log;
  keys->SetProgress(2, 0);
  EXPECT_TRUE(log.Contains("SetProgress(2, 0) is invalid!"));
}

}  // namespace
