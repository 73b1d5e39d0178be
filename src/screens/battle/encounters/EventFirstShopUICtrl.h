// The first shop (window 16): a starting stall with at most two potions, each bought once per run for gold
// or gems. A potion's attribute strings stay on the hero for the run and are kept in the resume snapshot,
// so that a resumed run gets them again; a lucky potion draws which potion it is. No close is reported.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ButtonGoldCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class LocalObjctPool;
struct ShopReady;
struct ShopItem;

#define FirstItemOnectrl_FIELDS(F)                \
  F(engine::Ref<ButtonGoldCtrl>, Button_Buy)      \
  F(engine::Ref<engine::GameObject>, alreadybuy)  \
  F(engine::Ref<engine::Image>, Image_Icon)       \
  F(engine::Ref<engine::Text>, Text_Content)      \
  F(engine::Ref<engine::Text>, Text_Value)

class FirstItemOnectrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(FirstItemOnectrl, FirstItemOnectrl_FIELDS)

  void Init(int32_t index, const ShopReady* row, bool bought);
  void ShowBuy(bool bought);
  // Gives the row's potion: the run's flag, the attributes, the snapshot's potion list and the tip.
  void Buy();
  // Applies one potion's attribute strings to the hero, in order (also the resume path's potions).
  static void GetOnePotion(const ShopItem* item);
  // The potion a row's item stands for: itself, a weighted draw for a lucky potion (none when the draw
  // gives an id below 1 or the entries have no positive weight), none for any other kind.
  static const ShopItem* PotionOf(const ShopItem* item);

  std::function<void(FirstItemOnectrl*)> OnClickButton;
  const ShopReady* mData = nullptr;
  bool bBuy = false;
  int32_t mIndex = 0;

 protected:
  void Awake() override;

 private:
  bool bWired = false;
};

#define EventFirstShopUICtrl_FIELDS(F)                  \
  F(engine::Ref<engine::Text>, Text_Title)              \
  F(engine::Ref<ButtonCtrl>, Button_Close)              \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)             \
  F(engine::Ref<engine::GameObject>, copyitems)         \
  F(engine::Ref<engine::GameObject>, copyitem)          \
  F(engine::Ref<engine::RectTransform>, itemsparent)

class EventFirstShopUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t FirstShopCount = 2;
  static constexpr float ItemStep = 170;
  static constexpr int32_t OpenSourceFirstShop = 5;  // ShopOpenSource EFIRST_SHOP
  static constexpr uint8_t TradeGems = 4;            // the potion trade's kinds
  static constexpr uint8_t TradeGold = 3;

  PREFAB_FIELDS(EventFirstShopUICtrl, EventFirstShopUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnClickBuy(FirstItemOnectrl* item);

  std::vector<bool> goodbuy;
  LocalObjctPool* mPool = nullptr;
  std::vector<FirstItemOnectrl*> mItems;

 private:
  void Paid(FirstItemOnectrl* item, uint8_t tradeKind, int32_t price);
  EncounterFrame::PauseHold mPause;
};

class EventFirstShopMediator : public MediatorBase {
 public:
  EventFirstShopMediator() : MediatorBase("EventFirstShopMediator", "EventFirstShopUIPanel") {}
};

// Fills the save's resume link that gives a resumed run its bought potions again.
void InstallEncounterLinks();
