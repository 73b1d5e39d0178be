// Floating tips: which server codes and ids show a tip, one tip per text that keeps its first colour,
// the back key's hint reusing its hidden tip; battle toasts one after another at 3.2 s marks.
#include <optional>

#include "UiWidgetTestEnv.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/TipsManager.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"

namespace {

// Two singletons are tested here: one keeps floating tips by their text, the other shows toasts
// one at a time and queues the rest. Time passes in steps through Frames, and the tests then read
// back counts, colours, active flags and rects. Both managers outlive a test, so the fixture
// clears them before each one, and the code table clears the tips again between its rows. The last
// two tests cover the save layer's route to a tip and how a toast finds a place clear of the
// cards.
TEST_F(UiWidgetTest, ShowCodeShowsTheTipOfItsCodeAndKindOnly) {
  struct Case {
    int16_t code, type;
    const char* shown;  // nullptr: no tip
  };
  const Case cases[] = {
      {8, 1, "Tips_GoldNotEnough"},  {8, 2, "Tips_DiamondNotEnough"}, {8, 3, "Tips_KeyNotEnough"},
      {8, 4, nullptr},               {1, 1, "Tips_MailAlreadyGot"},   {1, 2, nullptr},
      {10, 7, "Tips_EquipMaterialNotEnough"}, {1003, 0, "Tips_PurchaseSuccess"}, {55, 1, nullptr},
      {3001, 1, nullptr},
  };
  for (const Case& c : cases) {
    // Each row starts from zero tips; otherwise a row that expects none would count the tip of the
    // row before.
    TipsUIManager::Instance().ResetForTest();
    TipsUIManager::Instance().ShowCode(c.code, c.type);
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.type));
    if (c.shown == nullptr) {
      EXPECT_EQ(TipsUIManager::Instance().TipCount(), 0u);
    } else {
      ASSERT_EQ(TipsUIManager::Instance().TipCount(), 1u);
      TipsUICtrl* tip = TipsUIManager::Instance().Find(c.shown);
      ASSERT_NE(tip, nullptr);
      EXPECT_EQ(tip->textColor(), engine::Color::white());
    }
  }
  // The last row left no tip behind, so the zero below belongs to this call alone. A row with a
  // tip at the end of the table would break that.
  TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 0u);
}

TEST_F(UiWidgetTest, OneTipPerTextKeepsTheColourItWasFirstShownIn) {
  TipsUIManager& tips = TipsUIManager::Instance();
  TipsUICtrl* first = tips.ShowInternal("Level up", engine::Color::red());
  Frames(30);
  tips.Show("Level up");
  tips.Show("Other");
  EXPECT_EQ(tips.TipCount(), 2u);
  EXPECT_EQ(tips.Find("Level up"), first);
  EXPECT_EQ(first->textColor(), engine::Color::red());
  // The restarted tip is shown again and hides itself after its animation.
  Frames(60);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  // By now 120 frames have passed since the second Show and 150 since the first. Hiding only turns
  // the object off: the tip is kept for its text, so the pointer still holds.
  Frames(60);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(UiWidgetTest, PotionTipOfAQualityOutsideTheTableIsReportedAndWhite) {
  // Capturing starts here, so it must stand before the call whose log line is checked.
  engine::LogCapture log;
  TipsUIManager::Instance().ShowPotion(7, 12);
  TipsUICtrl* tip = TipsUIManager::Instance().Find("药水效果描述7");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->textColor(), engine::Color::white());
  EXPECT_TRUE(log.Contains("ShowPotion quality 12"));
  // The first number goes into the text, the second picks the colour. Quality 3 has an entry in
  // the table, so its colour is used instead of white.
  TipsUIManager::Instance().ShowPotion(8, 3);
  EXPECT_EQ(TipsUIManager::Instance().Find("药水效果描述8")->textColor(), LocalSave::QualityColors.at(3));
}

TEST_F(UiWidgetTest, BackKeyHintReusesItsHiddenTip) {
  TipsUIManager& tips = TipsUIManager::Instance();
  tips.ShowQuitHint();
  Frames(70);  // more than its second
  tips.ShowQuitHint();
  tips.ShowQuitHint();  // while the first is up: a second one
  Frames(70);
  for (int i = 0; i < 5; ++i) {
    tips.ShowQuitHint();
    Frames(70);
  }
  // Eight calls made two tips: the first call made one, the third made another because the first
  // was up, and the five in the loop each found a hidden one to reuse.
  EXPECT_EQ(tips.OneSecondTipCount(), 2u);
  EXPECT_EQ(tips.TipCount(), 0u);  // not kept per text
}

