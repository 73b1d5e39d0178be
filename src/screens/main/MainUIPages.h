// The five page wrappers of the home screen. Each makes its page's empty holder when the Main window's
// view is built, builds the page's view from its template the first time the page is shown, and forwards
// the window's calls to the view controller inside; before that, and for a template without a controller,
// every call does nothing.
#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "src/screens/main/UIBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ScrollRectBase.h"

class MainUIPageBase : public UIBase {
 public:
  // How the wrapper finds its controller in the built view.
  enum class CtrlLookup { eFirstInView, eOnOffset };

  MainUIPageBase(engine::Transform* parent, ScrollRectBase* scroll, std::string holderName, std::string viewPath,
                 CtrlLookup lookup);

  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& eventName) override;

  MediatorCtrlBase* Ctrl() const { return mCtrl.get(); }
  engine::GameObject* Holder() const { return child.get(); }
  const std::string& ViewPath() const { return mViewPath; }

 protected:
  void OnInitBefore() override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;

  engine::Ref<engine::GameObject> child;
  engine::Ref<MediatorCtrlBase> mCtrl;
  // The Main window's scroll view, handed to the controller; none for the pages that do not take it.
  engine::Ref<ScrollRectBase> mMainScroll;

 private:
  std::string mHolderName;
  std::string mViewPath;
  CtrlLookup mLookup;
};

// Page 0: the shop.
class MainUIPageShop : public MainUIPageBase {
 public:
  MainUIPageShop(engine::Transform* parent, ScrollRectBase* scroll);
  // The shop page answers no query of its own.
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
};

// Page 1: the character page.
class MainUIPageChar : public MainUIPageBase {
 public:
  MainUIPageChar(engine::Transform* parent, ScrollRectBase* scroll);
};

// Page 2: the battle page, the start page.
class MainUIPageBattle : public MainUIPageBase {
 public:
  explicit MainUIPageBattle(engine::Transform* parent);
};

// Page 3: the talent cards.
class MainUIPage3 : public MainUIPageBase {
 public:
  explicit MainUIPage3(engine::Transform* parent);
};

// Page 4: the daily missions. Its holder carries the full template-like name.
class MainUIPage4 : public MainUIPageBase {
 public:
  MainUIPage4(engine::Transform* parent, ScrollRectBase* scroll);
};
