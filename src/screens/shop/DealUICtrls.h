// The daily and weekly deal sections: recycling lists of deal cards with a countdown to the next reset.
// Paid deals buy through the purchase coordinator; the one free daily deal is granted here after its
// rewarded video, once per day.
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
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/UiTexts.h"

struct Shop;

inline constexpr const char* kDailyDealPlacement = "DailyDeal";

#define DealItemOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, PackageName) \
  F(engine::Ref<engine::Text>, price) \
  F(engine::Ref<engine::Text>, Free) \
  F(engine::Ref<engine::GameObject>, BuyedMask) \
  F(engine::Ref<ButtonCtrl>, buttonBuy) \
  F(engine::Ref<ButtonCtrl>, buttonWatchAds) \
  F(engine::Ref<ItemOneShowInfo>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards)

// One deal card; the weekly card has no free text and no video button.
class DailyDealItemOne : public engine::Behaviour {
 public:
  static constexpr int32_t kFreeDealRow = 301;  // the row the free video deal grants

  void Init();
  void SetItemData(const Shop* row);
  bool IsAd() const;
  bool isDealPurchased() const;
  void SetBaseRewardData(int32_t id);
  void OnBuy();
  void OnWatchAds();

  PREFAB_FIELDS(DailyDealItemOne, DealItemOne_FIELDS)
  std::vector<engine::Ref<ItemOneShowInfo>> listRewards;
  const Shop* mRow = nullptr;
  float defaultSpacing = 20.0f;
  float width = 0.0f;
  bool bInit = false;
  bool weekly = false;
};

class WeeklyDealItemOne : public DailyDealItemOne {
 public:
  WeeklyDealItemOne() { weekly = true; }
};

#define DealUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_TimeLeft) \
  F(engine::Ref<engine::RecyclingGridView>, loopList)

class DailyDealUICtrl : public ShopOneBase {
 public:
  static bool IsValid() { return true; }

  void OnInit() override;
  void OnRefresh() override;
  void OnDeinit() override;
  void OnLanguageChange() override;
  void UpdateNet() override {}
  // The free deal's grant on its video's reward; once, and only when this section's card asked.
  void OnReward(const std::string& placement);

  PREFAB_FIELDS(DailyDealUICtrl, DealUICtrl_FIELDS)
  std::vector<const Shop*> listData;
  bool Initialize = false;
  bool bAskedVideo = false;  // a card of this section started the video and its reward is due

 protected:
  void LateUpdate() override;
  void OnDestroy() override { OnDeinit(); }
  virtual bool Weekly() const { return false; }
  void OnItem(int32_t index, engine::GameObject* view);

 private:
  int32_t mRewardToken = 0;
  // The time left, made again only when its second or the language changes.
  KeptText mTimeLeft;
};

class WeeklyDealUICtrl : public DailyDealUICtrl {
 public:
  static bool IsValid() { return true; }
  void OnLanguageChange() override;

 protected:
  bool Weekly() const override { return true; }
};
