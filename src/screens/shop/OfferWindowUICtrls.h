// The limited-time offer window (98): the running offers of the record by ascending id, each with its
// contents, prices and a live countdown; an offer whose time is up leaves the record and the list. And
// the reset-offer window (89): the daily and weekly deal sections side by side.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/SelectionUICtrls.h"

struct Shop;

struct LimitTimeOfferUIData {
  int32_t ID = 0;
  int64_t startTime = 0;
  int64_t expiredTime = 0;
  const Shop* config() const;
};

#define LimitTimeOfferOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_OriginalPrice) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<engine::Text>, Text_TimeLeft) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::RectTransform>, priceStrikeThroughtBox) \
  F(engine::Ref<ButtonCtrl>, Button_Sell) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(engine::Ref<ItemOneShowInfo>, baseReward)

class LimitTimeOfferOne : public engine::Behaviour {
 public:
  void Init();
  void SetItemData(const LimitTimeOfferUIData& data);
  // One countdown step: true when the offer's time is up (it has left the record).
  bool Tick();

  PREFAB_FIELDS(LimitTimeOfferOne, LimitTimeOfferOne_FIELDS)
  LimitTimeOfferUIData mData;
  std::vector<engine::Ref<ItemOneShowInfo>> listRewards;
  float width = 0.0f;
  bool bInit = false;

 protected:
  void LateUpdate() override { Tick(); }
};

#define LimitTimeOfferUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, CloseButton) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<engine::Text>, text_Header)

class LimitTimeOfferUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void RefreshView();
  void ResetListData();

  PREFAB_FIELDS(LimitTimeOfferUICtrl, LimitTimeOfferUICtrl_FIELDS)
  std::vector<LimitTimeOfferUIData> listData;
  int32_t triggerDealNumber = 0;

 private:
  void Fill();
  void OnItem(int32_t index, engine::GameObject* view);
};

#define ResetOfferUICtrl_FIELDS(F) \
  F(engine::Ref<DailyDealUICtrl>, mDailyDeal) \
  F(engine::Ref<WeeklyDealUICtrl>, mWeeklyDeal) \
  F(engine::Ref<ButtonCtrl>, Button_Back) \
  F(engine::Ref<RedNodeCtrl>, RedNodeDailyDeal) \
  F(engine::Ref<engine::Text>, txtBtnDaily) \
  F(engine::Ref<engine::Text>, txtBtnWeekly)

class ResetOfferUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(ResetOfferUICtrl, ResetOfferUICtrl_FIELDS)

 private:
  void UpdateRed();
};
