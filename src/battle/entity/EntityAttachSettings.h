// What an entity may carry, as designers tune it: the cap of live part bodies per part-body id, the
// rings of effect objects turning around it, the chain thunder's reach and sound, and the idle copies
// the map-effect pool keeps per path. Read once from content/settings/entityattach.json; a missing or
// broken file is reported and reads as no caps, still rings and no idle copies.
#pragma once
#include <cstdint>
#include <map>
#include <string>

struct EntityAttachSettings {
  struct Ring {
    float rotate = 0.0f;    // degrees per frame
    float allangle = 0.0f;  // degrees the members are spread over
    float radius = 0.0f;    // ball rings: how far the two balls of a member stand apart (units)
  };
  std::map<int32_t, int32_t> partBodyCaps;  // part-body id to the most alive at once
  Ring attributeRing, swordRing, shieldRing;
  float thunderRange = 0.0f;  // units
  int32_t thunderSound = 0;
  int32_t mapEffectPerCount = 0;

  static const EntityAttachSettings& Get();
  // Read again from the content folder (tests that change it).
  static void Reload();
};
