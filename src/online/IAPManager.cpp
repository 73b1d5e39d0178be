/*
 * Turns a settings document into the store's catalogue and carries each delivered purchase through
 * checking, granting and confirming. OnKivConfig picks the document and ends in
 * InitializePurchasing, which hands the store a listener leading back to the On... methods and
 * ProcessPurchase. A purchase with a usable receipt is answered Pending and travels through
 * ReceiptCheck to OnValidated, then Rewarding, and only then is it confirmed. mStarted lets the
 * store be started once, mInitialized gates buying and processing, and the static mKeepUnconfirmed
 * lets a success handler hold back the confirmation.
 */
#include "src/online/IAPManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Ref.h"
#include "src/core/SdkManager.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/FirebaseManager.h"
#include "src/online/ReceiptCheck.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"

namespace {

// The classic locale keeps the decimal point whatever the program's locale is. Default stream
// formatting gives six significant digits and drops trailing zeros: 4.99f gives 4.99, 5.0 gives 5.
std::string Number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// Cents are what a price is made of: a product of price and multiplier is kept to whole cents.
double ToCents(double value) { return std::round(value * 100.0) / 100.0; }

// A file that cannot be read comes back as an empty text, which callers treat as no document.
std::string ContentText(const std::string& path) {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), path));
  return text ? *text : std::string();
}

void LogIap(const std::string& step, const std::string& source, const std::string& product, const std::string& result,
            const std::string& reason) {
  AnalyticsManager::LogEventIap(step, source, product, result, reason);
}

// Null while no shop table is loaded; the price texts then use 0.
const ConfigShopRecord* ShopRow(const std::string& productId) {
  ConfigShop* table = ConfigManager::Instance().configShop.get();
  return table != nullptr ? table->GetConfigByProductID(productId) : nullptr;
}

}  // namespace

// Subscribed from the start, so that the core's configuration event of the same frame is not missed.
void IAPManager::Awake() {
  mInstance = this;
  mConfigToken = KivCoreManager::OnDownloadKivConfigCompleted.Add(
      [this](const KivConfigData& config, bool success) { OnKivConfig(&config, success); });
  mSubscribed = true;
}

void IAPManager::Start() { mInstance = this; }

// The subscription holds a bare this, so it must be removed before the component goes. mInstance
// is cleared only while it still points here, so a newer wrapper keeps its place.
void IAPManager::OnDestroy() {
  if (mSubscribed) KivCoreManager::OnDownloadKivConfigCompleted.Remove(mConfigToken);
  mSubscribed = false;
  if (mInstance == this) mInstance = nullptr;
}

void IAPManager::Update() {
  engine::StoreService::Update();
  ReceiptCheck::Update();
}

