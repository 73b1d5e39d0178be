// The account level bar's level-up animation: the save is written at once, one level-up window per
// level gained, the bar's fills in units of its full-bar time, and the top level.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/ui/ProgressCtrl.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;

class LevelBarTest : public BattlePageTest {
 protected:
  MainUIBattleLevelCtrl* MakeBar() {
    engine::RectTransform* bar = MakeRect("LevelBar", engine::GameObject::Find("UIRoot")->transform(), {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {300, 20});
    engine::RectTransform* slider = MakeRect("Slider", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 20});
    MakeRect("Fill", slider, {0.5f, 0.5f}, {0, 0.5f}, {300, 20}, {-150, 0});
    progress = bar->gameObject()->AddComponent<ProgressCtrl>();
    auto* ctrl = bar->gameObject()->AddComponent<MainUIBattleLevelCtrl>();
    ctrl->mProgress = progress;
    ctrl->progresstime = 2.0f;
    return ctrl;
  }
  ProgressCtrl* progress = nullptr;
};

struct ExpCase {
  const char* name;
  int32_t level, exp, gain;
  std::vector<int32_t> windows;
  int32_t endLevel, endExp;
  float bar;        // at the end
  float fills;      // of a full bar
};

TEST_F(LevelBarTest, EachLevelGainedOpensItsWindowAndTheSaveHoldsTheRest) {
  const ExpCase cases[] = {
      {"two levels and a part", 3, 50, 170, {4, 5}, 5, 20, 0.1f, 1.6f},
      {"exactly the need", 3, 50, 50, {4}, 4, 0, 0.0f, 0.5f},
      {"within the level", 3, 20, 30, {}, 3, 50, 0.5f, 0.3f},
      // The top level fills the bar at once; the level gained on the way still opens its window.
      {"reaching the top", 9, 100, 250, {10}, 10, 50, 1.0f, 2.0f / 3.0f},
  };
  for (const ExpCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelUpWindowFake::levels.clear();
    LocalSave* save = LocalSave::Instance();
    save->SetLevel(c.level);
    save->SetExp(c.exp);
    MainUIBattleLevelCtrl* bar = MakeBar();
    bar->UpdateLevel();
    engine::Sequence parent = engine::Tweens::NewSequence().SetUpdate(true);
    const float total = bar->AddExpAnimation(c.gain, &parent);
    EXPECT_NEAR(total, c.fills * bar->progresstime, 1e-4f);
    // Written before anything plays.
    EXPECT_EQ(save->GetMainLevel(), c.endLevel);
    EXPECT_EQ(save->GetExp(), c.endExp);
    UiTestDriver::Frames(static_cast<int32_t>((total + 1.0f) * 60.0f));
    EXPECT_EQ(LevelUpWindowFake::levels, c.windows);
    EXPECT_NEAR(progress->Value(), c.bar, 0.02f);
    EXPECT_FALSE(parent.IsActive() && parent.IsPlaying());
    engine::Object::Destroy(bar->gameObject());
  }
}

TEST_F(LevelBarTest, AtTheTopLevelNothingIsWrittenOrShown) {
  LocalSave* save = LocalSave::Instance();
  save->SetLevel(10);
  save->SetExp(7);
  MainUIBattleLevelCtrl* bar = MakeBar();
  engine::Sequence parent = engine::Tweens::NewSequence();
  EXPECT_EQ(bar->AddExpAnimation(500, &parent), 0.0f);
  EXPECT_EQ(save->GetMainLevel(), 10);
  EXPECT_EQ(save->GetExp(), 7);
  // Without a sequence only the save changes.
  save->SetLevel(3);
  save->SetExp(50);
  EXPECT_NEAR(bar->AddExpAnimation(170, nullptr), 1.6f * bar->progresstime, 1e-4f);
  UiTestDriver::Frames(10);
  EXPECT_TRUE(LevelUpWindowFake::levels.empty());
  EXPECT_EQ(save->GetMainLevel(), 5);
}

}  // namespace
