// The classic battle page in a fixture template: state 0 shows the main line, the best-stage line, the
// first entry of a chapter opening the chapter-unlocked window, and its play button.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "src/screens/main/MainUIPageBattleCtrl.h"
#include "src/screens/main/UnlockStageUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::UiTestDriver;

class ClassicPageTest : public BattlePageTest {
 protected:
  MainUIPageBattleCtrl* OpenClassic() {
    engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
    const engine::GameObject* prefab = engine::Resources::LoadPrefab("ui/MainUIPageBattle");
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    if (prefab == nullptr) return nullptr;
    engine::GameObject* view = engine::Object::Instantiate(prefab, engine::GameObject::Find("UIRoot")->transform());
    auto* page = view->transform()->Find("offset")->gameObject()->GetComponent<MainUIPageBattleCtrl>();
    page->Init();
    page->OnLanguageChange();
    page->Open();
    return page;
  }
};

TEST_F(ClassicPageTest, MainLineStateAndTheChapterFirstEntry) {
  SetCampaign(2, 12, 1, 20);
  LocalSave::Instance()->mStage()->FirstIn = true;
  MainUIPageBattleCtrl* page = OpenClassic();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Text_Change->text(), "活动");
  EXPECT_TRUE(page->battleui->activeSelf());
  EXPECT_FALSE(page->activeui->activeSelf());
  // The first entry selects the new chapter and presents it.
  EXPECT_FALSE(LocalSave::Instance()->Stage_GetFirstIn());
  EXPECT_EQ(BattlePageData::SelectedChapter(), 2);
  UiTestDriver::Frames(2);
  auto* unlock = engine::Object::FindObjectOfType<UnlockStageUICtrl>();
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->mTransfer.StageID, 2);
  // A chapter below the highest one reads as passed.
  BattlePageData::SelectChapter(1);
  page->UpdateLayer();
  EXPECT_EQ(page->Text_BestStage->text(), UiTexts::Get("Main_PassStage"));
  EXPECT_EQ(page->Text_ChapterIndex->text(), LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(1));
}

TEST_F(ClassicPageTest, PlayByPathStartsTheBattleAfterTheDelay) {
  const int32_t cost = GameConfig::GetModeLevelKey();
  SetCampaign(1, 0, 1, cost + 1);
  SetOnline(true);
  MainUIPageBattleCtrl* page = OpenClassic();
  ASSERT_NE(page, nullptr);
  UiTestDriver::Frames(2);
  NoteRecorder notes({"UseCurrencyKey"});
  // The button acts two frames after the release.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->Button_Start->gameObject()), 2));
  EXPECT_EQ(notes.notes(), std::vector<std::string>{"UseCurrencyKey"});
  EXPECT_EQ(LocalSave::Instance()->GetKey(), cost + 1);
  UiTestDriver::Frames(40);
  EXPECT_EQ(LocalSave::Instance()->GetKey(), 1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  // The classic page does not count campaign starts.
  EXPECT_EQ(engine::Preferences::GetInt("campaign_play_times", 0), 0);
}

}  // namespace
