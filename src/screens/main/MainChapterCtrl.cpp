/*
 * Builds a carousel with one pooled cell per unlocked chapter and keeps the selected chapter in
 * step with the page shown. Awake makes the pool and hooks the controls, so it has to run before
 * Init fills the pages. Arrow clicks and finished drags both set currentstage and end in
 * update_button, which goes through update_current to store the choice and call OnStageUpdate.
 * Chapters count from 1, pages and mList from 0.
 */
#include "src/screens/main/MainChapterCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/core/LocalObjctPool.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/BattlePageData.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ScrollRectBase.h"
#include "src/ui/WindowUI.h"

namespace {
int32_t Unlocked() { return LocalSave::Instance()->Stage_GetCurrentChapter(); }
}  // namespace

void MainChapterCtrl::Awake() {
  mPool = gameObject()->AddComponent<LocalObjctPool>();
  if (copychapter) {
    mPool->CreateCache<MainUILevelItem>(copychapter.get());
    copychapter->SetActive(false);
  }
  if (Button_Left) {
    Button_Left->onClick = [this] {
      if (currentstage <= 1) return;
      currentstage -= 1;
      // The stage is already lowered here: from chapter 3 it becomes 2, which is page 1.
      if (mScrollRect) mScrollRect->SetPage(currentstage - 1, true, nullptr);
      update_button();
    };
  }
  if (Button_Right) {
    Button_Right->onClick = [this] {
      if (currentstage >= Unlocked()) return;
      // The stage is raised only afterwards, so its old value is the next page's index: from
      // chapter 3, page 3 shows chapter 4.
      if (mScrollRect) mScrollRect->SetPage(currentstage, true, nullptr);
      currentstage += 1;
      update_button();
    };
  }
  if (mScrollRect) {
    mScrollRect->EndDragItem = [this](int32_t page) {
      currentstage = page + 1;
      update_button();
    };
  }
}

void MainChapterCtrl::Init() {
  currentstage = BattlePageData::SelectedChapter();
  if (mPool) mPool->Collect<MainUILevelItem>();
  // update_current finds a chapter's cell at index chapter - 1, so a repeated Init must start from
  // an empty list.
  mList.clear();
  const int32_t unlocked = Unlocked();
  if (mScrollRect) mScrollRect->SetWhole(mLayoutGroup.get(), unlocked);
  for (int32_t chapter = 1; chapter <= unlocked && mPool; ++chapter) {
    MainUILevelItem* item = mPool->DeQueue<MainUILevelItem>();
    // If the pool runs out, mList stays shorter than the unlocked count, and update_current
    // ignores chapters without a cell.
    if (item == nullptr) break;
    item->OnButtonClick = [this] { OnClickItem(); };
    if (mScrollRect && mScrollRect->content() != nullptr) item->transform()->SetParent(mScrollRect->content(), false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(item->transform())) {
      rt->SetAnchoredPosition({0.0f, rt->sizeDelta().x * static_cast<float>(chapter - 1)});
    }
    item->Init(chapter);
    mList.emplace_back(item);
  }
  if (mScrollRect) mScrollRect->SetPage(currentstage - 1, false, nullptr);
  update_button();
}

void MainChapterCtrl::update_button() {
  update_current();
  // With a single chapter unlocked, both arrows are hidden.
  if (Button_Left) Button_Left->gameObject()->SetActive(currentstage > 1);
  if (Button_Right) Button_Right->gameObject()->SetActive(currentstage < Unlocked());
}

void MainChapterCtrl::update_current() {
  const int32_t index = currentstage - 1;
  // Without a cell for the stage, nothing is selected and OnStageUpdate is not called.
  if (index < 0 || index >= static_cast<int32_t>(mList.size()) || !mList[index]) return;
  mList[index]->Init(currentstage);
  BattlePageData::SelectChapter(currentstage);
  if (OnStageUpdate) OnStageUpdate();
}

void MainChapterCtrl::OnClickItem() { WindowUI::ShowWindow(WindowID::WindowID_StageList); }
