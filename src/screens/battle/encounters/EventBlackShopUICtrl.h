// The mystery shop (window 15): a few pieces of equipment for gold or gems in the middle of a chapter
// run, straight into the bag. Too little currency opens the gem shop or the gold purchase instead and
// takes nothing; a video restocks it once per opening. It reports no close to the room generator.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class BlackItemOnectrl;
class LocalObjctPool;
struct ShopMystic;

#define EventBlackShopUICtrl_FIELDS(F)                 \
  F(engine::Ref<engine::Text>, Text_Title)             \
  F(engine::Ref<engine::Text>, Text_Content)           \
  F(engine::Ref<engine::Text>, Text_Close)             \
  F(engine::Ref<engine::Text>, Text_NotiOffer)         \
  F(engine::Ref<engine::Text>, Text_Refresh)           \
  F(engine::Ref<ButtonCtrl>, Button_Close)             \
  F(engine::Ref<ButtonCtrl>, Button_Refresh)           \
  F(engine::Ref<engine::RectTransform>, items)

class EventBlackShopUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* ItemOnePath = "UIPanel/CharUI/BlackItemOne";
  static constexpr const char* Placement = "RefreshBlackShop";
  static constexpr const char* Source = "eRefreshBlackShop";
  static constexpr float width = 200;
  static constexpr float height = 240;
  static constexpr int32_t LineCount = 4;
  static constexpr int32_t ShowCount = 8;  // row ids reported, padded with 0
  static constexpr int32_t OpenSourceBlackShop = 2;       // ShopOpenSource EBLACK_SHOP
  static constexpr const char* EquipSourceBlackShop = "EBlack_shop";  // the equipment event's source

  PREFAB_FIELDS(EventBlackShopUICtrl, EventBlackShopUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override;

  // A cell's anchored position: row i of n.
  static engine::Vector2 CellPosition(int32_t i, int32_t n);
  // The purchase the information window confirms.
  void buy_callback(BlackItemOnectrl* cell);

  engine::Ref<engine::GameObject> itemone;
  LocalObjctPool* mPool = nullptr;
  std::vector<BlackItemOnectrl*> mList;
  std::vector<const ShopMystic*> mDataList;
  std::vector<int32_t> shows;
  int32_t shoptype = 0;
  int32_t notiItem = 0;
  bool isAdsAvailable = false;

 private:
  void InitShop();
  void OnClickCell(BlackItemOnectrl* cell);
  void OnRefresh();
  void OnVideo();
  void UpdateNoti();
  // The currency bar's place while the shop is open: right above the shop in the shop's layer, so that a
  // window opened after the shop draws over the bar as it does over the shop; and back in its own layer.
  void PlaceCurrencyOverShop();
  static void PlaceCurrencyInItsLayer();

  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
};

class EventBlackShopMediator : public MediatorBase {
 public:
  static constexpr const char* NAME = "EventBlackShopMediator";
  EventBlackShopMediator() : MediatorBase(NAME, "EventBlackShopUIPanel") {}
};
