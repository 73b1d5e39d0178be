// The gem section: six gem packs bought with real money, two rows of three, each a ShopItemDiamond card
// taken from the section's pool. It is also the only section of the single-section window (48).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/ButtonCtrl.h"

struct Shop;

#define ShopItemDiamond_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<ButtonCtrl>, Button_Get) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<engine::Text>, Text_Money)

// A gem pack card: the pack of Shop row 201 + index, sold as the store catalogue's product at index.
class ShopItemDiamond : public engine::Behaviour {
 public:
  void Init(int32_t index);
  void UpdateNet() {}
  // The gem pack's icons fly to the currency bar from the transform (the coordinator has already added
  // the gems); nothing for another id or a card that is gone.
  static void PurchaseFly(const std::string& id, engine::Transform* transform);

  PREFAB_FIELDS(ShopItemDiamond, ShopItemDiamond_FIELDS)
  const Shop* shopdata = nullptr;
  int32_t mIndex = 0;

 private:
  void OnClick();
  bool mBound = false;
};

#define ShopOneDiamond_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_NotReady) \
  F(engine::Ref<engine::Transform>, diamondparent)

class ShopOneDiamond : public ShopOneBase {
 public:
  static constexpr const char* CardTemplate = "UIPanel/ShopUI/ShopItemDiamondOne";
  static constexpr int32_t CardCount = 6;

  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override {}
  void OnLanguageChange() override;
  void UpdateNet() override {}

  PREFAB_FIELDS(ShopOneDiamond, ShopOneDiamond_FIELDS)
  std::vector<engine::Ref<ShopItemDiamond>> mList;
  engine::Ref<engine::GameObject> _itemgdiamond;
  engine::Ref<LocalObjctPool> mPool;
};
