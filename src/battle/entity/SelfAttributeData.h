#pragma once
#include <cstdint>
#include <string>

#include "src/battle/entity/EntityData.h"

// The hero's attribute set built from hero stats and equipment, in the thin form the entities need
// until the hero's attributes are built: the pre-battle set the hero's numbers copy, and no run
// multipliers.
class SelfAttributeData {
 public:
  void Init() { initialised = true; }
  // A run multiplier by name; none is known yet.
  bool Excute(const std::string& name, int64_t value) { return false; }
  bool initialised = false;
  EntityAttributeBase attribute;
  float InGameExp = 0.0f;  // the run's experience bonus (0.1 = +10 %)
};
