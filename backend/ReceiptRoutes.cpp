/*
 * Turns a signed purchase record into a one-time acceptance. CheckedTransaction reduces all checks
 * on the receipt to one text, the transaction id, with empty meaning refused; Function passes a
 * non-empty id to the store, whose answer decides between acceptance, duplicate and refusal.
 */
#include "backend/ReceiptRoutes.h"

#include <algorithm>

#include "backend/BackendConfig.h"
#include "backend/BackendStore.h"
#include "backend/Credentials.h"
#include "backend/JsonText.h"

namespace backend {
namespace {

using json = nlohmann::json;

// A purchase record is a few hundred bytes; anything far larger is no store's.
constexpr size_t kMaxReceiptBytes = 16 * 1024;
constexpr size_t kMaxTransactionIdBytes = 128;

// A missing member and one that is not a text both read as empty, so callers have one case to
// test.
std::string Member(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The accepted record's transaction id, or "" for a receipt the store did not sign for this product.
std::string CheckedTransaction(const BackendConfig& config, const json& parameter) {
  const std::string receipt = Member(parameter, "receipt");
  const std::string signature = Member(parameter, "signature");
  const std::string productId = Member(parameter, "productId");
  if (receipt.empty() || receipt.size() > kMaxReceiptBytes || productId.empty()) return {};
  // The signature is checked over the receipt text exactly as received, before it is parsed; text
  // written out again from JSON could differ in its bytes.
  if (!Credentials::StoreSignatureMatches(receipt, signature, config.storeSigningKey)) return {};
  const json record = ParseJsonOrDiscarded(receipt);
  if (!record.is_object() || Member(record, "productId") != productId) return {};
  const auto& sold = config.storeProducts;
  if (std::find(sold.begin(), sold.end(), productId) == sold.end()) return {};
  // purchaseState 0 is a paid purchase; a pending or cancelled one grants nothing.
  auto state = record.find("purchaseState");
  if (state == record.end() || !state->is_number_integer() || state->get<int64_t>() != 0) return {};
  // A record without an "orderId" gives an empty id, which Function treats as a refusal like the
  // others.
  const std::string transaction = Member(record, "orderId");
  if (transaction.size() > kMaxTransactionIdBytes) return {};
  return transaction;
}

}  // namespace

bool ReceiptRoutes::Function(BackendStore& store, const BackendConfig& config, const std::string& accountId,
                             const std::string& name, const std::string& parameterJson, int64_t now,
                             std::string* resultJson) {
  if (name != "ValidateReceipt") return false;
  const json parameter = ParseJsonOrDiscarded(parameterJson);
  json result = json::object();
  const std::string transaction = parameter.is_object() ? CheckedTransaction(config, parameter) : std::string();
  if (transaction.empty()) {
    result["error"] = kInvalid;
  } else {
    // The lookup and the recording are one store call, so nothing here tests for a repeat
    // beforehand.
    switch (store.RecordReceipt(accountId, transaction, Member(parameter, "productId"), now)) {
      case BackendStore::ReceiptResult::Recorded:
        result["valid"] = true;
        result["transactionId"] = transaction;
        break;
      case BackendStore::ReceiptResult::SameAccount: result["error"] = kDuplicate; break;
      case BackendStore::ReceiptResult::OtherAccount: result["error"] = kInvalid; break;
    }
  }
  *resultJson = DumpJson(result);
  return true;
}

}  // namespace backend
