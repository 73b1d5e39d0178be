// The one-time real-money pack sections of the shop page: the single packs and the battle pass. A pack
// shows while its Shop row is not bought and the player's progress (or the starter-pack session)
// allows it; its button starts the store purchase, whose grant re-lays the page without it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/SelectionUICtrls.h"

struct Shop;

// What the pack rules read of the player; taken from the save in the game.
struct ShopPackFacts {
  int32_t TotalStageCleared = 0;
  int32_t StaterPackSessionID = 0;
  bool BattlePassSeasonOpen = false;
  // The Shop row is bought for good.
  bool (*isPackPurchased)(int32_t id) = nullptr;

  static ShopPackFacts FromSave();
};

class ShopPackRules {
 public:
  // Not bought and cleared stages at least the row's ShowCond; false without a row (reported once).
  static bool ByProgress(const Shop* row, const ShopPackFacts& facts, std::string_view section);
  // Not bought and the row is the starter pack of this session.
  static bool BySession(const Shop* row, const ShopPackFacts& facts, std::string_view section);
  // The chapter offers: some row not bought with ShowCond at most the cleared stages.
  static bool AnyChapterOffer(const ShopPackFacts& facts);
  static bool BattlePass(const ShopPackFacts& facts);
};

// A row of reward cells centred in its panel: the template cell first, copies made as needed, surplus
// cells hidden.
struct ShopRewardCells {
  static constexpr float kSpacing = 20.0f;
  // The panel's width for count cells of width w.
  static float PanelWidth(size_t count, float w) { return kSpacing + (kSpacing + w) * static_cast<float>(count); }
  static float CellX(size_t i, float w, float panel) {
    return w / 2.0f + kSpacing + (w + kSpacing) * static_cast<float>(i) - panel / 2.0f;
  }
  // Shows rewards in the cells; ownType false shows every reward as a currency.
  static void Fill(engine::RectTransform* panel, std::vector<engine::Ref<ItemOneShowInfo>>& cells, float width,
                   const std::vector<DropModel::DropData>& rewards, bool ownType = true);
};

#define ShopOneSinglePack_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<engine::Text>, Text_OriginalPrice) \
  F(engine::Ref<engine::RectTransform>, priceStrikeThroughtBox) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(engine::Ref<ButtonCtrl>, Button_Click) \
  F(engine::Ref<ItemOneShowInfo>, baseReward)

// The layout the five single-pack sections share.
class ShopOneSinglePack : public ShopOneBase {
 public:
  void OnAwake() override;
  void OnInit() override { SetItemData(_data); }
  void OnDeinit() override {}
  void OnLanguageChange() override {}
  void UpdateNet() override {}
  void SetItemData(const Shop* itemData);
  void SetBaseRewardData(int32_t packID);
  static void OnClickButtonInternal(const std::string& productID);

  PREFAB_FIELDS(ShopOneSinglePack, ShopOneSinglePack_FIELDS)
  std::vector<engine::Ref<ItemOneShowInfo>> listRewards;
  const Shop* _data = nullptr;
  float defaultSpacing = ShopRewardCells::kSpacing;
  float width = 0.0f;

 protected:
  virtual const Shop* FindRow() const = 0;
  virtual const char* TitleKey() const = 0;
  virtual const char* ContentKey() const = 0;
  virtual std::string PriceText(const std::string& price) const { return price; }
};

class ShopOneBeginnerPack : public ShopOneSinglePack {
 public:
  static constexpr const char* Product = "com.dorvelin.beginnerpack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

 protected:
  const Shop* FindRow() const override;
  const char* TitleKey() const override { return "beginner_package"; }
  const char* ContentKey() const override { return "beginner_package_content"; }
};
class ShopOneStaterPack : public ShopOneSinglePack {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

 protected:
  const Shop* FindRow() const override;
  const char* TitleKey() const override { return "starter_package"; }
  const char* ContentKey() const override { return "starter_package_content"; }
};
class ShopOneWarriorPack : public ShopOneSinglePack {
 public:
  static constexpr const char* Product = "com.dorvelin.warriorpack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

 protected:
  const Shop* FindRow() const override;
  const char* TitleKey() const override { return "warrior_package"; }
  const char* ContentKey() const override { return "warrior_package_content"; }
  std::string PriceText(const std::string& price) const override;
};
class ShopOneHeroPack : public ShopOneSinglePack {
 public:
  static constexpr const char* Product = "com.dorvelin.heropack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

 protected:
  const Shop* FindRow() const override;
  const char* TitleKey() const override { return "hero_package"; }
  const char* ContentKey() const override { return "hero_package_content"; }
};
class ShopOneMasteryPack : public ShopOneSinglePack {
 public:
  static constexpr const char* Product = "com.dorvelin.masterypack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

 protected:
  const Shop* FindRow() const override;
  const char* TitleKey() const override { return "mastery_package"; }
  const char* ContentKey() const override { return "mastery_package_content"; }
};

#define ShopOneBattlePass_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::Text>, Text_ActiveNow) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<ButtonCtrl>, Button_Info)

class ShopOneBattlePass : public ShopOneBase {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

  void OnAwake() override;
  void OnInit() override { SetItemData(_data); }
  void OnDeinit() override {}
  void OnLanguageChange() override {}
  void UpdateNet() override {}
  void SetItemData(const Shop* itemData);

  PREFAB_FIELDS(ShopOneBattlePass, ShopOneBattlePass_FIELDS)
  const Shop* _data = nullptr;
};

#define ShopChapterOfferOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<engine::Text>, Text_OriginalPrice) \
  F(engine::Ref<engine::RectTransform>, priceStrikeThroughtBox) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(engine::Ref<ButtonCtrl>, Button_Click) \
  F(engine::Ref<ItemOneShowInfo>, baseReward) \
  F(engine::Ref<engine::Image>, Image_BG)

// One chapter offer of the carousel.
class ShopChapterOfferOne : public engine::Behaviour {
 public:
  void Init();
  void SetItemData(const Shop* itemData);
  // The texts by the row's Position.
  void OnLanguageChange(int32_t position);
  // The background picture of a Position: "BG_offer0" to "BG_offer2".
  static std::string BackgroundName(int32_t position);

  PREFAB_FIELDS(ShopChapterOfferOne, ShopChapterOfferOne_FIELDS)
  const Shop* _itemData = nullptr;
  std::vector<engine::Ref<ItemOneShowInfo>> listRewards;
  float width = 0.0f;
  bool bInit = false;
};

#define ShopOneStageDiscount_FIELDS(F) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<ButtonCtrl>, LeftArrow) \
  F(engine::Ref<ButtonCtrl>, RightArrow)

// The chapter offers: a snapping horizontal carousel with arrows.
class ShopOneStageDiscount : public ShopOneBase {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }

  void OnAwake() override;
  void OnInit() override;
  void OnRefresh() override { ReInitData(); }
  void OnDeinit() override {}
  void OnLanguageChange() override {}
  void UpdateNet() override {}
  void ReInitData();
  void RefreshView();
  void UpdateArrowState();
  int32_t TotalIndex() const { return static_cast<int32_t>(listData.size()) - 1; }
  // The item nearest the snap point now.
  int32_t curNearestItemIndex() const;
  // Moves the carousel to an item (clamped to the list).
  void MoveTo(int32_t index);

  PREFAB_FIELDS(ShopOneStageDiscount, ShopOneStageDiscount_FIELDS)
  std::vector<const Shop*> listData;

 protected:
  void LateUpdate() override;

 private:
  void OnGetItemByIndex(int32_t index, engine::GameObject* view);
  int32_t mLastSnapped = -1;
};
