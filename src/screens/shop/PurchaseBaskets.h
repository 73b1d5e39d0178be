// The personal-offer baskets kept from the click to the store's hand-over ("purchase_baskets.json" in the
// data folder, product id to a list of [type, id, count]), and the order id of a store receipt. The JSON
// work of the purchase flow lives in PurchaseBaskets.cpp and PurchaseBasketsFile.cpp alone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"

class PurchaseBaskets {
 public:
  // Keeps the basket on display for the product, replacing one kept before.
  static void Keep(const std::string& productId, const std::vector<DropModel::DropData>& basket);
  static bool Has(const std::string& productId);
  // The kept basket, removed from the file; nothing when none was kept.
  static std::optional<std::vector<DropModel::DropData>> Take(const std::string& productId);
  // The receipt's "orderId"; empty when the receipt is no JSON object or has none.
  static std::string ReceiptOrderId(const std::string& receipt);
};
