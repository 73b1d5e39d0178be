// The daily shop (119): three tabs of drawn goods (paid by video, the daily ones, the weekly ones), each
// with its redraw countdown and an early redraw for gems at a rising price. A gold or gem good is bought
// through the item window (120); a video good is granted once per video asked for, while the window
// that asked is open.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/PropOneEquip.h"

class ShopDaily;
class ShopDailyItemData;

#define ShopDailyItemVO_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, BtnBuy) \
  F(engine::Ref<engine::GameObject>, ObjDiscount) \
  F(engine::Ref<engine::Text>, TxtDiscountValue) \
  F(engine::Ref<PropOneEquip>, mItem) \
  F(engine::Ref<engine::Text>, TxtAttemp) \
  F(engine::Ref<engine::GameObject>, objAds) \
  F(engine::Ref<engine::GameObject>, objPrice) \
  F(engine::Ref<GoldTextCtrl>, priceCtrl) \
  F(engine::Ref<engine::GameObject>, objPurchased)

// One good's card: its icon, discount badge, purchases left, price (gold, gems or a video) and the
// sold-out cover.
class ShopDailyItemVO : public engine::Behaviour {
 public:
  void Init();
  // The card names its good by tab and place: the record's goods are looked up on every use, so a
  // redraw or a reloaded save never leaves it holding a stale good.
  void SetData(int32_t shopType, int32_t index, std::function<void()> adsClick);
  ShopDailyItemData* data() const;
  void UpdateUI();
  void OnClickBuy();
  void ActionBuy(int32_t amount);

  PREFAB_FIELDS(ShopDailyItemVO, ShopDailyItemVO_FIELDS)
  int32_t shopType = 0;
  int32_t index = -1;
  std::function<void()> AdsClick;
  bool initialised = false;
};

#define ShopDailyUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, TxtTittle) \
  F(engine::Ref<ButtonCtrl>, BtnClose) \
  F(engine::Ref<ButtonCtrl>, BtnRefresh) \
  F(engine::Ref<GoldTextCtrl>, RefreshPriceCtrl) \
  F(engine::Ref<engine::Text>, TxtTimeFresh) \
  F(engine::Ref<ButtonCtrl>, BtnAds) \
  F(engine::Ref<engine::Text>, LabelAds) \
  F(engine::Ref<ButtonCtrl>, BtnDaily) \
  F(engine::Ref<engine::Text>, LabelDaily) \
  F(engine::Ref<ButtonCtrl>, BtnWeekly) \
  F(engine::Ref<engine::Text>, LabelWeekly) \
  F(engine::Ref<engine::RectTransform>, ObjTapHighLight) \
  F(std::vector<engine::Ref<engine::RectTransform>>, GroupIcon) \
  F(engine::Ref<engine::RecyclingGridView>, mLoopGridView)

class ShopDailyUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* AdPlacement = "DailyShop";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void LateUpdate() override;

  void OnChangeShop(int32_t shopType);
  void OnClickRefresh();
  void OnConfirmRefresh(bool value);
  void AdsClick(int32_t id);
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void AdsRewarding();

  // "倒计时_hm" below a day, else "倒计时_dh"; a time already past shows 0.
  static std::string CountdownText(int64_t seconds);

  PREFAB_FIELDS(ShopDailyUICtrl, ShopDailyUICtrl_FIELDS)
  // The shown tab, looked up in the record each time.
  ShopDaily* shopDaily() const;
  int32_t currentShop = 0;
  int32_t adsRewardID = 0;
  // A video was asked for and has not paid yet: the one grant it may bring.
  bool adsRequested = false;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
  void ShowPrice();
  // Item count, back to the top, every card filled again.
  void RedrawGrid();
  void OnDestroy() override;

  uint64_t mRewardToken = 0;
  engine::Tween mHighlightTween;
};
