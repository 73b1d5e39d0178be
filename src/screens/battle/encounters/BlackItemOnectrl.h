// A mystery-shop cell, in thin form until the shop screens build theirs: one ShopMystic row's piece with
// its price in the row's currency (the original price and "-{0}%" beside it while the row is
// discounted), the sold mark, and the hint that the piece would fuse with the bag.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"

struct ShopMystic;

#define BlackItemOnectrl_FIELDS(F)                 \
  F(engine::Ref<engine::Image>, Image_Icon)        \
  F(engine::Ref<engine::Text>, Text_Name)          \
  F(engine::Ref<GoldTextCtrl>, mPrice)             \
  F(engine::Ref<engine::GameObject>, discount)     \
  F(engine::Ref<engine::Text>, Text_Original)      \
  F(engine::Ref<engine::Text>, Text_Discount)      \
  F(engine::Ref<engine::GameObject>, soldmark)     \
  F(engine::Ref<engine::Text>, Text_Sold)          \
  F(engine::Ref<ButtonCtrl>, Button_Buy)

class BlackItemOnectrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BlackItemOnectrl, BlackItemOnectrl_FIELDS)

  void Init(int32_t index, const ShopMystic* row);
  void Buy();
  void UpdateCurrency();
  bool IsSold() const { return bBuy; }

  std::function<void(BlackItemOnectrl*)> OnClickButton;
  std::function<void(int32_t)> OnNotiCallBack;
  const ShopMystic* mData = nullptr;
  int32_t mIndex = 0;

 private:
  void OnClick();
  void ShowSold();
  bool bWired = false;
  bool bBuy = false;
};
