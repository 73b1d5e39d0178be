/*
 * Turns one shop event into a single log line of name=value pairs, with the numbers in decimal and
 * the purchase text copied in unchanged.
 */
#include "src/screens/shop/ShopScreensThin.h"

#include "engine/base/Log.h"

void ShopScreensThin::LogEventShop(const std::string& purchase, int32_t gold, int32_t diamond, int32_t equipment,
                                   int32_t continue_count) {
  engine::Log::Info("analytics shop purchase=" + purchase + " gold=" + std::to_string(gold) + " diamond=" +
                    std::to_string(diamond) + " equipment=" + std::to_string(equipment) +
                    " continue_count=" + std::to_string(continue_count));
}
