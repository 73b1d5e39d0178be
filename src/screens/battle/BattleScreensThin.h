// What the battle's flow windows ask of services not built yet, each at the real name it stands for:
// the remote switches, the
// cloud upload, the artifact unlock and the analytics events. Every call is one log line (analytics as
// "analytics <event> <name>=<value> ...") with the neutral answer; the subsystems that build the real
// services replace these calls and this file. Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/tables/models/DropModel.h"

class BattleScreensThin {
 public:
  // FirebaseManager.GetBoolConfig(name, fallback): the remote switches (none fetched: the fallback,
  // unless a test set one).
  static bool GetBoolConfig(const std::string& name, bool fallback);
  static inline std::map<std::string, bool> remoteSwitches;

  // AnalyticsManager events.
  static void LogLearnSkillGame(const std::string& mode, const std::string& type, int32_t skillId);
  static void LogEventAd(const std::string& source, const std::string& step, int32_t gold, int32_t gems,
                         const std::string& result, const std::string& reason);
  static void LogEventRevival(const std::string& result, int32_t chapter, int32_t layer, int64_t diamond);
  static void LogEventEquipment(const std::string& step, int32_t equipId, int32_t count, int32_t source);
  static void LogEventEndless(const std::string& step, int32_t stage);
  static void LogEventDefense(const std::string& step, int32_t stage);
  static void LogEventDualBoss(const std::string& step, int32_t stage, int32_t chapter);
  struct GameEnd {
    int32_t survive_times = 0, gold = 0, equipment = 0, chapter = 0, layer = 0, newbest = 0, exp = 0;
    int32_t levelupcount = 0, level = 0;
    std::string gear, gearlv, hero;
  };
  static void LogGameEnd(const GameEnd& e);
  // "tower_learn_skill" with the floor and the skill ids joined by ";".
  static void LogLearnSkillTower(const std::string& floor, const std::vector<int32_t>& skills);
  static void LogEventTower(const std::string& step, const std::string& result, int32_t floor);
  static void LogEventBoss(const std::string& step, float bossHP);

  static void ResetForTest();
};
