// What the encounter windows ask of services not built yet, each at the real name it stands for: the
// purchase coordinator's open source and the analytics events the windows send. Every call is one log
// line with the neutral answer. Main thread only. The equipment information window the mystery shop
// opens is the hero screens' own; its proxy comes with this header.
#pragma once
#include <cstdint>
#include <string>

#include "src/screens/hero/EquipInfoModuleProxy.h"

namespace EncountersThin {
// PurchaseManager.Instance.opensource (ShopOpenSource): logged.
void SetPurchaseOpenSource(int32_t source);
// AnalyticsManager.LogEventMysteries: logged as "analytics black_shop ...".
void LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1, int32_t equipment2,
                       int32_t equipment3, int64_t gold, int64_t diamond, const std::string& result,
                       const std::string& reason);
}  // namespace EncountersThin
