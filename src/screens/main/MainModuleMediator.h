// The Main window, the home screen: five pages side by side in a paged scroll view with a tab bar along
// the bottom. It builds the pages lazily through their wrappers, switches them by tab, swipe and
// notification with the tabs' clips, keeps the tab locks and badges current, and forwards every
// notification it hears to all five pages.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/main/MainDownCtrl.h"
#include "src/screens/main/MainUIPages.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/ScrollRectBase.h"
#include "src/ui/WindowMediator.h"

class MainModuleMediator : public WindowMediator {
 public:
  static constexpr int32_t kPageCount = 5;
  static constexpr int32_t kStartPage = 2;
  static constexpr float kTabWidthSelected = 240.0f;
  static constexpr float kTabWidth = 120.0f;
  static constexpr float kFrontTravel = 480.0f;
  static constexpr float kMusicDelay = 0.3f;
  static constexpr float kHeroListDelay = 0.3f;

  // One page: its tab and its wrapper.
  class PageData {
   public:
    PageData(int32_t page, engine::Transform* self, std::unique_ptr<MainUIPageBase> pagectrl);

    void init();
    void In();
    void Out();
    void Play(const std::string& name);
    void AddButtonClick(std::function<void()> action) {
      if (buttonctrl) buttonctrl->onClick = std::move(action);
    }

    int32_t Page = 0;
    engine::Ref<engine::Transform> self;
    std::unique_ptr<MainUIPageBase> PageCtrl;
    engine::Ref<engine::RectTransform> buttonrect;
    engine::Ref<engine::Animation> animation;
    engine::Ref<ButtonCtrl> buttonctrl;
    engine::Ref<RedNodeCtrl> redctrl;
    bool bInit = false;
  };

  MainModuleMediator();

  void TouchPage(int32_t nextpage);
  void EndDragItem(int32_t page) { TouchPage(page); }
  void OnValueChanged(engine::Vector2 value);
  void OnTabClick(int32_t tab);

  void update_page();
  void UpdateShopRedCount();
  void UpdateEquipRedCount();
  void UpdateCardRedCount();
  void UpdateEventRedCount();
  void GoldUpdate(int64_t allgold, int64_t change) { UpdateCardRedCount(); }
  void PlayGetGold(const std::any& body);
  void QuestNavigating(const std::any& body);
  void OnOnlyMain();

  // Never called by the game.
  void Guide();
  void MiddleShow(bool show) {}
  void OnButtonClick() {}
  void UpdateGold() {}

  std::any GetEvent(const std::string& eventName) override;

  int32_t currentPage = kStartPage;
  float scrollpercentx = 0.0f;

  // The view's parts, shared by every opening while the view lives.
  static inline engine::Ref<ScrollRectBase> mScrollRect;
  static inline engine::Ref<engine::GridLayoutGroup> grid;
  static inline engine::Ref<engine::RectTransform> mButtonFront;
  static inline std::array<std::unique_ptr<PageData>, kPageCount> mPageDatas;
  static inline engine::Ref<MainDownCtrl> mDownCtrl;

  // The mediator of the open Main window; none while it is closed.
  static MainModuleMediator* Current() { return sCurrent; }
  static void ResetForTest();

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
  void OnRegisterOnce() override;
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

 private:
  static int32_t BodyInt(const std::any& body);

  static inline MainModuleMediator* sCurrent = nullptr;
  engine::Event<>::Token mOnlyMainToken{};
  engine::Event<int64_t, int64_t>::Token mGoldToken{};
  engine::Event<>::Token mCardToken{};
  bool mSubscribed = false;
};
