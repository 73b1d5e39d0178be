// The phone store's purchasing service, as this desktop can give it: products configured by id and
// type, known to the store only when its settings list them (with a price, currency and price text);
// initialisation with a listener; purchase start; the process-purchase answer (complete or pending);
// confirmation of a pending purchase; the store's failure reasons; deferred payments. Purchases the
// store has handed over and that nobody confirmed yet are kept in the data folder ("store_purchases.json",
// written atomically) and handed over again after the next initialisation, as a phone store does.
//
// Receipts have the phone store's form: {"Store", "TransactionID", "Payload"} where the payload is the
// text of {"json", "signature"}, the json the purchase record and the signature the Base64 HMAC-SHA256 of
// that json under the settings' signing key, which the receipt check verifies.
//
// What a purchase does is decided by a queue of outcomes (tests), else by the switch file
// "store_standin.json" in the data folder ({"initialize": "ok" | "fail", "outcome": a name of
// OutcomeFromName, "seconds": N, "atNextStart": bool}), else it succeeds. Main thread only; Update, run
// each frame by the store's client, hands over what has come due.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StoreService {
 public:
  static constexpr const char* PurchasesFile = "store_purchases.json";
  static constexpr const char* SwitchFile = "store_standin.json";

  enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
  enum class FailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
  };
  static std::string ReasonName(FailureReason reason);
  enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
  enum class ProcessResult { Complete, Pending };

  // A product the store sells, as its settings list it.
  struct Listing {
    std::string id;
    double price = 0;             // in the currency below
    std::string isoCurrencyCode;  // "USD"
    std::string priceText;        // "$0.99"
  };
  struct Settings {
    std::vector<Listing> products;
    std::string signingKey;
    std::string packageName;
    // The settings document: {"products": [{"id", "price", "currency", "price_text"}], "signing_key",
    // "package_name"}. A broken document or entry is reported in error and left out.
    static Settings FromJson(const std::string& text, std::string* error = nullptr);
  };

  // What the store hands the game: the product with its metadata and, for a delivered purchase, the
  // receipt and transaction id.
  struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
  };

  struct Listener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason)> onInitializeFailed;
    std::function<ProcessResult(const Product&)> processPurchase;
    std::function<void(const Product&, FailureReason)> onPurchaseFailed;
    std::function<void(const Product&)> onPurchaseDeferred;  // the deferred-payment listener
  };

  struct Outcome {
    enum class Kind {
      Success,         // paid and handed over at once
      Fail,            // the store refuses with reason
      Defer,           // payment deferred: handed over seconds later or at the next start
      Late,            // paid, handed over only seconds later (or at the next start)
      NoReceipt,       // handed over without a receipt
      EmptyReceipt,    // handed over with an empty receipt text
      WrongSignature,  // handed over with a receipt whose signature does not match
      Drop,            // the store never answers
    };
    Kind kind = Kind::Success;
    FailureReason reason = FailureReason::Unknown;
    double seconds = 0;
    bool atNextStart = false;
  };
  // "success", "defer", "late", "noreceipt", "emptyreceipt", "badsignature", "drop" or a failure
  // reason's name; none for anything else.
  static std::optional<Outcome> OutcomeFromName(const std::string& name);

  // Starts the store with the products the game configures (id, type); those the settings do not list
  // are unknown to it. The listener hears OnInitialized (or the failure the switch asks for) at once,
  // then every purchase kept unconfirmed from an earlier run that is due.
  static void Initialize(const Settings& settings, const std::vector<std::pair<std::string, ProductType>>& configured,
                         Listener listener);
  static bool IsInitialized();
  // A known product, none for any other id.
  static const Product* WithID(const std::string& id);
  static std::vector<Product> All();
  // Runs the next outcome for the product. An unknown product fails with ProductUnavailable.
  static void InitiatePurchase(const std::string& id);
  // Closes a handed-over purchase (by its transaction id); nothing for one the store does not hold.
  static void ConfirmPendingPurchase(const Product& product);
  // Whether the purchase's payment is still deferred (the store extension's question).
  static bool IsPurchasedProductDeferred(const Product& product);
  // Hands over what has come due (deferred payments made, late deliveries).
  static void Update();

  // Tests: outcomes taken by the next purchases in order, before the switch file's.
  static void QueueOutcome(Outcome outcome);
  // The purchases handed over and not confirmed, with those still to come.
  static int32_t UnconfirmedCount();
  // The receipt a purchase of the product would carry, signed with key (for checks of the signature).
  static std::string MakeReceipt(const std::string& productId, const std::string& transactionId,
                                 const std::string& packageName, const std::string& key, int64_t purchaseTimeMs);
  // Not initialised, no queue, nothing read from disk.
  static void ResetForTest();
};

}  // namespace engine
