#include "engine/platform/StoreService.h"

#include <deque>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

// A purchase the store holds until the game confirms it.
struct Held {
  std::string productId;
  std::string transactionId;
  std::string receipt;   // "" for a purchase handed over without one
  bool hasReceipt = true;
  bool deferred = false;  // payment not made yet
  bool delivered = false;  // handed over in this run
  int64_t dueUtcMs = 0;    // when it is (again) handed over; 0: at the next initialisation
};

struct StoreState {
  bool initialized = false;
  StoreService::Settings settings;
  StoreService::Listener listener;
  std::vector<StoreService::Product> products;
  std::deque<StoreService::Outcome> queue;
  std::vector<Held> held;
  int64_t nextTransaction = 1;
  bool loaded = false;
};

StoreState& S() {
  static StoreState state;
  return state;
}

std::string FilePath() { return Files::Join(Paths::DataDir(), StoreService::PurchasesFile); }

void Store() {
  // Keys in the order of their names, as the file has always been written.
  Json list = Json::array();
  for (const Held& h : S().held) {
    list.push_back({{"deferred", h.deferred}, {"dueUtcMs", h.dueUtcMs}, {"hasReceipt", h.hasReceipt},
                    {"productId", h.productId}, {"receipt", h.receipt}, {"transactionId", h.transactionId}});
  }
  Json doc = {{"nextTransaction", S().nextTransaction}, {"purchases", std::move(list)}};
  if (!Files::WriteAtomic(FilePath(), DumpJson(doc, 1))) Log::Error("StoreService: the purchase list could not be written");
}

void Load() {
  S().held.clear();
  S().loaded = true;
  auto text = Files::ReadAll(FilePath());
  if (!text) return;
  const Json doc = ParseJson(*text);
  if (!doc.is_object()) {
    Log::Warning("StoreService: " + FilePath() + " is not readable; no purchase is held");
    return;
  }
  if (auto it = doc.find("nextTransaction"); it != doc.end() && it->is_number_integer()) {
    S().nextTransaction = std::max<int64_t>(1, it->get<int64_t>());
  }
  auto list = doc.find("purchases");
  if (list == doc.end() || !list->is_array()) return;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    Held h;
    h.productId = e.value("productId", std::string());
    h.transactionId = e.value("transactionId", std::string());
    h.receipt = e.value("receipt", std::string());
    h.hasReceipt = e.value("hasReceipt", true);
    h.deferred = e.value("deferred", false);
    h.dueUtcMs = e.value("dueUtcMs", int64_t{0});
    if (h.productId.empty() || h.transactionId.empty()) continue;
    S().held.push_back(std::move(h));
  }
}

const StoreService::Listing* ListingOf(const std::string& id) {
  for (const auto& l : S().settings.products)
    if (l.id == id) return &l;
  return nullptr;
}

StoreService::Product* ProductOf(const std::string& id) {
  for (auto& p : S().products)
    if (p.id == id) return &p;
  return nullptr;
}

StoreService::Product Handed(const Held& h) {
  StoreService::Product p;
  if (const StoreService::Product* known = ProductOf(h.productId)) p = *known;
  p.id = h.productId;
  p.hasReceipt = h.hasReceipt;
  p.receipt = h.receipt;
  p.transactionID = h.transactionId;
  return p;
}

// Hands one held purchase to the listener; a "complete" answer closes it.
void Deliver(const std::string& transactionId) {
  auto find = [&]() -> Held* {
    for (Held& h : S().held)
      if (h.transactionId == transactionId) return &h;
    return nullptr;
  };
  Held* h = find();
  if (h == nullptr || !S().listener.processPurchase) return;
  h->delivered = true;
  const StoreService::Product product = Handed(*h);
  const StoreService::ProcessResult answer = S().listener.processPurchase(product);
  if (answer == StoreService::ProcessResult::Complete) {
    StoreService::ConfirmPendingPurchase(product);
  }
}

Json ReadSwitch() {
  auto text = Files::ReadAll(Files::Join(Paths::DataDir(), StoreService::SwitchFile));
  if (!text) return Json::object();
  Json doc = ParseJson(*text);
  if (!doc.is_object()) {
    Log::Warning(std::string("StoreService: ") + StoreService::SwitchFile + " is not readable; purchases succeed");
    return Json::object();
  }
  return doc;
}