// Chooses among four sources: offline, the settings already held; a new version or empty cache
// without an address, the shipped document; the same with an address, a download; otherwise the
// cached copy. With version 3 cached, a configuration naming 4 fetches, one naming 3 reads the
// cache. Without a configuration the cached version stands, so only an empty cache causes a fetch.
// The success flag plays no part.
void IAPManager::OnKivConfig(const KivConfigData* config, bool) {
  // An empty address in the configuration keeps the one set earlier.
  if (config != nullptr && !config->urlInAppPurchase.empty()) urlConfigInApp = config->urlInAppPurchase;
  if (textConfigDefault.empty()) textConfigDefault = ContentText(DefaultConfigPath);
  if (!isOnline) {
    InitializePurchasing();
    return;
  }
  const std::string cached = LocalPrefsEncrypt::GetString(NameFileIapConfig, "");
  const int32_t cachedVersion = LocalPrefsEncrypt::GetInt(KeyVersionIapConfig, 0);
  const int32_t version = config != nullptr ? config->versionIAP : cachedVersion;
  if ((version != cachedVersion || cached.empty()) && urlConfigInApp.empty()) {
    // Nowhere to fetch from: the shipped document serves, uncached.
    if (auto info = IAPSettingInfo::FromJson(textConfigDefault)) iapSettingInfo = std::move(*info);
    InitializePurchasing();
    return;
  }
  if (version != cachedVersion || cached.empty()) {
    // The download may finish after this component is destroyed, so the callback goes through a
    // Ref and checks it, rather than using this.
    const engine::Ref<IAPManager> self(this);
    StartCoroutine(WuxMobileUtils::AsyncGetDataFromUrl(
        urlConfigInApp, std::nullopt, [self, version](const std::string& downloaded) {
          if (!self) return;
          IAPManager* me = self.get();
          // Only a downloaded document is cached: after a failed fetch the shipped one serves this run
          // and the next start fetches again.
          const std::string& text = downloaded.empty() ? me->textConfigDefault : downloaded;
          if (!text.empty()) {
            if (auto info = IAPSettingInfo::FromJson(text)) me->iapSettingInfo = std::move(*info);
            if (!downloaded.empty()) {
              // Version and document are stored together: the next start compares this number to
              // decide whether the stored text still serves.
              LocalPrefsEncrypt::SetInt(KeyVersionIapConfig, version);
              LocalPrefsEncrypt::SetString(NameFileIapConfig, downloaded);
            }
          }
          me->InitializePurchasing();
        }));
    // The store is not started yet on this path; the download's callback does that, with or
    // without a result.
    return;
  }
  if (auto info = IAPSettingInfo::FromJson(cached)) iapSettingInfo = std::move(*info);
  InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  // A later configuration event may still replace iapSettingInfo, and with it the price texts, but
  // the store keeps the product list it was first started with.
  if (mStarted) return;
  mStarted = true;
  std::vector<std::pair<std::string, engine::StoreService::ProductType>> configured;
  for (const IAPProductInfo& p : GetAllProductInfo()) {
    // The cast below needs a value of 0 to 2. A product of type 3, say, is left out of the store's
    // list but stays in the catalogue, so lookups and price texts still find it.
    if (p.Type < 0 || p.Type > 2) continue;  // not a kind the store sells
    configured.emplace_back(p.Id, static_cast<engine::StoreService::ProductType>(p.Type));
  }
  std::string error;
  const auto settings = engine::StoreService::Settings::FromJson(ContentText(StoreSettingsPath), &error);
  // A settings error is only reported; the start goes on with the settings that came back.
  if (!error.empty()) SdkManager::Bugly_Report("IAPManager", "store settings: " + error);
  engine::StoreService::Listener l;
  const engine::Ref<IAPManager> self(this);
  l.onInitialized = [self] {
    if (self) self->OnInitialized();
  };
  l.onInitializeFailed = [self](engine::StoreService::InitializationFailureReason r) {
    if (self) self->OnInitializeFailed(r);
  };
  l.processPurchase = [self](const StoreProduct& p) {
    // With the wrapper gone nobody can grant, so the answer is Pending and the purchase stays
    // unconfirmed.
    return self ? self->ProcessPurchase(p) : ProcessResult::Pending;
  };
  l.onPurchaseFailed = [self](const StoreProduct& p, PurchaseFailureReason r) {
    if (self) self->OnPurchaseFailed(p, r);
  };
  l.onPurchaseDeferred = [self](const StoreProduct& p) {
    if (self) self->OnPurchaseDeferred(p);
  };
  engine::StoreService::Initialize(settings, configured, std::move(l));
}

void IAPManager::OnInitialized() {
  // Must be set before RestorePurchases, which checks it; ProcessPurchase also turns purchases
  // away until then.
  mInitialized = true;
  engine::Log::Info("IAPManager OnInitialized: PASS");
  RestorePurchases();
}

// mInitialized stays false, so BuyProductByID answers 1 and prices come from the catalogue or the
// shop table. mStarted stays set, so another configuration event does not start the store again.
void IAPManager::OnInitializeFailed(engine::StoreService::InitializationFailureReason reason) {
  engine::Log::Info("IAPManager OnInitializeFailed InitializationFailureReason:" +
                    std::to_string(static_cast<int32_t>(reason)));
}

