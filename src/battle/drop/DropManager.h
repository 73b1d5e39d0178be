// The per-run drop service the persistent holder keeps for the app's life: what a dead monster adds to
// its drops beyond experience and hearts (equipment scrolls, hero souls, hero fragments, artifact
// fragments, event equipment and equipment pieces), the per-run limits and roll counters of those, and
// the equipment pity accumulator, which lives in the save so that bad luck carries over into later
// battles. Its per-run state is reloaded at every battle start. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "src/battle/entity/BattleDropData.h"
#include "src/tables/models/DropModel.h"

struct Soldier;

class DropManager {
 public:
  // The game mode's equipment drop factor.
  struct DropData {
    int32_t EquipProb = 0;
  };
  enum class RateKind { eScroll, eSoul, eFragment, eArtifact };

  // The scale of the equipment chance: an accumulator of percentnumber is a certain drop.
  static constexpr int32_t percentnumber = 10000000;
  // The design cap (a fraction) is scaled by this to the accumulator's units.
  static constexpr int64_t capscale = 100000000;

  virtual ~DropManager() = default;

  // Battle start: the saved accumulator, the mode's drop data and the three save flags. Counters and
  // limits stay: the run data sets them.
  void Reset();
  void Reset_Level() { Reset(); }
  // The five limits, and the five picked-up counts, of the battle-run data.
  void SetDropLimit();
  void SetDropCount();

  // Appends a death's rolls in their fixed order: scrolls, souls, fragments, equipment, event
  // equipment, artifacts.
  void GetRandomDrop(std::vector<BattleDropData>& list, const Soldier& data);
  // The gold pieces of the row's first gold-drop id, in the table's order.
  void GetRandomGoldHitted(std::vector<BattleDropData>& list, const Soldier& data);
  // The next scripted equipment list of the chapter, filtered by the material talent and allowances.
  std::vector<BattleDropData> GetEquipDropList();

  void GetRandomScroll(std::vector<BattleDropData>& list, const Soldier& data);
  void GetRandomHeroSoul(std::vector<BattleDropData>& list, const Soldier& data);
  void GetRandomHeroFragment(std::vector<BattleDropData>& list, const Soldier& data);
  void GetRandomArtifact(std::vector<BattleDropData>& list, const Soldier& data);
  void GetRandomEventEquip(std::vector<BattleDropData>& list, const Soldier& data);
  void GetRandomEquip(std::vector<BattleDropData>& list, const Soldier& data);

  // The accumulator's cap in its units (the Logic cap x capscale).
  static int64_t EquipCap();
  // The rate list of a kind for the monster (mode 1001 the chapter's, 5001 the daily mission's, else
  // empty), copied out of the model's reused buffer.
  static std::vector<int32_t> GetRateList(RateKind kind, const Soldier& data);

  int64_t level_dropequip = 0;
  std::optional<DropData> mDropData;
  bool equip_talent_enable = false;
  bool equipexp_talent_enable = false;
  bool equip_must_drop = false;
  std::vector<DropModel::DropData> equiplist;
  bool can_drop = true;
  int32_t equipCount = 0, equipLimit = 0;
  int32_t fragmentCount = 0, fragmentLimit = 0;
  int32_t artifactCount = 0, artifactLimit = 0;
  int32_t soulCount = 0, soulLimit = 0;
  int32_t scrollCount = 0, scrollLimit = 0;

 protected:
  // The rate list a roll uses (GetRateList).
  virtual std::vector<int32_t> RateList(RateKind kind, const Soldier& data) { return GetRateList(kind, data); }
  // The next list of the chapter's scripted equipment sequence (the save's; none without a save).
  virtual std::vector<DropModel::DropData> NextStageDrops();

 private:
  // Counts the amounts and trims the front of the list down to the allowance left; the count keeps the
  // full sum.
  static void CountAndTrim(std::vector<int32_t>& amounts, int32_t& count, int32_t limit);
  void RollStack(std::vector<BattleDropData>& list, const Soldier& data, RateKind kind, int32_t& count, int32_t limit);
  void SaveLevel() const;
};
