// A mystery-shop cell: one ShopMystic row's piece with its name in the quality colour, its price in the
// row's currency (the list price and a "-{0}%" badge beside it while the row is discounted, the button
// taller then), a red dot when one more copy would make a fusion possible, and the sold stamp.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/RedNodeCtrl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

struct ShopMystic;

#define BlackItemOnectrl_FIELDS(F)                 \
  F(engine::Ref<engine::GameObject>, objIcon)      \
  F(engine::Ref<engine::Text>, Text_Name)          \
  F(engine::Ref<GoldTextCtrl>, mPrice)             \
  F(engine::Ref<engine::GameObject>, objOriginal)  \
  F(engine::Ref<GoldTextCtrl>, OriginalPrice)      \
  F(engine::Ref<engine::GameObject>, discount)     \
  F(engine::Ref<engine::Text>, textSale)           \
  F(engine::Ref<engine::RectTransform>, BgButton)  \
  F(engine::Ref<engine::GameObject>, soldmark)     \
  F(engine::Ref<engine::GameObject>, objNotBuy)    \
  F(engine::Ref<engine::Image>, Image_Buy)         \
  F(engine::Ref<engine::Text>, Text_Sold)          \
  F(engine::Ref<RedNodeCtrl>, mRedNode)            \
  F(engine::Ref<ButtonCtrl>, Button_Buy)

class BlackItemOnectrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BlackItemOnectrl, BlackItemOnectrl_FIELDS)

  static constexpr float kHeight = 80.0f;
  static constexpr float kHeightDiscounted = 100.0f;

  void Init(int32_t index, const ShopMystic* row);
  void SetBuy(bool bought);
  void Buy();
  void SetCurrencyShow(bool value);
  void UpdateCurrency();
  bool IsSold() const { return bBuy; }

  std::function<void(BlackItemOnectrl*)> OnClickButton;
  std::function<void(int32_t)> OnNotiCallBack;
  const ShopMystic* mData = nullptr;
  int32_t mIndex = 0;
  PropOneEquip* mItem = nullptr;  // made under objIcon on first use

 private:
  void OnClick();
  void OnDestroy() override { mStampTween.Kill(); }
  bool bWired = false;
  bool bBuy = false;
  engine::Tween mStampTween;
};
