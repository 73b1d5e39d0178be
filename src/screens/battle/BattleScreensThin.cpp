#include "src/screens/battle/BattleScreensThin.h"

#include "engine/base/Log.h"
#include "src/online/FirebaseManager.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/BattlePageThin.h"

namespace {
void Analytics(const std::string& line) { engine::Log::Info("analytics " + line); }
std::string S(int64_t v) { return std::to_string(v); }
}  // namespace

bool BattleScreensThin::GetBoolConfig(const std::string& name, bool fallback) {
  auto it = remoteSwitches.find(name);
  return it == remoteSwitches.end() ? FirebaseManager::GetBoolConfigOf(name, fallback) : it->second;
}

void BattleScreensThin::LogLearnSkillGame(const std::string& mode, const std::string& type, int32_t skillId) {
  Analytics("game_learn_skill mode=" + mode + " type=" + type + " id=" + S(skillId));
}

void BattleScreensThin::LogEventAd(const std::string& source, const std::string& step, int32_t gold, int32_t gems,
                                   const std::string& result, const std::string& reason) {
  Analytics("ad ADSource=" + source + " step=" + step + " gold=" + S(gold) + " gems=" + S(gems) + " result=" + result +
            " reason=" + reason);
}

void BattleScreensThin::LogEventRevival(const std::string& result, int32_t chapter, int32_t layer, int64_t diamond) {
  Analytics("revival result=" + result + " chapter=" + S(chapter) + " layer=" + S(layer) + " diamond=" + S(diamond));
}

void BattleScreensThin::LogEventEquipment(const std::string& step, int32_t equipId, int32_t count, int32_t source) {
  Analytics("equipment step=" + step + " id=" + S(equipId) + " count=" + S(count) + " source=" + S(source));
}

void BattleScreensThin::LogEventEndless(const std::string& step, int32_t stage) {
  Analytics("endless step=" + step + " stage=" + S(stage));
}

void BattleScreensThin::LogEventDefense(const std::string& step, int32_t stage) {
  Analytics("defense step=" + step + " stage=" + S(stage));
}

void BattleScreensThin::LogEventDualBoss(const std::string& step, int32_t stage, int32_t chapter) {
  Analytics("dualboss step=" + step + " stage=" + S(stage) + " chapter=" + S(chapter));
}

void BattleScreensThin::LogGameEnd(const GameEnd& e) {
  Analytics("game_end survive_times=" + S(e.survive_times) + " BattleSource=eWorld BattleEndType=EMAIN_GAMEOVER gold=" +
            S(e.gold) + " equipment=" + S(e.equipment) + " chapter=" + S(e.chapter) + " layer=" + S(e.layer) +
            " newbest=" + S(e.newbest) + " exp=" + S(e.exp) + " levelupcount=" + S(e.levelupcount) +
            " level=" + S(e.level) + " gear=" + e.gear + " gearlv=" + e.gearlv + " hero=" + e.hero);
}

void BattleScreensThin::LogLearnSkillTower(const std::string& floor, const std::vector<int32_t>& skills) {
  std::string joined;
  for (int32_t id : skills) joined += (joined.empty() ? "" : ";") + S(id);
  Analytics("tower_learn_skill floor=" + floor + " skill=" + joined);
}

void BattleScreensThin::LogEventTower(const std::string& step, const std::string& result, int32_t floor) {
  Analytics("tower step=" + step + " result=" + result + " floor=" + S(floor));
}

void BattleScreensThin::LogEventBoss(const std::string& step, float bossHP) {
  Analytics("eventboss step=" + step + " hp=" + std::to_string(bossHP));
}

void BattleScreensThin::ResetForTest() {
  remoteSwitches.clear();
}