// Only asks for the purchase: 3 means the request went to the store, and the outcome comes later
// through the static events. pproductId is set before the checks, so it also holds an id that was
// refused.
int32_t IAPManager::BuyProductByID(const std::string& productId) {
  pproductId = productId;
  // The toolkit's own purchase event names the backend player, never the device.
  if (FirebaseManager::IsAvalable) {
    AnalyticsManager::LogEvent("kiv_iap_manager", {{"NameEvent", std::string("BuyProductByID")},
                                                   {"id", productId},
                                                   {"country", std::string()},
                                                   {"playfabid", SaveLinks::Get().GetPlayFabId()}});
  }
  if (!IsInitialized()) {
    engine::Log::Info("BuyProductID FAIL. Not initialized.");
    return 1;
  }
  const StoreProduct* product = engine::StoreService::WithID(productId);
  if (product == nullptr || !product->availableToPurchase) {
    engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return 2;
  }
  engine::StoreService::InitiatePurchase(productId);
  return 3;
}

// A copy of the Android list, empty when the document had none.
std::vector<IAPProductInfo> IAPManager::GetAllProductInfo() const {
  return iapSettingInfo.AndroidProductInfos.value_or(std::vector<IAPProductInfo>{});
}

// The first entry with the id wins if the list holds duplicates. An empty id finds nothing, even
// if an entry has an empty Id.
std::optional<IAPProductInfo> IAPManager::GetProductInfoById(const std::string& productId) const {
  if (productId.empty() || !iapSettingInfo.AndroidProductInfos) return std::nullopt;
  for (const IAPProductInfo& p : *iapSettingInfo.AndroidProductInfos)
    if (p.Id == productId) return p;
  return std::nullopt;
}

// The index counts the whole Android list, including types not offered to the store. It is checked
// as a signed number, since a negative one cast to size_t would become huge.
std::optional<IAPProductInfo> IAPManager::GetProductInfoByIndex(int32_t index) const {
  if (!iapSettingInfo.AndroidProductInfos || index < 0 ||
      index >= static_cast<int32_t>(iapSettingInfo.AndroidProductInfos->size())) {
    return std::nullopt;
  }
  return (*iapSettingInfo.AndroidProductInfos)[static_cast<size_t>(index)];
}

// The catalogue is asked first: a product missing there takes its price from the shop table, even
// if the store knows it. At 4.99 the table gives "$4.99" and the catalogue "4.99$"; a product in
// neither gives "$0".
std::string IAPManager::GetProductPriceString(const std::string& productId) const {
  const auto info = GetProductInfoById(productId);
  if (!info) {
    const ConfigShopRecord* row = ShopRow(productId);
    return "$" + Number(row != nullptr ? row->Price : 0.0f);
  }
  const StoreProduct* product = engine::StoreService::WithID(productId);
  // The store's own text needs all three: a started store, a connection and a known product.
  // Otherwise the catalogue's price stands in.
  if (IsInitialized() && WuxMobileUtils::IsInternetAvailable() && product != nullptr) return product->localizedPriceString;
  return Number(info->Price) + "$";
}

// Follows the same choice of source as GetProductPriceString, then scales the price. A price of
// 4.99 with multiplier 2 gives "$9.98" from the table, "9.98$" from the catalogue, and from the
// store the currency symbol, a space and the scaled local price.
std::string IAPManager::GetNonPromotionPrice(const std::string& productId, float multiplier) const {
  const auto info = GetProductInfoById(productId);
  if (!info) {
    const ConfigShopRecord* row = ShopRow(productId);
    return "$" + Number(ToCents((row != nullptr ? row->Price : 0.0f) * static_cast<double>(multiplier)));
  }
  const StoreProduct* product = engine::StoreService::WithID(productId);
  if (IsInitialized() && WuxMobileUtils::IsInternetAvailable() && product != nullptr) {
    return GetCurrencySymbol(product->isoCurrencyCode) + " " + Number(ToCents(product->localizedPrice * multiplier));
  }
  return Number(ToCents(static_cast<double>(info->Price) * multiplier)) + "$";
}