StoreService::Outcome NextOutcome() {
  if (!S().queue.empty()) {
    StoreService::Outcome o = S().queue.front();
    S().queue.pop_front();
    return o;
  }
  const Json sw = ReadSwitch();
  StoreService::Outcome o;
  if (auto it = sw.find("outcome"); it != sw.end() && it->is_string()) {
    if (auto named = StoreService::OutcomeFromName(it->get<std::string>())) {
      o = *named;
    } else {
      Log::Warning("StoreService: unknown outcome \"" + it->get<std::string>() + "\" in the switch; the purchase succeeds");
    }
  }
  if (auto it = sw.find("seconds"); it != sw.end() && it->is_number()) o.seconds = std::max(0.0, it->get<double>());
  if (auto it = sw.find("atNextStart"); it != sw.end() && it->is_boolean()) o.atNextStart = it->get<bool>();
  return o;
}

std::string NewTransactionId() {
  const std::string id = "GPA." + std::to_string(WallClock::UtcNowMs()) + "-" + std::to_string(S().nextTransaction);
  S().nextTransaction++;
  return id;
}

}  // namespace

std::string StoreService::ReasonName(FailureReason reason) {
  switch (reason) {
    case FailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case FailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case FailureReason::ProductUnavailable: return "ProductUnavailable";
    case FailureReason::SignatureInvalid: return "SignatureInvalid";
    case FailureReason::UserCancelled: return "UserCancelled";
    case FailureReason::PaymentDeclined: return "PaymentDeclined";
    case FailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case FailureReason::Unknown: return "Unknown";
  }
  return std::to_string(static_cast<int32_t>(reason));
}

std::optional<StoreService::Outcome> StoreService::OutcomeFromName(const std::string& name) {
  static const std::map<std::string, Outcome::Kind> kinds = {
      {"success", Outcome::Kind::Success},           {"defer", Outcome::Kind::Defer},
      {"late", Outcome::Kind::Late},                 {"noreceipt", Outcome::Kind::NoReceipt},
      {"emptyreceipt", Outcome::Kind::EmptyReceipt}, {"badsignature", Outcome::Kind::WrongSignature},
      {"drop", Outcome::Kind::Drop}};
  if (auto it = kinds.find(name); it != kinds.end()) {
    Outcome o;
    o.kind = it->second;
    return o;
  }
  for (int32_t r = 0; r <= static_cast<int32_t>(FailureReason::Unknown); ++r) {
    if (ReasonName(static_cast<FailureReason>(r)) == name) {
      Outcome o;
      o.kind = Outcome::Kind::Fail;
      o.reason = static_cast<FailureReason>(r);
      return o;
    }
  }
  return std::nullopt;
}

StoreService::Settings StoreService::Settings::FromJson(const std::string& text, std::string* error) {
  Settings s;
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error += (error->empty() ? "" : "; ") + why;
  };
  const Json doc = ParseJson(text);
  if (!doc.is_object()) {
    fail("the store settings are not a JSON object");
    return s;
  }
  s.signingKey = doc.value("signing_key", std::string());
  s.packageName = doc.value("package_name", std::string());
  auto list = doc.find("products");
  if (list == doc.end() || !list->is_array()) {
    fail("the store settings list no products");
    return s;
  }
  for (const auto& e : *list) {
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("price") || !e["price"].is_number()) {
      fail("a store product without a text id and a number price is left out");
      continue;
    }
    Listing l;
    l.id = e["id"].get<std::string>();
    l.price = e["price"].get<double>();
    l.isoCurrencyCode = e.value("currency", std::string("USD"));
    l.priceText = e.value("price_text", std::string());
    s.products.push_back(std::move(l));
  }
  return s;
}

void StoreService::Initialize(const Settings& settings,
                              const std::vector<std::pair<std::string, ProductType>>& configured, Listener listener) {
  S().settings = settings;
  S().listener = std::move(listener);
  S().products.clear();
  for (const auto& [id, type] : configured) {
    const Listing* l = ListingOf(id);
    if (l == nullptr) continue;  // the store does not sell it
    Product p;
    p.id = id;
    p.type = type;
    p.availableToPurchase = true;
    p.localizedPrice = l->price;
    p.isoCurrencyCode = l->isoCurrencyCode;
    p.localizedPriceString = l->priceText;
    S().products.push_back(std::move(p));
  }
  if (!S().loaded) Load();
  const Json sw = ReadSwitch();
  if (sw.value("initialize", std::string("ok")) == "fail" || S().products.empty()) {
    S().initialized = false;
    const auto reason = S().products.empty() ? InitializationFailureReason::NoProductsAvailable
                                             : InitializationFailureReason::PurchasingUnavailable;
    if (S().listener.onInitializeFailed) S().listener.onInitializeFailed(reason);
    return;
  }
  S().initialized = true;
  if (S().listener.onInitialized) S().listener.onInitialized();
  // What an earlier run left unconfirmed comes again; payments deferred "until the next start" are made now.
  bool changed = false;
  for (Held& h : S().held) {
    if (h.dueUtcMs == 0 && h.deferred) {
      h.deferred = false;
      changed = true;
    }
  }
  if (changed) Store();
  Update();
  std::vector<std::string> now;
  for (const Held& h : S().held)
    if (!h.delivered && !h.deferred && h.dueUtcMs == 0) now.push_back(h.transactionId);
  for (const std::string& t : now) Deliver(t);
}

