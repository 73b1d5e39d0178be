// The two funding passes' outer class: it only names their saved records (GrowthFundingData.h), which
// the main save file holds. Included by LocalSave.h so the records can be named before they are defined.
#pragma once

class GrowthFundingManager {
 public:
  class GemFundingProperty;
  class GemFundingData;
  class ShardFundingProperty;
  class ShardFundingData;
};
