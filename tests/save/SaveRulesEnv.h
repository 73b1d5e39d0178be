// The save's rules over small design tables of their own (tests/fixtures/save/tables: three chapters of
// 10, 15 and 5 stages with their chests, a few heroes, pieces, cards, drops, draw rows, shop rows,
// personal offers, funding-pass steps, quests and point chests, the login calendar, daily modes and
// endless steps, and the battle pass's title documents) and the shipped Logic
// table; a settable server clock; the notifications, windows and push rewards the rules send; and a
// scripted random source. The save is started fresh for each test.
#pragma once
#include <array>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "src/core/GameLogic.h"
#include "src/save/NetResponse.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/ShopTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/TowerModels.h"
#include "tests/save/SaveFixtureTables.h"
#include "tests/save/SaveTestEnv.h"

namespace save_test {

// A reward as (type, id, count), for comparing lists.
struct Triple {
  int32_t type, id, count;
  bool operator==(const Triple&) const = default;
};

inline std::vector<Triple> Triples(const std::vector<DropModel::DropData>& list) {
  std::vector<Triple> result;
  for (const DropModel::DropData& d : list) result.push_back({static_cast<int32_t>(d.type), d.id, d.count});
  return result;
}

inline std::ostream& operator<<(std::ostream& out, const Triple& t) {
  return out << "(" << t.type << "," << t.id << "," << t.count << ")";
}

constexpr int64_t kNow = 1719878400;  // 2024-07-02 00:00:00 UTC

class SaveRulesEnv : public SaveTestEnv {
 protected:
  // Built once in SaveRulesEnv.cpp: the links' handlers are much code.
  void SetUp() override;
  void TearDown() override;

  // A fresh save through its start-up load.
  LocalSave& Start() {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    notifications.clear();
    return *save;
  }
  // The next start in the same data folder, after the writer has written what was waiting.
  LocalSave& Restarted() {
    DrainWriter();
    Restart();
    return Start();
  }
  // The saved files as the next start reads them, after the writer has written what was waiting.
  std::unique_ptr<LocalSave::SaveData> MainFileAfterWriter();
  template <class T>
  std::unique_ptr<T> FileAfterWriter(const std::string& name) {
    DrainWriter();
    return FileUtils::GetXml<T>(name);
  }
  bool Sent(const std::string& name) const {
    return std::find(notifications.begin(), notifications.end(), name) != notifications.end();
  }
  // The scripted draws: each queued value is the answer of the next random draw (min when none is queued).
  int32_t NextDraw(int32_t min, int32_t max) {
    if (draws.empty()) return min;
    const int32_t value = draws.front();
    draws.pop_front();
    return std::clamp(value, min, max - 1);
  }

  struct PushShown {
    std::string title;
    std::vector<DropModel::DropData> rewards;
  };

  TestClock now{kNow};
  std::deque<int32_t> draws;
  std::vector<std::string> notifications;
  std::vector<int32_t> windows;
  std::vector<PushShown> pushShown;
};

}  // namespace save_test
