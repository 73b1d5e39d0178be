// The tower window's two pop-ups: the current floor's special rules (84) and the ticket purchase (86).
// The purchase adds no ticket itself: it tells the tower window beneath it how many were bought.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

// Types and names are listed once as F(type, name) pairs and handed to PREFAB_FIELDS inside the
// class, so a new prefab reference such as another icon is added here and not in the class body.
#define TowerEventVO_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, rectTrans) \
  F(engine::Ref<engine::Image>, imgIcon) \
  F(engine::Ref<engine::Text>, txtEvent)

// One rule line: its text and a height that follows the text.
class TowerEventVO : public engine::Behaviour {
 public:
  void SetData(int32_t eventID);
  // Declared without override, in contrast to the windows' method of the same name: the row is a
  // plain Behaviour, not a mediator.
  void OnLanguageChange();
  float GetHeight() const;

  PREFAB_FIELDS(TowerEventVO, TowerEventVO_FIELDS)
  int32_t id = 0;
  float defaultSpacing = 10.0f;
};

#define TowerFloorInfoUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<ButtonCtrl>, btnBG) \
  F(engine::Ref<engine::Text>, txtTittle) \
  F(engine::Ref<engine::Text>, txtBuffInfo) \
  F(engine::Ref<engine::Text>, txtNote) \
  F(std::vector<engine::Ref<TowerEventVO>>, listEventVO)

class TowerFloorInfoUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(TowerFloorInfoUICtrl, TowerFloorInfoUICtrl_FIELDS)
  int32_t id = 0;
};

#define TowerTicketBuyUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtTittle) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<ButtonCtrl>, btnBG) \
  F(engine::Ref<ButtonCtrl>, btnAds) \
  F(engine::Ref<engine::Image>, imgAds) \
  F(engine::Ref<engine::Text>, txtAdsTicketCount) \
  F(engine::Ref<engine::Text>, txtAdsLast) \
  F(engine::Ref<engine::Text>, txtAdsGet) \
  F(engine::Ref<GoldTextCtrl>, mAdCtrl) \
  F(engine::Ref<ButtonCtrl>, btnDiamond) \
  F(engine::Ref<engine::Text>, txtDiamondTicketCount) \
  F(engine::Ref<GoldTextCtrl>, mDiamondCtrl)

class TowerTicketBuyUICtrl : public MediatorCtrlBase {
 public:
  // A compile-time constant of the class, so the placement can be named without an instance of the
  // window.
  static constexpr const char* AdPlacement = "Ticket";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void UpdateView();
  void update_ad_count();
  void BuyWithGems();
  void RequestVideo();
  void RewardedVideoAdRewardedEvent(const std::string& placement);

  PREFAB_FIELDS(TowerTicketBuyUICtrl, TowerTicketBuyUICtrl_FIELDS)
  int32_t ticketMaxCount = 0;
  // This and the two numbers around it stay out of the field list above: they are runtime values
  // that start at 0, not prefab references.
  int32_t ticketAdsGains = 0;
  // 64 bits wide, while the ticket counts have 32; keep that width when passing the price on.
  int64_t priceDiamond = 0;

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  // Runtime state as well, private and starting at 0, so it does not belong in the prefab field
  // list.
  uint64_t mRewardToken = 0;
};
