// Calls of the shop screens into services built later, at their real names.
#pragma once
#include <cstdint>
#include <string>

class ShopScreensThin {
 public:
  // AnalyticsManager.LogEventShop: logged as "analytics shop ...".
  static void LogEventShop(const std::string& purchase, int32_t gold, int32_t diamond, int32_t equipment,
                           int32_t continue_count);
};
