// The two formulas shared across screens and the battle: the share of damage a defence value removes,
// and the gem price of an amount of gold. They read the tables and the save, so they sit with the save,
// below everything that asks them. Static.
#pragma once
#include <cstdint>

class Formula {
 public:
  // defence / ((defence + the room's standard defence) + 100).
  static float GetDefence(int64_t defence);
  // The gem price of gold along the three gold-shop tiers, rounded up; beyond the last tier its
  // segment is extended. 0 (with a report) when the tiers are not known.
  static int32_t GetNeedDiamond(int64_t gold);
};
