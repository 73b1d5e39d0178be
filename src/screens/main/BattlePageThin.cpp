/*
 * Casts the number to QuestProp and forwards it; without a quest record the call does nothing.
 */
#include "src/screens/main/BattlePageThin.h"

#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"

void BattlePageThin::Quest_CheckQuest(int32_t prop, int32_t value) {
  if (QuestManager::QuestData* quest = LocalSave::Instance()->mQuest()) quest->CheckQuest(static_cast<QuestProp>(prop), value);
}

