#include "src/online/TitleData.h"

#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"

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
  BattlePassModel& model = LocalModelManager::Instance().BattlePassModel();
  if (auto it = documents.find(kBattlePassReward); it != documents.end() && !model.InitFromTitleData(it->second)) {
    SdkManager::Bugly_Report("TitleData", "\"BattlePassReward\" does not read: the battle pass keeps what it had");
    return;
  }
  if (auto it = documents.find(kBattlePassSeason); it != documents.end() && !model.InitSeasonFromTitleData(it->second)) {
    SdkManager::Bugly_Report("TitleData", "\"BattlePassSeason\" does not read: the battle pass keeps what it had");
    return;
  }
  if (BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass()) pass->InitData();
}
