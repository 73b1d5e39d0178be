// The arguments of the priced confirmation pop-up: texts, the price and its kind, and the answer callback
// (true for confirm, false for close), which runs before the window closes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/tables/models/ShopModels.h"  // PriceType, shared with the shop rows
#include "src/ui/Proxy.h"

class ConfirmPopupProxy : public Proxy {
 public:
  struct Transfer {
    std::string Title;
    std::string Summary;
    PriceType priceType = PriceType::Gold;
    int32_t price = 0;
    std::function<void(bool)> callback;
  };
  static constexpr const char* NAME = "ConfirmPopup";
  explicit ConfirmPopupProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
