// Saved records of later subsystems. Each has the stored shape its file needs; their subsystems bring the
// rules and move them.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"
// The records of quests, achievements, mail and daily missions are built; the names stay reachable here.
#include "src/save/AchievementData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/LocalMail.h"
#include "src/save/QuestData.h"

// The mystery-shop chance, read by the mystery-shop table model. It belongs inside that model
// (ShopMysticModel, a table model) and moves there once the model declares it.
class MysticShopData : public MainFileRecord {
 public:
  int32_t stage = 1;  // the chapter the chance belongs to
  int32_t rate = 0;   // placement chance in 1/10000

  template <class V>
  void Fields(V& v) {
    v("stage", stage);
    v("rate", rate);
    LocalSaveBase::Fields(v);
  }
};

// The recurring season and the four records of "localevent.txt".
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/RecurringEventData.h"
