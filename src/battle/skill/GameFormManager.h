// The running battle's weighted encounter pools, one per kind of encounter (the angel's, the demon's and
// the magician's skill offers and the wheel's skill slot), filled from the design tables. A screen draws
// an id when it opens and removes it once the hero has taken it, so the offer does not come again in the
// same battle; Release at the battle's end builds the pools afresh. One per battle registry.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameFormManager {
 public:
  struct WeightData {
    int32_t EventID = 0;
    int32_t Weight = 0;
  };

  static constexpr const char* AngelSkill = "AngelSkill";
  static constexpr const char* DemonSkill = "DemonSkill";
  static constexpr const char* GameTurntable = "GameTurntable";
  static constexpr const char* MagicianSkill = "MagicianSkill";

  GameFormManager() { Init(); }

  // One id of the named pool by weight (it stays in the pool); 0 for an empty or unknown pool.
  int32_t GetRandomID(const std::string& name);
  // The first entry of that id; nothing when there is none.
  void RemoveID(const std::string& name, int32_t EventID);
  static int32_t GetSum(const std::vector<WeightData>& list);
  void InitData() {}
  // Empties the pools and builds them again from the tables.
  void Release();

  std::map<std::string, std::vector<WeightData>> weightList;

 private:
  void Init();
};
