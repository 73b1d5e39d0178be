/*
 * Finds the tab bar's parts by their paths and keeps each tab's lock mark, picture, button and
 * badge in line with the locks array. init does its work once, and the methods that touch the tabs
 * call it first, so they may run before Awake. UpdateLock writes the lock state, SetRedCount reads
 * it to blank a locked tab's badge, and ApplyLocks passes a copy to the scroll view.
 */
#include "src/screens/main/MainDownCtrl.h"

#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"

namespace {

constexpr const char* kTabLabels[MainDownCtrl::kTabCount] = {"Main_Shop", "Main_Hero", "Main_Battle", "Main_Talent",
                                                              "Main_event"};

// A guide's state; 0 (idle) without a tutorial.
template <class G>  // each guide is of its own class
int32_t GuideState(G GuideManager::*guide) {
  // A missing manager reads the same as an idle guide, so the tabs that depend on it stay locked.
  GuideManager* manager = MainScreenLinks::Get().Guide();
  return manager != nullptr ? (manager->*guide).process : 0;
}

int32_t CurrentChapter() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->Stage_GetCurrentChapter() : 1;
}

template <typename T>
T* At(engine::Transform* root, int32_t tab, const char* suffix) {
  // Tab 1 with "/fg/Lock" gives Button_1/child/child/Button/fg/Lock. A missing node or component
  // yields null, which the callers test before use.
  engine::Transform* t = root->Find(Utils::FormatString("Button_{0}/child/child/Button", tab) + suffix);
  if (t == nullptr) return nullptr;
  // A GameObject is not a component, so GetComponent cannot fetch it and it needs its own branch.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return t->gameObject();
  } else {
    return t->gameObject()->GetComponent<T>();
  }
}

}  // namespace

void MainDownCtrl::init() {
  if (bInit) return;
  bInit = true;
  engine::Transform* root = transform();
  for (int32_t i = 0; i < kTabCount; ++i) {
    // The battle tab's lock mark, picture and button refs stay empty; UpdateLock turns its index
    // away.
    if (i == kBattleTab) {
      locks[i] = false;
    } else {
      locksimage[i] = At<engine::GameObject>(root, i, "/fg/Lock");
      images[i] = At<engine::GameObject>(root, i, "/fg/Image");
      buttons[i] = At<ButtonCtrl>(root, i, "");
      // The other tabs count as locked until UpdateLock says otherwise, so an early SetRedCount
      // shows 0.
      locks[i] = true;
    }
    texts[i] = At<engine::Text>(root, i, "/fg/Text");
    mReds[i] = At<RedNodeCtrl>(root, i, "/fg/RedNode");
  }
  if (buttons[4]) buttons[4]->SetDisableTips(UiTexts::Get("UI_BP_UNLOCK"));
  const float h = static_cast<float>(PlatformHelper::GetBottomHeight());
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, h});
  if (engine::Transform* bottom = root->Find("Bottom")) {
    bottomline = bottom;
    if (auto* rect = bottom->gameObject()->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({0.0f, -h / GameLogic::WidthScaleAll});
    }
  }
}

void MainDownCtrl::Start() {
  init();
  SetRedNodeType(0, RedNodeType::eRedCount);
  SetRedNodeType(3, RedNodeType::eGreenUp);
}

void MainDownCtrl::UpdateUI() {
  init();
  UpdateLock(0, false);
  const int32_t equip = GuideState(&GuideManager::mEquip);
  // The home mediator's handler runs UpdateLock(1) itself before setting the badge, so the badge
  // does not depend on the UpdateLock below. The card note works the same way for tab 3.
  Facade::Instance().SendNotification(NotifyConst::MainUI::EquipRedCountUpdate);
  UpdateLock(1, equip == 0);
  const int32_t card = GuideState(&GuideManager::mCard);
  Facade::Instance().SendNotification(NotifyConst::MainUI::CardRedCountUpdate);
  UpdateLock(3, card == 0);
  // Without a save the chapter counts as 1, which locks the tab.
  UpdateLock(4, CurrentChapter() == 1);
  ApplyLocks();
}

void MainDownCtrl::UpdateLock(int32_t index, bool lock) {
  init();
  if (index < 0 || index >= kTabCount || index == kBattleTab) return;
  if (locksimage[index]) locksimage[index]->SetActive(lock);
  if (images[index]) images[index]->SetActive(!lock);
  locks[index] = lock;
  if (buttons[index]) buttons[index]->SetEnable(!lock);
}

// Works out the lock from the guide for tabs 1 and 3 only; another index comes out unlocked. The
// chapter rule for tab 4 is applied in UpdateUI, so refresh that tab there.
void MainDownCtrl::UpdateLock(int32_t index) {
  init();
  bool lock = false;
  if (index == 3) lock = GuideState(&GuideManager::mCard) == 0;
  if (index == 1) lock = GuideState(&GuideManager::mEquip) == 0;
  UpdateLock(index, lock);
  ApplyLocks();
}

bool MainDownCtrl::GetLock(int32_t index) {
  init();
  return index >= 0 && index < kTabCount && locks[index];
}

void MainDownCtrl::SetRedNodeType(int32_t index, RedNodeType style) {
  init();
  if (index < 0 || index >= kTabCount || !mReds[index]) return;
  mReds[index]->SetType(style);
}

void MainDownCtrl::SetRedCount(int32_t index, int32_t count) {
  init();
  if (index < 0 || index >= kTabCount || !mReds[index]) return;
  // The lock is read at this moment and the count is not kept: 3 sent to a locked tab shows 0 and
  // does not return on unlocking. Update the lock first, then the count.
  mReds[index]->SetValue(locks[index] ? 0 : count);
}

void MainDownCtrl::OnLanguageChange() {
  init();
  for (int32_t i = 0; i < kTabCount; ++i) {
    if (texts[i]) texts[i]->SetText(UiTexts::Get(kTabLabels[i]));
  }
}

void MainDownCtrl::ApplyLocks() {
  // Until a scroll view is assigned, the locks act on the bar alone.
  if (!mScrollRect) return;
  mScrollRect->DragDisableForce = false;
  mScrollRect->SetLocks(std::vector<bool>(locks.begin(), locks.end()));
}
