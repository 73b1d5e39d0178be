// Headers and row builders of the small design tables the model tests write, so that each test shows
// only the cells that matter to it.
#pragma once
#include <string>

#include "engine/culture/Culture.h"

namespace tables_test {

inline const std::string kDropHeader = "DropID|Notes|DropType|Prob|Rand1|Rand2|Rand3|Rand4|Rand5|Fixed";
inline const std::string kChapterHeader = "ID|Attributes|MapAttributes|StandardDefence|RoomIDs|RoomIDs1|Notes";
inline const std::string kChapterStatHeader =
    "ID|Notes|TiledID|GameType|GameArgs|StyleSequence|StageLevel|SpawnID|OpenCondition|ArgsOpen|GoldRate|EquipDropID|EquipProb|"
    "IntegralRate|ExpBase|ExpAdd|GoldTurn|DropAddCond|DropAddProb|AdProb|AdTurn|ScrollRate|ScrollRateBoss|SoulRate|SoulRateBoss|"
    "FragmentRate|FragmentRateBoss|FragmentLimit|EquipLimit|ArtifactRate|ArtifactRateBoss|ArtifactLimit";
inline const std::string kEquipHeader =
    "Install|primaryKey|Id|Name|PropType|Overlying|Position|Class|Type|EquipIcon|Quality|Attributes|AttributesUp|Skills|SkillsUp|"
    "AdditionSkills|UnlockCondition|InitialPower|AddPower|Powerratio|SuperID|BreakNeed|MaxLevel|UpgradeNeed|Score|SellPrice|"
    "CritSellProb|SellDiamond|CardCost|CoinCost";

inline std::string N(long long v) { return engine::Culture::ToString(static_cast<int64_t>(v)); }

// A Drop row.
inline std::string DropRow(int id, int type, const std::string& prob, const std::string& rand1, const std::string& rand2 = "",
                           const std::string& fixed = "") {
  return N(id) + "|note|" + N(type) + "|" + prob + "|" + rand1 + "|" + rand2 + "||||" + fixed;
}

// A ChapterStat row of chapter n: the cells read as they stand, with every list given or empty.
struct ChapterStatCells {
  std::string gameArgs, style = "01a", fragmentLimit = "1,1", equipLimit = "1,1", artifactLimit = "1,1";
  std::string scroll, scrollBoss;
  int gameType = 0, expBase = 0, expAdd = 0;
};
inline std::string ChapterStatRow(int chapter, const ChapterStatCells& c) {
  return N(100 + chapter) + "|chapter|1|" + N(c.gameType) + "|" + c.gameArgs + "|" + c.style + "||||0|1|0|0|1|" + N(c.expBase) + "|" +
         N(c.expAdd) + "|||0|0||" + c.scroll + "|" + c.scrollBoss + "|||||" + c.fragmentLimit + "|" + c.equipLimit + "|||" +
         c.artifactLimit;
}

// An EquipStat row: wearable unless overlying (then PropType is the material kind).
struct EquipCells {
  int id = 0, position = 0, quality = 1, overlying = 0, propType = 0, maxLevel = 10;
  std::string name = "piece", attributes, attributesUp, additions;
};
inline std::string EquipRow(const EquipCells& c);
// The row of a piece at a position, with the cells the test changes.
template <typename F>
std::string EquipRow(int id, int position, F&& edit) {
  EquipCells c;
  c.id = id;
  c.position = position;
  edit(c);
  return EquipRow(c);
}
inline std::string EquipRow(int id, int position) {
  return EquipRow(id, position, [](EquipCells&) {});
}
inline std::string EquipRow(const EquipCells& c) {
  return "1|key|" + N(c.id) + "|" + c.name + "|" + N(c.propType) + "|" + N(c.overlying) + "|" + N(c.position) + "|1|1|1|" + N(c.quality) +
         "|" + c.attributes + "|" + c.attributesUp + "|||" + c.additions + "|||||" + "|0|" + N(c.maxLevel) + "|30101|0|0||||";
}

}  // namespace tables_test
