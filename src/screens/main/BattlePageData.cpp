/*
 * Passes the selected chapter to and from the battle record that BattleLinks hands out; no copy is
 * kept here.
 */
#include "src/screens/main/BattlePageData.h"

#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"

BattleModuleData& BattlePageData::Battle() { return *BattleLinks::Get().BattleData(); }
int32_t BattlePageData::SelectedChapter() { return Battle().Level_CurrentChapter(); }
void BattlePageData::SelectChapter(int32_t chapter) { Battle().Level_CurrentChapter(chapter); }
