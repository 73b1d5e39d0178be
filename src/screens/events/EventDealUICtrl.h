// The event hub's deals: the event deals of the Shop table in a list (bought ones last), a progress bar
// counting the bought deals and the chests along it. A paid deal goes through the store; the free deal
// is bought by a rewarded video, once while it is not bought.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SelectionUICtrls.h"

struct Shop;

// One deal of the list.
struct EventDealUIData {
  const Shop* DealData = nullptr;
  bool isDealPurchased() const;
  std::vector<DropModel::DropData> DropDatas() const;
  bool IsAd() const;
};

#define EventDealItemOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, PackageName) \
  F(engine::Ref<engine::GameObject>, BuyedMask) \
  F(engine::Ref<ButtonCtrl>, buttonBuy) \
  F(engine::Ref<engine::Text>, price) \
  F(engine::Ref<ButtonCtrl>, buttonWatchAds) \
  F(engine::Ref<engine::Text>, Free) \
  F(engine::Ref<engine::RectTransform>, rootRect) \
  F(engine::Ref<ItemOneShowInfo>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 20.0f)

class EventDealItemOne : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "SeasonalEvent";

  // Wires the buttons (the first time the view is used).
  void Init();
  void SetItemData(const EventDealUIData& data);
  void SetBaseRewardData(const std::vector<DropModel::DropData>& drops);
  void OnBuy();
  void OnWatchAds();

  PREFAB_FIELDS(EventDealItemOne, EventDealItemOne_FIELDS)
  EventDealUIData _itemData;
  bool initialised = false;

 protected:
  void Awake() override;

 private:
  EventRewardRow<ItemOneShowInfo> row_;
};

#define EventDealRewardOne_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonChest) \
  F(engine::Ref<engine::Image>, chestSprite) \
  F(engine::Ref<engine::Animation>, shakeAnim)

class EventDealRewardOne : public engine::Behaviour {
 public:
  static constexpr const char* spriteClose = "sp_chest_gold";
  static constexpr const char* spriteCanOpen = "sp_chest_gold_Fx";
  static constexpr const char* spriteOpen = "sp_chest_gold_open";
  static constexpr const char* SHAKE = "ChestIcon_Shake";
  static constexpr const char* IDLE = "ChestIcon_Idle";

  // Finds its clip player, button and image among its children and wires the button.
  void Prepare();
  void UpdateView();
  void OnClickChest();
  void SetEventChestUI(std::function<void()> callback);

  PREFAB_FIELDS(EventDealRewardOne, EventDealRewardOne_FIELDS)
  int32_t ChestNumber = 0;
  bool _chestCanClaim = false;
  bool _isChestOpened = false;
  std::function<void()> reviewCallBack;

};

#define EventDealUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Description) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<engine::Slider>, ProgressSlider) \
  F(std::vector<engine::Ref<EventDealRewardOne>>, listChest) \
  F(engine::Ref<ProgressRewardReviewUICtrl>, mReview)

class EventDealUICtrl : public engine::Behaviour {
 public:
  static constexpr float kBarSeconds = 0.4f;

  void OnInit();
  void OnOpen();
  void OnClose();
  void OnHandleNotification(const Notification& notification);
  void OnLanguageChange();
  void RefreshView();
  // The advert network's reward: only the free deal, only while it is not bought.
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void Rewarding();

  PREFAB_FIELDS(EventDealUICtrl, EventDealUICtrl_FIELDS)
  std::vector<EventDealUIData> listData;

 protected:
  void OnDestroy() override;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
  void UpdateChests();
  int32_t rewardToken_ = 0;
};
