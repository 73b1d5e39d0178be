// The item window (120): one reward with its icon, name, quality and description, an equipment
// piece's attribute block, and in buy mode a quantity slider and a buy button that pays in gold or gems,
// grants the items and tells the opener how many were bought.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/Proxy.h"


// ItemInfoModuleProxy carries the window's arguments from the opener. The Transfer is taken by
// value and moved into the Proxy base, so changes the opener later makes to its own copy do not
// reach the window.
class ItemInfoModuleProxy : public Proxy {
 public:
  enum class InfoType : int32_t { eNormal = 0, eBuy = 1 };
  struct Transfer {
    // Buying has to be asked for: a Transfer whose mode is left alone opens as information only.
    InfoType OpenType = InfoType::eNormal;
    // May be empty, and calling an empty std::function throws std::bad_function_call, so test it
    // before the call.
    std::function<void(int32_t)> BuyCallBack;
    DropModel::DropData DropData;  // what the information-only mode shows
    ShopDailyItemData ShopItemData;
  };
  static constexpr const char* NAME = "ItemInfoModuleProxy";
  explicit ItemInfoModuleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

// The list is handed by name to PREFAB_FIELDS in the class below. Each entry keeps the
// type-then-name form, and a new entry needs the trailing backslash on the line before it.
#define ItemInfoUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, BtnBG) \
  F(engine::Ref<ButtonCtrl>, BtnClose) \
  F(engine::Ref<engine::RectTransform>, BG) \
  F(engine::Ref<engine::Text>, TxtTitle) \
  F(engine::Ref<engine::Text>, TxtRarity) \
  F(engine::Ref<engine::Text>, TxtInfo) \
  F(engine::Ref<PropOneEquip>, mItem) \
  F(engine::Ref<engine::Text>, LabelAttributes) \
  F(engine::Ref<engine::GameObject>, ObjEquipAtts) \
  F(engine::Ref<ItemInfoAttributes>, mEquipAtts) \
  F(engine::Ref<engine::GameObject>, ObjSlider) \
  F(engine::Ref<engine::Slider>, SliderAttempt) \
  F(engine::Ref<ButtonCtrl>, BtnMinus) \
  F(engine::Ref<ButtonCtrl>, BtnPlus) \
  F(engine::Ref<engine::Text>, TxtAttemp) \
  F(engine::Ref<engine::RectTransform>, RectQuote) \
  F(engine::Ref<engine::Image>, ImgQuote) \
  F(engine::Ref<engine::Text>, TxtQuote) \
  F(engine::Ref<engine::GameObject>, ObjBuy) \
  F(engine::Ref<ButtonCtrl>, BtnBuy) \
  F(engine::Ref<engine::Text>, TxtBuy) \
  F(engine::Ref<GoldTextCtrl>, mPriceCtrl)

class ItemInfoUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kHeight = 600.0f;
  // 410 units more than kHeight, the room the attribute block takes.
  static constexpr float kHeightWithAttributes = 1010.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void UpdateUI();
  void InitAttributes();
  void SliderValueChangeCheck(float value);
  void OnClickBuy();

  PREFAB_FIELDS(ItemInfoUICtrl, ItemInfoUICtrl_FIELDS)
  engine::Ref<engine::RectTransform> mRectTransform;
  // Holds no value until a Transfer has been stored, so check it before dereferencing.
  std::optional<ItemInfoModuleProxy::Transfer> mTransfer;
  DropModel::DropData dropData;
  std::optional<LocalSave::EquipOne> equipOne;
  int32_t maxAttempt = 0;
  float widthQuote = 0.0f;
  float baseWidthTxtQuote = 0.0f;
  // 64 bits leave room for totals past 2,147,483,647, such as 50,000 pieces at 50,000 each, which
  // make 2,500,000,000.
  int64_t totalPrice = 0;

 private:
  int32_t Quantity() const;
  void ShowAmount(int32_t value);
  void ShowQuote(int32_t value);
};
