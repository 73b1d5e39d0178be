// The kept baskets' file read whole, for PurchaseBaskets.cpp. Parsing JSON is the heavy part to
// compile, so it lives in PurchaseBasketsFile.cpp (with the receipt's order id) apart from the edits.
#pragma once
#include <string>

#include "engine/json/Json.h"

namespace purchasebaskets {

std::string BasketPath();
// The file's object; an empty one when the file is missing or holds no JSON object.
engine::Json ReadBaskets();

}  // namespace purchasebaskets
