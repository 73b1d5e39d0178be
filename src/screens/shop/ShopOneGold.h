// The gold section: three gold packs bought with gems, one row of ShopItemGold cards from the section's
// pool. A card only shows its pack; tapping it asks for confirmation (window 68), whose answer comes
// back to the section for the exchange.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"

struct Shop;

#define ShopItemGold_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<ButtonCtrl>, Button_Get) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl)

// A gold pack card: Shop row 101 + index, the gold of that tier's idle hours, priced in gems.
class ShopItemGold : public engine::Behaviour {
 public:
  static constexpr int32_t FirstRow = 101;

  void Init(int32_t index);
  // The pack's gold now: the save's idle gold rate times the tier's hours (0 before the idle card).
  int64_t GetGold() const;
  // The gem price: the row's price cut to a whole number; 0 without a row.
  int32_t GetDiamond() const;
  void OnLanguageChange() { Init(mIndex); }
  void UpdateNet() {}

  PREFAB_FIELDS(ShopItemGold, ShopItemGold_FIELDS)
  std::function<void(int32_t, ShopItemGold*)> OnClickButton;
  const Shop* shopdata = nullptr;
  int32_t mIndex = 0;

 private:
  bool mBound = false;
};

#define ShopOneGold_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Transform>, goldparent)

class ShopOneGold : public ShopOneBase {
 public:
  static constexpr const char* CardTemplate = "UIPanel/ShopUI/ShopItemGoldOne";
  static constexpr int32_t CardCount = 3;

  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override {}
  void OnLanguageChange() override { OnInit(); }
  void UpdateNet() override {}

  // A card's tap: the confirmation window with this section's exchange as its answer.
  void OnOpenWindowSure(int32_t index, ShopItemGold* item);
  // The confirmed exchange of the card's pack; false when nothing was bought (no price or gold to sell,
  // or too few gems, which shows the tip and scrolls to the gem packs).
  bool OnClickGold(int32_t index, ShopItemGold* item);

  PREFAB_FIELDS(ShopOneGold, ShopOneGold_FIELDS)
  std::vector<engine::Ref<ShopItemGold>> mList;
  engine::Ref<engine::GameObject> _itemgold;
  engine::Ref<LocalObjctPool> mPool;
};
