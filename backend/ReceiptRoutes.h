// Store receipts are checked on the server: the function "ValidateReceipt" takes the store's purchase
// record with its signature, checks the signature with the store key of the operator settings, checks
// that the record is a purchase of the asked product and that the title sells it, and accepts each store
// transaction once across all accounts. The same account showing its receipt again (a purchase granted
// before the app ended ahead of its confirmation) hears kDuplicate; another account's copy is refused.
#pragma once
#include <cstdint>
#include <string>

namespace backend {

class BackendStore;
struct BackendConfig;

class ReceiptRoutes {
 public:
  // The refusals' messages ("error" of the answer).
  static constexpr const char* kInvalid = "InvalidReceipt";
  static constexpr const char* kDuplicate = "DuplicateTransaction";

  // Answers "ValidateReceipt" ({"receipt": text, "signature": text, "productId": text}) into resultJson:
  // {"valid": true, "transactionId"} or {"error"}. False for a function that is not the receipts'.
  static bool Function(BackendStore& store, const BackendConfig& config, const std::string& accountId,
                       const std::string& name, const std::string& parameterJson, int64_t now, std::string* resultJson);
};

}  // namespace backend
