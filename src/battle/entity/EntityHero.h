#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"

// The player's hero, in the thin form the entity root needs until the hero is built: the "LevelUp:"
// strings it keeps for its later level-ups.
class EntityHero : public EntityBase {
 public:
  void ExcuteLevelUpAttributes(const std::string& name, int64_t value) { mLevelUpAttributes.emplace_back(name, value); }
  // The share of damage the hero's same-source reduction takes from a source by its object name.
  float GetSameDamageReduce(const std::string& name) const { return 0.0f; }
  std::vector<std::pair<std::string, int64_t>> mLevelUpAttributes;
};