TEST_F(UiWidgetTest, QueuedToastsStartAtEachToastsMarkOf3Point2Seconds) {
  TipsManager& toasts = TipsManager::Instance();
  toasts.Show("a", "1");
  toasts.Show("b", "2");
  toasts.Show("c", "3");
  // The count includes the toast on screen, the list does not: 3 shown or waiting, 2 of them
  // waiting.
  EXPECT_EQ(toasts.tipsCount, 3);
  EXPECT_EQ(toasts.mCacheList.size(), 2u);
  struct Mark {
    float at;  // seconds of scaled time
    size_t waiting;
    int32_t count;
  };
  // Toasts start at 0, 3.2 and 6.4 s and the last ends at 9.6 s. The marks lie on both sides of
  // each change, so at 3.3 s one has left the list and the count has dropped from 3 to 2.
  const Mark marks[] = {{3.1f, 2, 3}, {3.3f, 1, 2}, {6.3f, 1, 2}, {6.5f, 0, 1}, {9.5f, 0, 1}, {9.9f, 0, 0}};
  float t = 0.0f;
  for (const Mark& m : marks) {
    // Adding 0.05f repeatedly gathers rounding error; without the small margin a sum just short of
    // the mark would run one step too many.
    while (t < m.at - 1e-4f) {
      Frames(1, 0.05f);
      t += 0.05f;
    }
    SCOPED_TRACE(m.at);
    EXPECT_EQ(toasts.mCacheList.size(), m.waiting);
    EXPECT_EQ(toasts.tipsCount, m.count);
  }
}

TEST_F(UiWidgetTest, ToastsStandStillWhilePaused) {
  TipsManager& toasts = TipsManager::Instance();
  toasts.Show("a", "1");
  toasts.Show("b", "2");
  GameLogic::SetPause(true);
  // This is 5 s of frames, more than a toast's 3.2 s, yet "b" must still wait. The 3.5 s after the
  // pause are enough to start it.
  Frames(100, 0.05f);
  EXPECT_EQ(toasts.mCacheList.size(), 1u);
  GameLogic::SetPause(false);
  Frames(70, 0.05f);
  EXPECT_EQ(toasts.mCacheList.size(), 0u);
}

}  // namespace

namespace {
TEST_F(UiWidgetTest, TheSavesTipLinkShowsAFloatingTip) {
  InstallUiLinks();
  SaveLinks::Get().ShowTip("Tips_GoldNotEnough");
  EXPECT_NE(TipsUIManager::Instance().Find("Tips_GoldNotEnough"), nullptr);
}

TEST_F(UiWidgetTest, AToastKeepsClearOfWhatTheChoiceShowsWhileItChanges) {
  engine::RectTransform* area = MakeRect("Cards", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  engine::RectTransform* card = MakeRect("Card", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200});
  card->gameObject()->AddComponent<engine::Image>();
  engine::RectTransform* tip = MakeRect("Tip", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
  TipsManager& tips = TipsManager::Instance();
  tips.KeepClearOf(area);
  // Asked twice a step, as every frame asks: a kept answer from the step before would show.
  auto place = [&] {
    tips.Place(tip, 0.0f);
    tips.Place(tip, 0.0f);
    return tip->anchoredPosition().y;
  };
  const float below = place();
  EXPECT_LT(below, 0.0f);
  EXPECT_FALSE(tip->worldRect().Overlaps(card->worldRect()));
  // The card now spans 300 to 500 in y and the toast -50 to 50. The 10 x 10 holder still lies in
  // the middle, so the holder's own rect does not push the toast away.
  card->SetAnchoredPosition({0, 400});  // moved away, the scene's shape the same
  EXPECT_EQ(place(), 0.0f);
  engine::RectTransform* second = MakeRect("Second", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
  second->gameObject()->AddComponent<engine::Image>();
  EXPECT_LT(place(), 0.0f);  // a card added over the toast's place
  EXPECT_FALSE(tip->worldRect().Overlaps(second->worldRect()));
  second->gameObject()->SetActive(false);
  EXPECT_EQ(place(), 0.0f);
  second->gameObject()->SetActive(true);
  EXPECT_LT(place(), 0.0f);
  // The manager outlives this test's scene, and SetUp clears only its count and list, so the area
  // has to be let go here.
  tips.KeepClearOf(nullptr);
  EXPECT_EQ(place(), 0.0f);
}

}  // namespace
