// The one entry of every real-money purchase. A card calls OnPurchaseClicked with its store product id;
// the coordinator checks the account, the network and a running purchase, shows the Loading window and
// asks the store wrapper to buy. On a validated purchase it writes the purchase log line and the grant
// as one change of the save (on disk before the wrapper confirms the purchase to the store), marks the
// owning record, sends the notifications and shows the reward window. Purchases the store hands over
// without a click (left from an earlier run, a payment deferred) are granted the same way.
// One component on the holder object, for the app's whole life. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Behaviour.h"

class CRespInAppPurchase;

// Where a purchase started (reported by name to analytics).
enum class ShopOpenSource : int32_t {
  ESHOP_PAGE = 0, EREBORN = 1, EBLACK_SHOP = 2, EEQUIP_UPGRADE = 3, ETALENT = 4, EFIRST_SHOP = 5, EACTIVE = 6,
  EHERO_UPGRADE = 7, EHERO_BUY = 8, EDAILY_DEAL = 9, ESHOPOFFER = 10, EBATTLEPASS = 11, EGEMSFUND = 12,
  ESHARDSFUND = 13, ELIMIT_TIME_OFFER = 14, EEVENT = 15, ESHOPDAILY = 16, ERECURRING = 17, UNKNOWN = 18,
};
std::string ShopOpenSourceName(ShopOpenSource source);

class PurchaseManager : public engine::Behaviour {
 public:
  enum class PurchaseType : int32_t {
    Gem = 0, DailyDeal = 1, WeeklyDeal = 2, ShopOffer = 3, BattlePass = 4, GemsFund = 5, ShardsFund = 6,
    BuyHero = 7, LimitTimeOffer = 8, PersonalOffer = 9, Recurring = 10, Event = 11,
  };
  // The type's name, also the context text of its grant.
  static std::string TypeName(PurchaseType type);
  using Callback = std::function<void(bool success, const CRespInAppPurchase& reply)>;
  using StoreProduct = engine::StoreService::Product;

  static PurchaseManager* Instance() { return mInstance; }

  void OnPurchaseClicked(const std::string& productId, Callback callback);
  std::string GetProduct_localpricestring(const std::string& productId) const;
  // The n-th catalogue product's price text; "0.01$" outside the catalogue.
  std::string GetProduct_localpricestring(int32_t index) const;
  std::string GetNonPromotionPriceString(const std::string& productId, float multiplier) const;
  // The n-th catalogue product's id; "" outside the catalogue.
  std::string GetProductID(int32_t index) const;
  bool IsValid() const;
  void SetOpenSource(ShopOpenSource source) { opensource = source; }
  ShopOpenSource GetOpenSource() const { return opensource; }

  // The classification lists, tested in this order by Classify.
  static bool isDailyDeal(const std::string& productId);
  static bool isWeeklyDeal(const std::string& productId);
  static bool isShopOffer(const std::string& productId);
  static bool isHero(const std::string& productId);
  static bool isEventDeal(const std::string& productId);
  static bool isLimitTimeOffer(const std::string& productId);
  static bool isOneTimeLimitOffer(const std::string& productId);
  static bool isPersonalOffer(const std::string& productId);
  static bool isRecurring(const std::string& productId);
  static bool is_only_one_currency(const std::string& productId);
  // The first list that holds the id; none for an id in no list.
  static std::optional<PurchaseType> Classify(const std::string& productId);

  void IAPManager_OnBuyPurchaseSuccessed(const std::string& productId, const StoreProduct& product);
  void IAPManager_OnBuyPurchaseFailed(const StoreProduct& product, engine::StoreService::FailureReason reason);
  void IAPManager_OnVerifyServerFailed(const StoreProduct& product, const std::string& receipt, const std::string& error);
  void SetProgress(bool value);
  // Classifies and grants; false (nothing granted) for an id in no list or without a Shop row.
  bool Send(const std::string& productId);
  void Rewarding(const std::string& productId, PurchaseType type, bool saveRecord);
  // Adds the gem pack's gems at once; the amount added (0 for another id or a pack below 1 gem).
  static int64_t GrantGemPack(const std::string& productId);

  bool m_PurchaseInProgress = false;
  ShopOpenSource opensource = ShopOpenSource::ESHOP_PAGE;
  Callback m_PurchaseCallback;

  // The basket a personal offer's purchase grants, kept from the click (in the data folder) so that an
  // offer which expires before the store hands the purchase over still pays what was bought.
  static constexpr const char* BasketFile = "purchase_baskets.json";
  // A basket is kept for the product: its purchase was started and not yet granted.
  static bool HasKeptBasket(const std::string& productId);

  static void ResetForTest() { mInstance = nullptr; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  uint64_t mTokens[4] = {};
  bool mSubscribed = false;
  static inline PurchaseManager* mInstance = nullptr;
};
