/*
 * Builds a home-screen page in two steps and passes window events on to the controller found
 * inside it. OnInitBefore makes the holder, OnInit loads the view under it and records the
 * controller in mCtrl, and the open, close, notification, language and query calls then go through
 * mCtrl. The subclass constructors supply only names, a template path, a scroll view and a lookup
 * mode, so what a page does is decided by its controller.
 */
#include "src/screens/main/MainUIPages.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/ui/ScrollRectBase.h"

MainUIPageBase::MainUIPageBase(engine::Transform* parent, ScrollRectBase* scroll, std::string holderName,
                               std::string viewPath, CtrlLookup lookup)
    : UIBase(parent), mMainScroll(scroll), mHolderName(std::move(holderName)), mViewPath(std::move(viewPath)),
      mLookup(lookup) {}

// Has to run before OnInit, which hangs the loaded view on the holder stored here.
void MainUIPageBase::OnInitBefore() {
  engine::GameObject* holder = engine::GameObject::Create(mHolderName);
  holder->AddComponent<engine::RectTransform>();
  GameTools::SetParentNormal(holder, mParent.get());
  child = holder;
}

void MainUIPageBase::OnInit() {
  engine::GameObject* view = engine::Resources::Instantiate(mViewPath);
  if (view == nullptr) {
    // The page stays empty; the tab still switches to it.
    SdkManager::Bugly_Report("MainUIPage", "page template " + mViewPath + " cannot be loaded");
    return;
  }
  mView = view;
  // Without a holder the view goes straight under the wrapper's own parent.
  GameTools::SetParentNormal(view, child ? child->transform() : mParent.get());
  MediatorCtrlBase* found = nullptr;
  // This mode accepts only a controller sitting on the "offset" node itself. A missing node or
  // component gives null, with no fallback to the wider search below.
  if (mLookup == CtrlLookup::eOnOffset) {
    engine::Transform* offset = view->transform()->Find("offset");
    found = offset ? offset->gameObject()->GetComponent<MediatorCtrlBase>() : nullptr;
  } else {
    found = view->GetComponentInChildren<MediatorCtrlBase>(true);
  }
  mCtrl = found;
  if (found == nullptr) return;
  // The scroll view is handed over before Init, so it is already there when the controller
  // initialises. Pages constructed with a null scroll skip this step.
  if (mMainScroll) found->SetArgs(mMainScroll.get());
  found->Init();
}

void MainUIPageBase::OnOpen() {
  if (mCtrl) mCtrl->Open();
}
void MainUIPageBase::OnClose() {
  if (mCtrl) mCtrl->Close();
}
void MainUIPageBase::OnHandleNotification(const Notification& notification) {
  if (mCtrl) mCtrl->OnHandleNotification(notification);
}
void MainUIPageBase::OnLanguageChange() {
  if (mCtrl) mCtrl->OnLanguageChange();
}
// An empty std::any is the answer when there is no controller, so a caller has to test it before
// casting; a by-value any_cast on it throws.
std::any MainUIPageBase::OnGetEvent(const std::string& eventName) {
  return mCtrl ? mCtrl->OnGetEvent(eventName) : std::any();
}

MainUIPageShop::MainUIPageShop(engine::Transform* parent, ScrollRectBase* scroll)
    : MainUIPageBase(parent, scroll, "0_shop", "UIPanel/MainUI/0Shop", CtrlLookup::eFirstInView) {}
MainUIPageChar::MainUIPageChar(engine::Transform* parent, ScrollRectBase* scroll)
    : MainUIPageBase(parent, scroll, "1_char", "UIPanel/MainUI/1Char", CtrlLookup::eFirstInView) {}
MainUIPageBattle::MainUIPageBattle(engine::Transform* parent)
    : MainUIPageBase(parent, nullptr, "2_battle", "UIPanel/MainUI/2BattlePlus", CtrlLookup::eOnOffset) {}
MainUIPage3::MainUIPage3(engine::Transform* parent)
    : MainUIPageBase(parent, nullptr, "3_card", "UIPanel/MainUI/3Card", CtrlLookup::eFirstInView) {}
MainUIPage4::MainUIPage4(engine::Transform* parent, ScrollRectBase* scroll)
    : MainUIPageBase(parent, scroll, "UIPanel/MainUI/4_DailyMission", "UIPanel/MainUI/4DailyMission",
                     CtrlLookup::eFirstInView) {}
