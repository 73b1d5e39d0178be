// The store wrapper: gets the purchase settings (the product catalogue) from the address the toolkit's
// configuration names or from its cached copy, starts the store with that catalogue, starts purchases,
// has every purchase the store hands over checked by the backend's receipt check, confirms it to the
// store and announces the outcome through its static events. It also answers the shop's price texts.
// One component on the holder object, for the app's whole life. Main thread only.
//
// A purchase is confirmed to the store only after the success handlers have returned: the coordinator
// writes the grant to disk inside them, so a purchase cut off before that comes back at the next start.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Behaviour.h"

struct KivConfigData;

enum class InAppProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class EIapNonConsumableType : int32_t { None = 0, RemoveAds = 1 };

struct IAPProductInfo {
  std::string Id;
  std::string Name;
  std::string Description;
  float Price = 0;
  int32_t Coin = 0;
  int32_t Type = 0;  // an InAppProductType; other values are not offered to the store
  int32_t nonConsumableType = 0;
};

struct IAPSettingInfo {
  bool enableAndroid = true;
  bool enableIos = true;
  std::optional<std::vector<IAPProductInfo>> AndroidProductInfos;
  std::optional<std::vector<IAPProductInfo>> IOSProductInfos;
  bool GetEnable() const { return enableAndroid; }
  // The settings document; other keys are ignored. None for a text that is not a JSON object (reported).
  static std::optional<IAPSettingInfo> FromJson(const std::string& text);
};

class IAPManager : public engine::Behaviour {
 public:
  using StoreProduct = engine::StoreService::Product;
  using PurchaseFailureReason = engine::StoreService::FailureReason;
  using ProcessResult = engine::StoreService::ProcessResult;

  static constexpr const char* KeyVersionIapConfig = "VersionIAPConfig";
  static constexpr const char* NameFileIapConfig = "IAPInfo.txt";
  // The shipped settings document and the store stand-in's own settings, below content/.
  static constexpr const char* DefaultConfigPath = "settings/iap_config.json";
  static constexpr const char* StoreSettingsPath = "settings/store.json";

  struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string purchaseToken;
  };
  struct PayloadData {
    std::string json;
    std::string signature;
    JsonData jsonData;
    static std::optional<PayloadData> FromJson(const std::string& text);
  };
  struct GooglePurchase {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    PayloadData payloadData;
    static std::optional<GooglePurchase> FromJson(const std::string& text);
  };

  // A validated purchase (product id, store product); the coordinator grants it.
  static inline engine::Event<const std::string&, const StoreProduct&> OnBuyPurchaseSuccessed;
  static inline engine::Event<const StoreProduct&, PurchaseFailureReason> OnBuyPurchaseFailed;
  // The backend refused the receipt or could not check it (store product, receipt text, error text).
  static inline engine::Event<const StoreProduct&, const std::string&, const std::string&> OnVerifyServerFailed;
  static inline engine::Event<bool> OnRestorePurchases;
  // A purchase the wrapper ended without any of the three outcomes (no receipt, a receipt that is not
  // the store's, deferred payment, a purchase granted before): whoever waits for an outcome stops waiting.
  static inline engine::Event<const std::string&> OnPurchaseDropped;

  // Called by a success handler that could not grant the purchase: it is not confirmed to the store,
  // which hands it over again at the next start.
  static void KeepUnconfirmed() { mKeepUnconfirmed = true; }

  // The live wrapper, none before its component started.
  static IAPManager* Instance() { return mInstance; }

  // 1: not initialised; 2: unknown or not purchasable; 3: the purchase started.
  int32_t BuyProductByID(const std::string& productId);
  bool IsInitialized() const { return mInitialized; }
  std::vector<IAPProductInfo> GetAllProductInfo() const;
  std::optional<IAPProductInfo> GetProductInfoById(const std::string& productId) const;
  std::optional<IAPProductInfo> GetProductInfoByIndex(int32_t index) const;
  std::string GetProductPriceStringById(const std::string& productId) const { return GetProductPriceString(productId); }
  std::string GetProductPriceString(const std::string& productId) const;
  std::string GetNonPromotionProductPriceById(const std::string& productId, float multiplier) const {
    return GetNonPromotionPrice(productId, multiplier);
  }
  std::string GetNonPromotionPrice(const std::string& productId, float multiplier) const;
  // The symbol of the currency (ISO code, any case); the code itself when no table row has it.
  static std::string GetCurrencySymbol(const std::string& isoCode);
  void RestorePurchases();
  // Removes every backslash, then each double quote directly before "{" or after "}".
  static std::string ConvertReceipt(std::string text);

  // The store's listener.
  void OnInitialized();
  void OnInitializeFailed(engine::StoreService::InitializationFailureReason reason);
  ProcessResult ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
  void OnPurchaseDeferred(const StoreProduct& product);
  // The backend's answer for a delivered purchase: none is success, else the error text.
  void OnValidated(const StoreProduct& product, const std::string& receiptJson, const std::optional<std::string>& error);
  // Finishes a validated purchase: the success event, then the pack-purchase quest.
  void Rewarding(const StoreProduct& product);

  // The settings event's work (the toolkit configuration arrived).
  void OnKivConfig(const KivConfigData* config, bool success);
  void InitializePurchasing();

  bool isOnline = true;
  std::string urlConfigInApp;
  std::string textConfigDefault;  // the fallback document; the shipped one when left empty
  IAPSettingInfo iapSettingInfo;
  std::string pproductId;

  static void ResetForTest();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool mInitialized = false;
  bool mStarted = false;  // the store was asked to start
  engine::Event<const KivConfigData&, bool>::Token mConfigToken{};
  bool mSubscribed = false;
  static inline IAPManager* mInstance = nullptr;
  static inline bool mKeepUnconfirmed = false;
};
