// The chest section of the shop page and its cards: one-button cards for the normal and the epic chest
// (free on a timer, free from extra chests, or for gems along a price ladder), the two-button normal
// card (timed chest by video, or buy) and the ten-epic-chests card. Every opening rolls, adds the
// equipment, pays, and shows its result in a chest-opening window that can repeat it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/screens/shop/BoxOpenProxies.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"

struct ChestNormal;
struct ChestEpic;

// What one opening costs, decided from the free chests and the gems held at the moment of opening.
struct ChestSpend {
  enum class Kind { Refused, Timed, Extra, Gems };
  Kind kind = Kind::Refused;
  int32_t gems = 0;          // charged
  int32_t extraSpent = 0;    // extra chests taken
  bool noPrice = false;      // refused because the ladder (or the price) is empty
  bool Free() const { return kind == Kind::Timed || kind == Kind::Extra; }

  // One chest: the timed chest first, then an extra chest, else the ladder's price at count when the
  // gems cover it.
  static ChestSpend Single(int32_t timed, int32_t extra, int64_t diamonds, const std::vector<int32_t>& ladder, int32_t count);
  // Ten chests: ten extra chests when ten are held, else the price when the gems cover it.
  static ChestSpend Ten(int32_t extra, int64_t diamonds, int32_t price);
};

// The advert placement both normal-chest cards ask for.
inline constexpr const char* kNormalChestPlacement = "NormalChest";

#define ShopItemDiamondBoxBase_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_BoxContent) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<ButtonCtrl>, Button_Get) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<engine::Text>, Text_GuaranteeChestReward) \
  F(engine::Ref<engine::Text>, Text_Free) \
  F(engine::Ref<RedNodeCtrl>, mRedCtrl) \
  F(engine::Ref<engine::GameObject>, FreeParent) \
  F(engine::Ref<engine::GameObject>, NotFreeParent) \
  F(engine::Ref<CountDownCtrl>, mCountDownCtrl) \
  F(engine::Ref<engine::GameObject>, extraparent) \
  F(engine::Ref<engine::Text>, Text_Extra) \
  F(engine::Ref<engine::Image>, Image_Ad)

// A one-button chest card: the free-chest timer and the free or priced look.
class ShopItemDiamondBoxBase : public engine::Behaviour {
 public:
  virtual void OnAwake() {}
  virtual void OnInit() {}
  virtual void OnDeinit() {}
  virtual void OnLanguageChange() {}
  virtual void OnClickButton() {}

  void Init(int32_t index);
  void Deinit() { OnDeinit(); }
  void LanguageChange() { OnLanguageChange(); }
  void ClickButton() { OnClickButton(); }
  void set_red(int32_t value);
  void update_red();
  // Gems (type 2) or gold (type 1) enough for price; else the tip and a scroll to the shop's section.
  static bool CheckCanOpen(int32_t type, int64_t price);
  void FreeShow(bool value);
  void CountDownShow(bool value);
  void UpdateBox();
  // One step of the free-chest timer (every frame).
  void UpdateTimer();

  PREFAB_FIELDS(ShopItemDiamondBoxBase, ShopItemDiamondBoxBase_FIELDS)
  bool bFreeShow = true;
  int64_t mStartTime = 0;
  int32_t PerTime = 0;  // seconds between timed chests; 0 without a usable row (no timer)
  int64_t currenttime = 0;
  int32_t count = 0;
  int64_t last = 0;
  float Text_FreeX = 0.0f;
  std::shared_ptr<BoxOpenSingleProxy::Transfer> mTransfer = std::make_shared<BoxOpenSingleProxy::Transfer>();
  LocalSave::TimeBoxType mBoxType = LocalSave::TimeBoxType::BoxChoose_DiamondNormal;
  int32_t mIndex = 0;

 protected:
  void Awake() override;
  void Update() override;
  // The interval from a row's minutes; a row without a positive interval is reported and has no timer.
  void SetInterval(int32_t minutes, const char* table);
  // One chest opening's cost decided again now (the other normal card may have spent the timed chest since
  // this one was clicked): refused with the tip or a report, or the chest rolled, its item request built and
  // the timed or extra chest it spends taken. The roll comes only once the opening is paid for.
  std::optional<std::vector<DropModel::DropData>> TakeOpening(const char* table, ChestSpend& spend,
                                                               std::vector<DropModel::DropData> (DropModel::*roll)());
  bool mRowReported = false;
};

