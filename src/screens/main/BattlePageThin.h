// What the battle page and its windows ask of the quest record by number, in thin form until the
// callers name the quest action themselves. The member carries the real name it stands for.
#pragma once
#include <cstdint>
#include <string>

class BattlePageThin {
 public:
  // QuestManager.QuestData.CheckQuest(prop, value) for the energy window, which names the action by its
  // number: handed to the quest record.
  static void Quest_CheckQuest(int32_t prop, int32_t value);
};