void IAPManager::RestorePurchases() {
  engine::Log::Info("<color=blue>RestorePurchases Start</color>");
  if (!IsInitialized()) {
    engine::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // The store hands unfinished purchases over again by itself (ProcessPurchase).
}

std::string IAPManager::ConvertReceipt(std::string text) {
  // Backslashes go first: in an escaped receipt one stands between a closing brace and its quote,
  // and the test below looks only at direct neighbours.
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Unwraps objects stored as quoted text: {"a":"{\"b\":1}"} becomes {"a":{"b":1}}. Neighbours
    // are read from text, not out, so a dropped quote does not change the next decision.
    if (text[i] == '"' && ((i + 1 < text.size() && text[i + 1] == '{') || (i > 0 && text[i - 1] == '}'))) continue;
    out += text[i];
  }
  return out;
}

// Answers the store at once. Pending leaves the purchase open, Complete ends it, so Complete is
// given only where nothing is left to grant from this delivery. The checks run from cheap local
// ones to the backend's, and each early end goes through dropped so that waiting screens are
// released.
IAPManager::ProcessResult IAPManager::ProcessPurchase(const StoreProduct& product) {
  auto dropped = [&](const std::string& line, ProcessResult answer) {
    engine::Log::Info(line);
    OnPurchaseDropped.Invoke(product.id);
    return answer;
  };
  // Not started yet: the store keeps the purchase and hands it over at the next start.
  if (!IsInitialized()) return dropped("IAPManager not initialized", ProcessResult::Pending);
  if (!product.hasReceipt) return dropped("Attempted to process purchase with unknown product. Ignoring", ProcessResult::Complete);
  if (product.receipt.empty()) return dropped("Attempted to process purchase with no receipt: ignoring", ProcessResult::Complete);
  // Payment is still outstanding, so the purchase must stay open: Pending, not Complete.
  if (engine::StoreService::IsPurchasedProductDeferred(product)) return dropped("OnPurchaseDeferred " + product.id, ProcessResult::Pending);
  const auto receipt = GooglePurchase::FromJson(product.receipt);
  if (!receipt || receipt->payloadData.json.empty()) {
    LogIap("FINISH", "UNKNOWN", product.id, "EXCEPTION", "Invalid receipt");
    return dropped("Invalid receipt, not unlocking content. the receipt is not the store's", ProcessResult::Complete);
  }
  // A purchase whose transaction is already in the purchase log was granted before the app ended
  // ahead of the confirmation: it is confirmed now, not granted again.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    for (const std::string& line : save->mPurchase()->mList) {
      const size_t a = line.find(';');
      const size_t b = a == std::string::npos ? a : line.find(';', a + 1);
      // The transaction id is the second field between semicolons. In "x;T1;y" a is 1 and b is 4,
      // so two characters from position 2 give T1; in "x;T1" there is no b and the rest of the
      // line is taken. A line without a semicolon is passed over.
      if (a != std::string::npos && line.substr(a + 1, b == std::string::npos ? b : b - a - 1) == product.transactionID) {
        return dropped("IAPManager: " + product.transactionID + " was granted before; confirmed without a grant",
                       ProcessResult::Complete);
      }
    }
  }
  ReceiptCheck::Request request;
  request.currencyCode = product.isoCurrencyCode;
  // Rounded before the cast, which would cut 1998.9999 to 1998 instead of 1999 for a price of
  // 19.99. A negative price becomes 0, because converting a negative floating-point value to
  // unsigned is undefined.
  request.priceCents = static_cast<uint32_t>(std::max(0.0, std::round(product.localizedPrice * 100.0)));
  request.receiptJson = receipt->payloadData.json;
  request.signature = receipt->payloadData.signature;
  request.productId = product.id;
  const engine::Ref<IAPManager> self(this);
  // A copy for the callback, because receipt is local to this call and the answer may come after
  // it has returned.
  const std::string json = receipt->payloadData.json;
  SaveLinks::Get().ShowTip("netdoing_purchase");
  ReceiptCheck::ValidateGooglePlayPurchase(request, [self, product, json](const std::optional<std::string>& error) {
    if (self) self->OnValidated(product, json, error);
  });
  // Not a final answer: the purchase stays open until OnValidated confirms it or leaves it.
  return ProcessResult::Pending;
}

