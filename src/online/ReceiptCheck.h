// The backend's store-receipt check for the store wrapper: the backend function "ValidateReceipt" checks
// the receipt's signature and product and accepts each store transaction once across all accounts; a
// transaction this account showed before is answered Duplicate (granted already: confirmed, not granted
// again). No answer from the backend is NetworkError. Tests queue other answers (a verification by the
// store settings' key on this side, a rejection with its text, a network loss, an answer that comes
// seconds later), or check every receipt on this side. Answers arrive on the main thread (delayed ones
// from Update, which the store wrapper runs every frame).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class ReceiptCheck {
 public:
  // What the wrapper sends: the store product's currency, its price in cents, the receipt's purchase
  // record and its signature, and the bought product id.
  struct Request {
    std::string currencyCode;
    uint32_t priceCents = 0;
    std::string receiptJson;
    std::string signature;
    std::string productId;
  };
  // The error texts of the check.
  static constexpr const char* InvalidReceipt = "InvalidReceipt";
  static constexpr const char* NetworkError = "ConnectionError";
  static constexpr const char* Duplicate = "DuplicateTransaction";

  // done gets none for a valid receipt, else the error text.
  using Done = std::function<void(const std::optional<std::string>& error)>;
  static void ValidateGooglePlayPurchase(const Request& request, Done done);
  // Delivers the delayed answers that have come due.
  static void Update();

  struct Answer {
    enum class Kind { Verify, Reject, NetworkLoss };
    Kind kind = Kind::Verify;
    std::string error;     // the rejection's text
    double seconds = 0;    // the answer comes this much later (unscaled seconds)
  };
  static void QueueAnswer(Answer answer);
  // Checks a receipt with the key (the verification alone).
  static bool SignatureMatches(const std::string& receiptJson, const std::string& signature, const std::string& key);
  // Tests without a backend: every receipt with no queued answer is verified on this side.
  static void CheckLocallyForTest(bool local);
  static void ResetForTest();
};