bool StoreService::IsInitialized() { return S().initialized; }

const StoreService::Product* StoreService::WithID(const std::string& id) { return ProductOf(id); }

std::vector<StoreService::Product> StoreService::All() { return S().products; }

void StoreService::InitiatePurchase(const std::string& id) {
  const Product* known = ProductOf(id);
  if (!S().initialized || known == nullptr) {
    Product p;
    p.id = id;
    if (S().listener.onPurchaseFailed) {
      S().listener.onPurchaseFailed(p, S().initialized ? FailureReason::ProductUnavailable
                                                       : FailureReason::PurchasingUnavailable);
    }
    return;
  }
  const Outcome o = NextOutcome();
  if (o.kind == Outcome::Kind::Fail) {
    if (S().listener.onPurchaseFailed) S().listener.onPurchaseFailed(*known, o.reason);
    return;
  }
  if (o.kind == Outcome::Kind::Drop) return;
  Held h;
  h.productId = id;
  h.transactionId = NewTransactionId();
  const int64_t now = WallClock::UtcNowMs();
  std::string key = S().settings.signingKey;
  if (o.kind == Outcome::Kind::WrongSignature) key += "-not-the-key";
  h.receipt = MakeReceipt(id, h.transactionId, S().settings.packageName, key, now);
  h.hasReceipt = o.kind != Outcome::Kind::NoReceipt;
  if (o.kind == Outcome::Kind::NoReceipt || o.kind == Outcome::Kind::EmptyReceipt) h.receipt.clear();
  const int64_t later = o.atNextStart ? 0 : now + static_cast<int64_t>(o.seconds * 1000.0);
  h.deferred = o.kind == Outcome::Kind::Defer;
  if (o.kind == Outcome::Kind::Defer || o.kind == Outcome::Kind::Late) h.dueUtcMs = later;
  // The store holds the purchase (the player has paid, or agreed to pay) before anything is handed over.
  S().held.push_back(h);
  Store();
  const Product handed = Handed(h);
  if (o.kind == Outcome::Kind::Defer) {
    if (S().listener.onPurchaseDeferred) S().listener.onPurchaseDeferred(handed);
    Deliver(h.transactionId);  // handed over while deferred: the game answers pending
    return;
  }
  if (o.kind == Outcome::Kind::Late) return;
  Deliver(h.transactionId);
}

void StoreService::ConfirmPendingPurchase(const Product& product) {
  auto& held = S().held;
  for (auto it = held.begin(); it != held.end(); ++it) {
    if (it->transactionId == product.transactionID) {
      held.erase(it);
      Store();
      return;
    }
  }
}

bool StoreService::IsPurchasedProductDeferred(const Product& product) {
  for (const Held& h : S().held)
    if (h.transactionId == product.transactionID) return h.deferred;
  return false;
}

void StoreService::Update() {
  if (!S().initialized) return;
  const int64_t now = WallClock::UtcNowMs();
  std::vector<std::string> due;
  bool changed = false;
  for (Held& h : S().held) {
    if (h.dueUtcMs == 0 || h.dueUtcMs > now) continue;
    h.dueUtcMs = 0;
    h.deferred = false;
    h.delivered = false;
    changed = true;
    due.push_back(h.transactionId);
  }
  if (changed) Store();
  for (const std::string& t : due) Deliver(t);
}

void StoreService::QueueOutcome(Outcome outcome) { S().queue.push_back(outcome); }

int32_t StoreService::UnconfirmedCount() {
  if (!S().loaded) Load();
  return static_cast<int32_t>(S().held.size());
}

std::string StoreService::MakeReceipt(const std::string& productId, const std::string& transactionId,
                                      const std::string& packageName, const std::string& key, int64_t purchaseTimeMs) {
  // Keys in the order of their names, as receipts have always been written (the signature is over this text).
  const Json record = {{"orderId", transactionId},  {"packageName", packageName},
                       {"productId", productId},    {"purchaseState", 0},
                       {"purchaseTime", purchaseTimeMs}, {"purchaseToken", Crypto::ToHex(Crypto::Md5(transactionId))}};
  const std::string json = DumpJson(record);
  const Json payload = {{"json", json}, {"signature", Crypto::Base64Encode(Crypto::HmacSha256(key, json))}};
  const Json receipt = {{"Payload", DumpJson(payload)}, {"Store", "GooglePlay"}, {"TransactionID", transactionId}};
  return DumpJson(receipt);
}

void StoreService::ResetForTest() { S() = StoreState{}; }

}  // namespace engine
