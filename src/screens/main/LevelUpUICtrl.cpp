/*
 * Runs the level-up window: it shows the level reached, grants that level's rewards, pops the
 * items in one by one and only then offers to close. ShowLevelUp and ShowPopup put their arguments
 * into a proxy and open the window that reads it. OnOpen pauses the game, sets everything to scale
 * 0, saves the rewards and leaves the animation to InitUI; OnClose lifts the pause and runs the
 * caller's action.
 */
#include "src/screens/main/LevelUpUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void LevelUpProxy::ShowLevelUp(int32_t level, std::function<void()> onclose) {
  // Registered before the window is shown, since OnOpen fetches the proxy by name and would
  // otherwise find none or an older one.
  Facade::Instance().RegisterProxy(std::make_shared<LevelUpProxy>(Transfer{level, std::move(onclose)}));
  WindowUI::ShowWindow(WindowID::WindowID_LevelUp);
}

void LevelUpPopupProxy::ShowPopup(int32_t exp, std::function<void()> onclose) {
  Facade::Instance().RegisterProxy(std::make_shared<LevelUpPopupProxy>(Transfer{exp, std::move(onclose)}));
  WindowUI::ShowWindow(WindowID::WindowID_LevelUPPopup);
}

void LevelUpUICtrl::OnInit() {
  mPool = LocalObjctPool::Create(transform());
  if (copyreward) {
    // The view's own label becomes the pool's template and is then hidden, so only labels taken
    // from the pool are seen.
    mPool->CreateCache<GoldTextCtrl>(copyreward.get());
    copyreward->SetActive(false);
  }
}

void LevelUpUICtrl::OnOpen() {
  GameLogic::SetPause(true);
  // Remembers that this window holds a pause. OnClose and OnDestroy both test and clear it, so the
  // pause is lifted once whichever comes first.
  mPaused = true;
  if (mCloseCtrl) mCloseCtrl->Show(false);
  for (engine::Transform* t : {LevelUpItem.get(), LevelItem.get()}) {
    if (t != nullptr) t->SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  if (mLineCtrl) {
    mLineCtrl->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    mLineCtrl->SetFontSize(kLineFontSize);
    mLineCtrl->SetText(UiTexts::Get("levelup_rewards"));
  }
  // Labels from an earlier opening go back to the pool before the list that refers to them is
  // emptied; otherwise they would stay on screen among the new ones.
  if (mPool != nullptr) mPool->Collect<GoldTextCtrl>();
  mRewards.clear();
  // Set ahead of the proxy test, so the window can also be closed after the early return below.
  if (mCloseCtrl) mCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_LevelUp); };

  mTransfer.reset();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(LevelUpProxy::NAME);
  const auto* transfer = proxy ? std::any_cast<LevelUpProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report("LevelUpProxy", "WindowID_LevelUp LevelUpProxy dont transfer!");
    if (Text_Level) Text_Level->SetText("");
    // No sequence runs on this path, so the close control is shown at once; nothing else here
    // would bring it up.
    if (mCloseCtrl) mCloseCtrl->Show(true);
    return;
  }
  mTransfer = *transfer;
  if (Text_Level) Text_Level->SetText(std::to_string(mTransfer->level));

  const AccountLevel* row = LocalModelManager::Instance().AccountLevelModel().GetBeanById(mTransfer->level);
  if (row == nullptr) {
    SdkManager::Bugly_Report("LevelUpUICtrl", "AccountLevel has no row for level " + std::to_string(mTransfer->level));
  } else {
    std::vector<std::string> grants;
    for (const std::string& text : row->Rewards) {
      if (text.empty()) continue;
      // Collected before the currency test: every non-empty reward is granted, but only currencies
      // get a label. One empty, one currency and one other entry make two grants and one label.
      grants.push_back(text);
      const DropModel::DropSaveOneData one = DropModel::GetDropOne(text);
      if (one.type != static_cast<int32_t>(PropType::eCurrency)) continue;
      GoldTextCtrl* label = mPool != nullptr ? mPool->DeQueue<GoldTextCtrl>() : nullptr;
      if (label == nullptr) continue;
      label->SetCurrencyType(one.id);
      label->SetAdd(one.count());
      GameTools::SetParentNormal(label->gameObject(), rewardparent ? rewardparent.get() : transform());
      label->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
      if (auto* rect = label->gameObject()->GetComponent<engine::RectTransform>()) {
        // The count is read before this label is added, so the first sits at 0, the second one
        // step lower and the third two steps lower.
        rect->SetAnchoredPosition({0.0f, -kRewardStep * static_cast<float>(mRewards.size())});
      }
      mRewards.emplace_back(label);
    }
    // Granted in one call while opening, before any animation, so the rewards do not depend on how
    // the window ends.
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->Modify_drops(grants);
  }
  InitUI();
}

void LevelUpUICtrl::InitUI() {
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  // The window has paused the game, so its animation must run on time that the pause does not
  // stop.
  mSeq.SetUpdate(true);
  // This is the order of appearance: the two header items, the line of text, then the rewards from
  // top to bottom. An empty entry among the first two is skipped by its callback but still takes
  // its gap.
  std::vector<engine::Ref<engine::Transform>> items = {LevelUpItem, LevelItem};
  if (mLineCtrl) items.emplace_back(mLineCtrl->transform());
  for (const engine::Ref<GoldTextCtrl>& label : mRewards) {
    if (label) items.emplace_back(label->transform());
  }
  for (const engine::Ref<engine::Transform>& item : items) {
    mSeq.AppendCallback([item] {
      if (!item) return;
      item->SetLocalScale({kPopScale, kPopScale, kPopScale});
      // This tween is started on its own and not appended, so the next item follows after the gap
      // even if this one is still scaling. It therefore needs its own SetUpdate.
      engine::TransformTweens::Scale(item.get(), 1.0f, kPopSeconds).SetUpdate(true);
    });
    mSeq.AppendInterval(kPopGap);
  }
  engine::Ref<TapToCloseCtrl> close = mCloseCtrl;
  // Comes after the last gap: with the line and two rewards there are five items, so closing is
  // offered after five gaps.
  mSeq.AppendCallback([close] {
    if (close) close->Show(true);
  });
}

void LevelUpUICtrl::OnClose() {
  mSeq.Kill();
  if (mPaused) {
    mPaused = false;
    // Lifted before the action runs: if that opens this window again, OnOpen sets a new pause,
    // which a later release would cancel.
    GameLogic::SetPause(false);
  }
  if (mTransfer && mTransfer->onclose) {
    // The action may open the next level's window at once: run a copy after this one is done with it.
    std::function<void()> onclose = mTransfer->onclose;
    // Cleared before the call, because a reopened window stores its new arguments here and
    // clearing afterwards would wipe them.
    mTransfer.reset();
    onclose();
  }
}

void LevelUpUICtrl::OnLanguageChange() {
  if (Text_LevelUp) Text_LevelUp->SetText(UiTexts::Get("levelup_header"));
}

// Covers a window destroyed without being closed: the pause must not outlive it. The caller's
// action is not run from here.
void LevelUpUICtrl::OnDestroy() {
  mSeq.Kill();
  if (mPaused) {
    mPaused = false;
    GameLogic::SetPause(false);
  }
}
