// The battle pass's outer class: it only names the saved record of "localbattlepass.txt" and its level
// entries (BattlePassData.h). Included by LocalSave.h so the record can be named before it is defined.
#pragma once

class BattlePassManager {
 public:
  class BattlePassData;
  class BattlePassProperty;
};