class ShopItemDiamondBoxNormal : public ShopItemDiamondBoxBase {
 public:
  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override;
  void OnLanguageChange() override;
  void OnClickButton() override;
  // The card's click with the ladder at count.
  void ClickStep(int32_t count);
  void OnReward(const std::string& placement);
  void Open();

  const ChestNormal* mData = nullptr;
  bool bWatchEnd = false;
  // This card asked for the network video and has not had its reward yet.
  bool bAskedVideo = false;

 protected:
  void OnDestroy() override;

 private:
  int32_t mRewardToken = 0;
};

class ShopItemDiamondBoxLarge : public ShopItemDiamondBoxBase {
 public:
  void OnAwake() override;
  void OnInit() override;
  void OnLanguageChange() override;
  void OnClickButton() override;
  void ClickStep(int32_t count);
  void Open();

  const ChestEpic* mData = nullptr;
};

#define ShopItemBoxSilver_FIELDS(F) \
  F(engine::Ref<engine::Text>, TxtTittle) \
  F(engine::Ref<engine::Text>, TxtContent) \
  F(engine::Ref<CountDownCtrl>, mCountDownCtrl) \
  F(engine::Ref<ButtonCtrl>, BtnAds) \
  F(engine::Ref<engine::Text>, TxtFreeCount) \
  F(engine::Ref<RedNodeCtrl>, mAdsRedCtrl) \
  F(engine::Ref<ButtonCtrl>, BtnBuy) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<RedNodeCtrl>, mBuyRedCtrl) \
  F(engine::Ref<engine::GameObject>, ExtraParent) \
  F(engine::Ref<engine::Text>, TxtExtra)

// The two-button normal card: the timed chest for a video, or a bought (or extra) chest.
class ShopItemBoxSilver : public engine::Behaviour {
 public:
  void OnInit();
  void OnDeinit();
  void OnLanguageChange();
  void UpdateRed();
  void UpdateAdsRedCount();
  void UpdateBuyRedCount();
  int32_t GetPrice(int32_t opencount) const;
  void UpdateAdsButton();
  void UpdateBuyButton();
  void OnClickAds();
  void OnReward(const std::string& placement);
  void VideoOpen();
  void OnClickBuy();
  void BuyStep();
  void UpdateTimer();

  PREFAB_FIELDS(ShopItemBoxSilver, ShopItemBoxSilver_FIELDS)
  std::shared_ptr<BoxOpenSingleProxy::Transfer> mTransfer = std::make_shared<BoxOpenSingleProxy::Transfer>();
  LocalSave::TimeBoxType mBoxType = LocalSave::TimeBoxType::BoxChoose_DiamondNormal;
  const ChestNormal* mData = nullptr;
  bool bWatchEnd = false;
  bool bAskedVideo = false;
  int64_t mStartTime = 0;
  int32_t PerTime = 0;
  int64_t currenttime = 0;
  int32_t count = 0;
  int64_t last = 0;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  int32_t mRewardToken = 0;
};

#define ShopItemBox10_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Guaranteed) \
  F(engine::Ref<ButtonCtrl>, Button_Open) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<engine::GameObject>, GemParent) \
  F(engine::Ref<engine::GameObject>, KeyParent) \
  F(engine::Ref<engine::Text>, Text_KeyCount)

// Ten epic chests at once.
class ShopItemBox10 : public engine::Behaviour {
 public:
  void OnInit();
  void OnLanguageChange();
  void CheckChestCount();
  bool Check();
  void Open();
  int32_t Price() const;

  PREFAB_FIELDS(ShopItemBox10, ShopItemBox10_FIELDS)
  const ChestEpic* mData = nullptr;
  std::shared_ptr<BoxOpen10Proxy::Transfer> mTransfer = std::make_shared<BoxOpen10Proxy::Transfer>();
  LocalSave::TimeBoxType mBoxType = LocalSave::TimeBoxType::BoxChoose_DiamondLarge;

 private:
  bool mBound = false;
};

#define ShopOneDiamondBox_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(std::vector<engine::Ref<ShopItemDiamondBoxBase>>, mList) \
  F(engine::Ref<ShopItemBoxSilver>, mBoxSilver) \
  F(engine::Ref<ShopItemBox10>, mBox10)

class ShopOneDiamondBox : public ShopOneBase {
 public:
  void OnInit() override;
  void OnRefresh() override;
  void OnDeinit() override;
  void OnLanguageChange() override;
  void UpdateNet() override {}

  PREFAB_FIELDS(ShopOneDiamondBox, ShopOneDiamondBox_FIELDS)
};
