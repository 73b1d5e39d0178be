// The personal offer windows: the list of offers on display (121), the pop-up of a newly triggered offer
// (122) and the selection window (123) in which the player fills an offer's selection slots. Both the list
// and the pop-up draw an offer with the same card: title, value multiplier, time left, basket, and either
// the customize button (slots unfilled) or the purchase button.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/PersonalOfferData.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/shop/PersonalOfferProxies.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"

struct Shop;

struct PersonalOfferUIData {
  int32_t ID = 0;
  const Shop* shopConfig() const;
  PersonalOfferDataManager::PersonalOfferProperty offerData() const;
};

#define POItemOneShowInfo_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, Obj_SelectBorder) \
  F(engine::Ref<engine::GameObject>, Obj_Pick) \
  F(engine::Ref<engine::Image>, Image_Pick) \
  F(engine::Ref<engine::GameObject>, Obj_Plain) \
  F(engine::Ref<engine::Image>, Image_Plain) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<ButtonCtrl>, Button)

// One basket entry on a card or in the selection window's slot row.
class POItemOneShowInfo : public engine::Behaviour {
 public:
  void Init(const PersonalOfferDataManager::PersonalOfferItem& item);
  void ShowSelected(bool value);
  PREFAB_FIELDS(POItemOneShowInfo, POItemOneShowInfo_FIELDS)
  std::function<void(POItemOneShowInfo*)> onClick;
  PersonalOfferDataManager::PersonalOfferItem mItem;

 protected:
  void Awake() override;
};

// Lays entries out in a centred row of cells (the first cell is the template), cloning cells as needed.
struct POBasketLayout {
  std::vector<engine::Ref<POItemOneShowInfo>> cells;
  float width = 0.0f;
  float spacing = 20.0f;
  void Take(POItemOneShowInfo* cellTemplate);
  void Lay(engine::RectTransform* panel, const std::vector<PersonalOfferDataManager::PersonalOfferItem>& entries,
           const std::function<void(POItemOneShowInfo*)>& onClick);
};

#define PersonalOfferOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<ButtonCtrl>, Button_Customize) \
  F(engine::Ref<engine::Text>, Text_Customize) \
  F(engine::Ref<ButtonCtrl>, Button_Purchase) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<engine::Text>, Text_TimeLeft) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Text>, Text_Multiplier) \
  F(engine::Ref<POItemOneShowInfo>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards)

class PersonalOfferOne : public engine::Behaviour {
 public:
  void Init();
  void SetItemData(const PersonalOfferUIData& data, std::function<void()> refresh);
  // One countdown step: true when the offer ran out and left the record. An offer whose purchase is
  // still on its way stays: the grant needs it.
  bool Tick();
  // The selection window for this card's offer, starting at the slot of basket index pos (-1: the first).
  void OpenSelection(int32_t pos);

  PREFAB_FIELDS(PersonalOfferOne, PersonalOfferOne_FIELDS)
  PersonalOfferUIData mData;
  std::function<void()> onRefresh;
  POBasketLayout layout;
  bool bInit = false;

 protected:
  void Awake() override;
  void LateUpdate() override { Tick(); }
};

#define PersonalOfferUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::RecyclingGridView>, loopList)

class PersonalOfferUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void Rebuild();
  PREFAB_FIELDS(PersonalOfferUICtrl, PersonalOfferUICtrl_FIELDS)
  std::vector<PersonalOfferUIData> listData;
  int32_t countOffer = 0;

 private:
  void Fill();
  void OnItem(int32_t index, engine::GameObject* view);
};

#define PersonalOfferPopupUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, Text_Banner) \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl) \
  F(engine::Ref<PersonalOfferOne>, mCard)

class PersonalOfferPopupUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  // Close, then fly one particle from the screen's centre to the offer button.
  void Dismiss();
  PREFAB_FIELDS(PersonalOfferPopupUICtrl, PersonalOfferPopupUICtrl_FIELDS)
  PersonalOfferUIData mData;
  std::optional<PersonalOfferPopupProxy::Transfer> mTransfer;
};

#define POAvailableSelectItem_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Select) \
  F(engine::Ref<EquipOneCtrl>, mEquipCtrl) \
  F(engine::Ref<engine::GameObject>, Obj_SelectBorder)

class POAvailableSelectItem : public engine::Behaviour {
 public:
  void Show(int32_t id, bool selected);
  PREFAB_FIELDS(POAvailableSelectItem, POAvailableSelectItem_FIELDS)
  std::function<void(POAvailableSelectItem*)> onPick;
  LocalSave::EquipOne equip;
  int32_t itemId = 0;
  bool bound = false;
};

#define PersonalOfferItemSelect_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Confirm) \
  F(engine::Ref<engine::Text>, Text_Confirm) \
  F(engine::Ref<ButtonCtrl>, Button_Next) \
  F(engine::Ref<engine::Text>, Text_Next) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Guide) \
  F(engine::Ref<engine::Text>, Text_Available) \
  F(engine::Ref<engine::RecyclingGridView>, gridView) \
  F(engine::Ref<POItemOneShowInfo>, baseSlot) \
  F(engine::Ref<engine::RectTransform>, panelSlots)

class PersonalOfferItemSelect : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void LaySlots();
  void SelectSlot(int32_t index);
  void SelectFirstEmpty();
  void Pick(POAvailableSelectItem* item);
  PREFAB_FIELDS(PersonalOfferItemSelect, PersonalOfferItemSelect_FIELDS)
  std::vector<int32_t> listIds;
  std::optional<PersonalOfferItemSelectProxy::Transfer> mTransfer;
  PersonalOfferDataManager::PersonalOfferProperty offer;
  int32_t currentIndex = -1;
  std::vector<engine::Ref<POAvailableSelectItem>> created;
  POBasketLayout layout;

 private:
  const PersonalOfferDataManager::PersonalOfferItem* Slot(int32_t index) const;
  void OnItem(int32_t index, engine::GameObject* view);
};