void IAPManager::OnValidated(const StoreProduct& product, const std::string& receiptJson,
                             const std::optional<std::string>& error) {
  // Tested before the general error branch, since a duplicate also arrives as an error text but
  // must end in a confirmation.
  if (error && *error == ReceiptCheck::Duplicate) {
    // The backend accepted this transaction for this account before: it was granted, and the app ended
    // ahead of the confirmation. Confirmed now, not granted again.
    engine::Log::Info("IAPManager: " + product.transactionID + " was validated before; confirmed without a grant");
    engine::StoreService::ConfirmPendingPurchase(product);
    OnPurchaseDropped.Invoke(product.id);
    return;
  }
  if (error) {
    engine::Log::Info("Confirm Server Error:" + *error);
    // Not confirmed: the store hands it over again at the next start and it is checked again.
    OnVerifyServerFailed.Invoke(product, ConvertReceipt(receiptJson), *error);
    return;
  }
  // Cleared first so that a mark left from elsewhere cannot hold back this purchase. The success
  // handlers run inside Rewarding and may set it through KeepUnconfirmed; the flag is static, so
  // it covers one purchase at a time.
  mKeepUnconfirmed = false;
  Rewarding(product);
  if (!mKeepUnconfirmed) engine::StoreService::ConfirmPendingPurchase(product);
  mKeepUnconfirmed = false;
}

void IAPManager::Rewarding(const StoreProduct& product) {
  if (const auto info = GetProductInfoById(product.id);
      info && info->Type == static_cast<int32_t>(InAppProductType::NonConsumable) &&
      info->nonConsumableType == static_cast<int32_t>(EIapNonConsumableType::RemoveAds)) {
    engine::Log::Info("AdsManager.RemoveAds true");
  }
  // The grant happens in this event's handlers, and they must finish before it returns: the check
  // below and the confirmation in OnValidated rely on it.
  OnBuyPurchaseSuccessed.Invoke(product.id, product);
  if (mKeepUnconfirmed) return;  // not granted: not counted
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->mQuest()->CheckQuest(QuestProp::PurchaseRMPack, 1);  // every validated store purchase counts once
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  OnBuyPurchaseFailed.Invoke(product, reason);
  engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.id +
                    "', PurchaseFailureReason: " + engine::StoreService::ReasonName(reason));
  // Confirmed only after the failure handlers have run, and without a grant. Other reasons leave
  // the store's state alone.
  if (reason == PurchaseFailureReason::DuplicateTransaction) engine::StoreService::ConfirmPendingPurchase(product);
}

// Shows a tip only; no event is raised here, and the purchase is neither granted nor confirmed.
void IAPManager::OnPurchaseDeferred(const StoreProduct& product) {
  engine::Log::Info("OnPurchaseDeferred " + product.id);
  SaveLinks::Get().ShowTip("Purchase Deferred");
}

// The events are static and outlive any component, so handlers from one test would otherwise still
// run in the next. A living component is not destroyed, and its configuration subscription stays.
void IAPManager::ResetForTest() {
  OnBuyPurchaseSuccessed.Clear();
  OnBuyPurchaseFailed.Clear();
  OnVerifyServerFailed.Clear();
  OnRestorePurchases.Clear();
  OnPurchaseDropped.Clear();
  mInstance = nullptr;
  ReceiptCheck::ResetForTest();
  engine::StoreService::ResetForTest();
}
