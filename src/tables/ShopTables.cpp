/*
 * Turns a chest's range cell into a count range: "2;5" for item 7 gives ItemID 7, minValue 2,
 * maxValue 5 and hasValue true.
 */
#include "src/tables/ShopTables.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"

ItemRange ConfigBattlePassChestRecord::SetAttribute(int32_t ID, const std::string& Range) const {
  ItemRange range;
  range.ItemID = ID;
  // A single number is a fixed count, not a range.
  if (engine::Culture::ParseInt32(Range)) return range;
  // The quotes go first, or they would stick to the outer numbers and spoil their parsing.
  const std::vector<std::string> parts = SplitText(TrimQuotes(Range), ';');
  // An empty cell ends here without a report; parts after the second are ignored.
  if (parts.size() < 2) return range;
  const std::optional<int32_t> low = engine::Culture::ParseInt32(parts[0]);
  const std::optional<int32_t> high = engine::Culture::ParseInt32(parts[1]);
  if (!low || !high) {
    SdkManager::Bugly_Report("ConfigBattlePassChest", "range [" + Range + "] of item " + engine::Culture::ToString(ID) +
                                                          " is not two whole numbers");
    return range;
  }
  range.minValue = *low;
  range.maxValue = *high;
  range.hasValue = true;
  return range;
}
