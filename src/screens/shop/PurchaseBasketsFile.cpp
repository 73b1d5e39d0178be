/*
 * Locates and parses the kept baskets' file, and reads the order id out of a store receipt.
 */
#include "src/screens/shop/PurchaseBasketsFile.h"

#include "engine/base/Files.h"
#include "src/screens/shop/PurchaseBaskets.h"
#include "src/screens/shop/PurchaseManager.h"

namespace purchasebaskets {

std::string BasketPath() { return engine::Files::Join(engine::Paths::DataDir(), PurchaseManager::BasketFile); }

engine::Json ReadBaskets() {
  auto text = engine::Files::ReadAll(BasketPath());
  if (!text) return engine::Json::object();
  // With exceptions switched off, broken text yields a discarded value, which is no object, so it
  // ends up as the empty object below.
  auto doc = engine::Json::parse(*text, nullptr, false);
  return doc.is_object() ? doc : engine::Json::object();
}

}  // namespace purchasebaskets

std::string PurchaseBaskets::ReceiptOrderId(const std::string& receipt) {
  auto doc = engine::Json::parse(receipt, nullptr, false);
  return doc.is_object() ? doc.value("orderId", std::string()) : std::string();
}
