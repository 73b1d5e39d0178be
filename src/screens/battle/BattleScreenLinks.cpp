#include "src/screens/battle/BattleScreenLinks.h"

BattleScreenLinks& BattleScreenLinks::Get() {
  static BattleScreenLinks links;
  return links;
}
