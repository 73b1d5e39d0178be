// The run data the battle page and the chapter windows read: the selected chapter of the battle-run
// record and the highest unlocked one of the save.
#pragma once
#include <cstdint>

class BattleModuleData;

namespace BattlePageData {
BattleModuleData& Battle();
int32_t SelectedChapter();
void SelectChapter(int32_t chapter);
}  // namespace BattlePageData
