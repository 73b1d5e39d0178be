// One artifact the player can own: whether it is unlocked, its tier (0 to 5) and whether the player has
// seen it, with what its Artifact row makes of that: texts, the next tier's cost, the two stats scaled by
// the tier and the tier's skill. The equipment bag (LocalSave::EquipData::Artifacts) holds one per row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/MapGoods.h"

struct Artifact;
class SelfAttributeData;

class ArtifactOne {
 public:
  static constexpr int32_t kTopTier = 5;

  int32_t ID = 0;
  bool IsUnlock = false;
  int32_t CurrentTier = 0;  // a saved tier outside 0 to 5 reads as the nearest of them
  bool IsNew = false;

  // The Artifact row of ID (cached); nullptr when the table lacks it.
  const Artifact* ArtifactData() const;
  // CurrentTier held to 0..5.
  int32_t Tier() const;

  std::string Name() const;
  std::string Desc() const;
  std::string UnlockInfo() const;
  std::string Stat_1_Type() const;
  std::string Stat_2_Type() const;
  std::string Tier_1_Info() const;
  std::string Tier_3_Info() const;
  std::string Tier_5_Info() const;
  // Tier 5's text for 5, tier 3's for 3, tier 1's for any other tier.
  std::string GetTierEffectInfo(int32_t tier) const;

  int32_t FragmentID() const;
  bool IsMax() const { return Tier() > 4; }
  // The row's stats parsed afresh on every call, so scaling one never changes what is shown later.
  MapGoods::GoodData BaseStat_1() const;
  MapGoods::GoodData BaseStat_2() const;
  // 1 + tier x StatAdd / 100.
  float StatFactor() const;
  // The scaled value as shown: "14%" for a percentage, "140" otherwise.
  std::string Stat_1_Value() const;
  std::string Stat_2_Value() const;
  // "{name}: {value}".
  std::string Stat_1_Info() const;
  std::string Stat_2_Info() const;
  // The next tier's fragments and gold (9999 and 9999999 when the cost table has no such row).
  int32_t FragmentUpNext() const;
  int32_t GoldUpNext() const;
  // The fragments in the bag; 0 without a save or a stack.
  int32_t HaveMatCount() const;
  // Both stats with their values scaled by the tier and cut toward zero, as the battle applies them.
  std::vector<MapGoods::GoodData> WearStats() const;
  // Applies WearStats to a hero attribute set (through the battle's attribute rules).
  void ArtifactWear(SelfAttributeData& data) const;
  // The skill of the current tier; 0 at tier 0.
  int32_t GetSkill() const;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsUnlock", IsUnlock);
    v("CurrentTier", CurrentTier);
    v("IsNew", IsNew);
  }

 private:
  std::string Text(const char* format) const;
  std::string StatValue(const MapGoods::GoodData& stat) const;

  mutable const Artifact* _artifactData = nullptr;
};
