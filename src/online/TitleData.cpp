#include "src/online/TitleData.h"

#include <functional>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/SeasonModels.h"

namespace {

constexpr const char* kBattlePassReward = "BattlePassReward";
constexpr const char* kBattlePassSeason = "BattlePassSeason";

std::string DocumentPath(const std::string& key) {
  return engine::Files::Join(engine::Files::Join(engine::Paths::ContentDir(), TitleData::kFolder), key + ".json");
}

}  // namespace

void TitleData::LoadShipped() {
  std::map<std::string, std::string> documents;
  for (const char* key : {kBattlePassReward, kBattlePassSeason}) {
    const std::string path = DocumentPath(key);
    if (!engine::Files::Exists(path)) {
      engine::Log::Info(std::string("[TitleData] no document \"") + key + "\" (" + path + ")");
      continue;
    }
    std::optional<std::string> text = engine::Files::ReadAll(path);
    if (!text) {
      SdkManager::Bugly_Report("TitleData", "the document file " + path + " does not read");
      continue;
    }
    documents.emplace(key, std::move(*text));
  }
  HandleDocuments(documents);
}

void TitleData::HandleDocuments(const std::map<std::string, std::string>& documents) {
  if (documents.empty()) {
    engine::Log::Info("[TitleData] data empty");
    return;
  }
  LocalModelManager& models = LocalModelManager::Instance();
  // Each key is read on its own: one that does not read is reported and the later keys still apply.
  auto apply = [&](const char* key, const std::function<bool(const std::string&)>& owner) {
    auto it = documents.find(key);
    if (it == documents.end()) return;
    if (!owner) {
      engine::Log::Info(std::string("[TitleData] \"") + key + "\" has no owner in this build: not applied");
      return;
    }
    if (!owner(it->second))
      SdkManager::Bugly_Report("TitleData", std::string("\"") + key + "\" does not read: its owner keeps what it had");
  };
  BattlePassModel& pass = models.BattlePassModel();
  apply(kBattlePassReward, [&](const std::string& text) { return pass.InitFromTitleData(text); });
  apply(kBattlePassSeason, [&](const std::string& text) { return pass.InitSeasonFromTitleData(text); });
  if (BattlePassManager::BattlePassData* saved = LocalSave::Instance()->mBattlePass()) saved->InitData();
  apply("EndlessSeason", nullptr);
  // The wheel and the season rewards come before the recurring season, which builds itself from them.
  apply("LuckyWheelReward", [&](const std::string& text) { return models.LuckyWheelModel().InitFromTileData(text); });
  apply("RecurringEventReward",
        [&](const std::string& text) { return models.RecurringEventRewardModel().InitFromTileData(text); });
  apply("RecurringEventSeason", nullptr);
  apply("CollectEventSeason", nullptr);
}
