/*
 * Drives a picker whose positions count from 0 while chapters count from 1, so the code converts
 * with index + 1 and chapter - 1. OnInit hands the picker its template and callbacks, OnOpen reads
 * the limits and starts it, and OnScrollEnd records the chapter it stopped on and redraws title,
 * lock and button. The selection is committed only by the change button, so scrolling and closing
 * leave it as it was.
 */
#include "src/screens/main/StageListUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/PlatformHelper.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/BattlePageData.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kPickerSpeed = 2.0f;
void Title(engine::Animation* ani, const char* clip) {
  if (ani) ani->Play(clip);
}
}  // namespace

void StageListUICtrl::OnInit() {
  // The field is declared as a plain Transform, but only a RectTransform has an anchored position;
  // anything else skips the shift by the fringe height.
  if (auto* rt = window ? dynamic_cast<engine::RectTransform*>(window.get()) : nullptr) {
    rt->SetAnchoredPosition({0.0f, static_cast<float>(PlatformHelper::GetFringeHeight())});
  }
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_StageList); };
  if (copyStage) copyStage->SetActive(false);
  if (mScrollInt) {
    // The callbacks have to be in place before OnOpen calls Init and GotoInt on the picker.
    mScrollInt->Speed = kPickerSpeed;
    mScrollInt->copyItem = copyStage;
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->OnUpdateOne = [this](int32_t i, StageListOneCtrl* c) { UpdateOne(i, c); };
    mScrollInt->OnUpdateSize = [this](int32_t i, StageListOneCtrl* c) { UpdateSize(i, c); };
    mScrollInt->OnScrollEnd = [this](int32_t i, StageListOneCtrl* c) { OnScrollEnd(i, c); };
    mScrollInt->OnBeginDragEvent = [this] { OnBeginDrag(); };
  }
  if (Button_Change) {
    Button_Change->onClick = [this] {
      BattlePageData::SelectChapter(mCurrentStage);
      WindowUI::CloseWindow(WindowID::WindowID_StageList);
    };
  }
}

void StageListUICtrl::OnOpen() {
  Title(titleani.get(), "Info_Show");
  // Both limits are read before the picker starts, because UpdateOne and OnScrollEnd compare
  // against them.
  totalChapter = LocalModelManager::Instance().ChapterStatModel().GetTotalChapter();
  mCurrentMaxStage = LocalSave::Instance()->Stage_GetCurrentChapter();
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  // The extra position is the coming-soon card: 10 chapters give 11 positions, and index 10
  // becomes stage 11, past the total.
  if (mScrollInt) mScrollInt->Init(totalChapter + 1);
  mCurrentStage = BattlePageData::SelectedChapter();
  if (mScrollInt) mScrollInt->GotoInt(mCurrentStage - 1, false);
}

void StageListUICtrl::OnClose() {
  WindowUI::CloseCurrency();
  if (mScrollInt) mScrollInt->DeInit();
}

void StageListUICtrl::OnLanguageChange() {
  if (Text_Change) Text_Change->SetText(UiTexts::Get("Chapter_Change"));
}

void StageListUICtrl::UpdateOne(int32_t index, StageListOneCtrl* cell) {
  // With chapter 4 as the highest open one, index 3 passes true and index 4, chapter 5, passes
  // false.
  if (cell) cell->Init(index + 1, index + 1 <= mCurrentMaxStage);
}

void StageListUICtrl::OnBeginDrag() { Title(titleani.get(), "Info_Hide"); }

void StageListUICtrl::OnScrollEnd(int32_t index, StageListOneCtrl*) {
  Title(titleani.get(), "Info_Show");
  mCurrentStage = index + 1;
  const bool hero = BattleModuleData::IsHeroMode(mCurrentStage);
  if (title_hero) title_hero->SetActive(hero);
  if (title_normal) title_normal->SetActive(!hero);
  // Of 10 chapters with 4 open, stage 11 hides both button and lock, stage 5 shows the lock naming
  // chapter 4, and stage 3 shows the button. The early return also keeps the name lookup below
  // from being asked for a chapter past the last.
  if (mCurrentStage > totalChapter) {
    if (Button_Change) Button_Change->gameObject()->SetActive(false);
    if (lockparent) lockparent->SetActive(false);
    if (Text_Title) Text_Title->SetText(UiTexts::Get("stagelist_hero_title"));
    return;
  }
  const bool locked = mCurrentStage > mCurrentMaxStage;
  if (Button_Change) Button_Change->gameObject()->SetActive(!locked);
  if (lockparent) lockparent->SetActive(locked);
  if (locked && Text_Lock) Text_Lock->SetText(UiTexts::Get("Chapter_UnlockGoal", {mCurrentStage - 1}));
  if (Text_Title) Text_Title->SetText(LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(mCurrentStage));
}
