/*
 * Writes each request of the encounter windows as one info log line and does nothing else, so
 * callers get no answer and no state changes.
 */
#include "src/screens/battle/encounters/EncountersThin.h"

#include "engine/base/Log.h"

namespace EncountersThin {

void SetPurchaseOpenSource(int32_t source) {
  engine::Log::Info("purchase opensource=" + std::to_string(source));
}

void LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1, int32_t equipment2,
                       int32_t equipment3, int64_t gold, int64_t diamond, const std::string& result,
                       const std::string& reason) {
  // The fields keep this fixed order, and numbers are logged as given, zeros and negatives
  // included; result and reason close the line.
  engine::Log::Info("analytics black_shop step=" + step + " shoptype=" + std::to_string(shoptype) +
                    " id=" + std::to_string(id) + " equipment1=" + std::to_string(equipment1) +
                    " equipment2=" + std::to_string(equipment2) + " equipment3=" + std::to_string(equipment3) +
                    " gold=" + std::to_string(gold) + " diamond=" + std::to_string(diamond) + " result=" + result +
                    " reason=" + reason);
}

}  // namespace EncountersThin
