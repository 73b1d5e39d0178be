// The backend's store-receipt check, in the form the store wrapper needs until the game's backend checks
// receipts itself: the receipt's signature is verified with the signing key of the store settings and
// its product must be the one bought. Tests queue other answers: a rejection with its text, a network
// loss, or an answer that comes seconds later. Answers arrive on the main thread (delayed ones from
// Update, which the store wrapper runs every frame).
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
  static void ResetForTest();
};
