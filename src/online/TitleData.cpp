#include "src/online/TitleData.h"

#include <functional>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "engine/json/JsonText.h"
#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/RecurringEventData.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/SeasonModels.h"
#include "src/tables/models/TitleDataJson.h"

namespace {

constexpr const char* kBattlePassReward = "BattlePassReward";
constexpr const char* kBattlePassSeason = "BattlePassSeason";
constexpr const char* kLuckyWheelReward = "LuckyWheelReward";
constexpr const char* kRecurringEventReward = "RecurringEventReward";
constexpr const char* kRecurringEventSeason = "RecurringEventSeason";
constexpr const char* kCollectEventSeason = "CollectEventSeason";

// A season document: an object with its number (the timed event: its app version) and two date texts.
std::optional<engine::Json> SeasonObject(const char* key, const std::string& text) {
  std::optional<engine::Json> json = title_data::Parse(key, text);
  if (json && !json->is_object()) {
    SdkManager::Bugly_Report("TitleData", std::string("document \"") + key + "\" is not an object");
    return std::nullopt;
  }
  return json;
}

// A shipped date may be a day offset, {"DaysFromToday": N}: midnight (UTC) of the device's day moved by N
// days, the form the backend writes out from its own day. The furthest an offset may reach either way:
constexpr int64_t kMaxOffsetDays = 36500;
constexpr const char* kOffsetMember = "DaysFromToday";

// Writes the offsets below value out as date texts; false with the reason at the first bad one.
bool WriteOutOffsets(engine::Json& value, int64_t todayStart, int* replaced, std::string* error) {
  if (value.is_object()) {
    auto offset = value.find(kOffsetMember);
    if (offset != value.end()) {
      if (value.size() != 1) {
        *error = "an offset has other members beside it";
        return false;
      }
      if (!offset->is_number_integer() || offset->get<int64_t>() < -kMaxOffsetDays || offset->get<int64_t>() > kMaxOffsetDays) {
        *error = "the offset " + engine::DumpJson(*offset) + " is not a whole number of days within " + std::to_string(kMaxOffsetDays);
        return false;
      }
      value = engine::Culture::ToLongDate(todayStart + offset->get<int64_t>() * 86400);
      ++*replaced;
      return true;
    }
  }
  if (value.is_structured())
    for (auto& item : value)
      if (!WriteOutOffsets(item, todayStart, replaced, error)) return false;
  return true;
}

// The shipped document with its day offsets counted from today; nullopt (reported) for a bad offset. A
// document that is no JSON is handed on as it is: its owner reports it.
std::optional<std::string> WithTodaysDates(const char* key, const std::string& text) {
  engine::Json json = engine::ParseJson(text);
  if (json.is_discarded()) return text;
  const int64_t now = engine::WallClock::UtcNowSeconds();
  const int64_t todayStart = now - (now % 86400 + 86400) % 86400;
  int replaced = 0;
  std::string error;
  if (!WriteOutOffsets(json, todayStart, &replaced, &error)) {
    SdkManager::Bugly_Report("TitleData", std::string("document \"") + key + "\" has a bad day offset (" + error + "): skipped");
    return std::nullopt;
  }
  return replaced == 0 ? text : engine::DumpJson(json);
}

std::string DocumentPath(const std::string& key) {
  return engine::Files::Join(engine::Files::Join(engine::Paths::ContentDir(), TitleData::kFolder), key + ".json");
}

}  // namespace

void TitleData::LoadShipped() {
  std::map<std::string, std::string> documents;
  for (const char* key : {kBattlePassReward, kBattlePassSeason, kLuckyWheelReward, kRecurringEventReward, kRecurringEventSeason,
                          kCollectEventSeason}) {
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
    if (std::optional<std::string> dated = WithTodaysDates(key, *text)) documents.emplace(key, std::move(*dated));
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
  apply(kLuckyWheelReward, [&](const std::string& text) { return models.LuckyWheelModel().InitFromTileData(text); });
  apply(kRecurringEventReward,
        [&](const std::string& text) { return models.RecurringEventRewardModel().InitFromTileData(text); });
  LocalSave* save = LocalSave::Instance();
  apply(kRecurringEventSeason, [&](const std::string& text) {
    const std::optional<engine::Json> json = SeasonObject(kRecurringEventSeason, text);
    if (!json || save->mRecurringEventData() == nullptr) return false;
    save->mRecurringEventData()->InitNewSeason({title_data::Int(*json, "Season"), title_data::String(*json, "StartDate"),
                                                title_data::String(*json, "ExpirationDate")});
    return true;
  });
  apply(kCollectEventSeason, [&](const std::string& text) {
    const std::optional<engine::Json> json = SeasonObject(kCollectEventSeason, text);
    if (!json) return false;
    LocalEventManager::PlayfabCollectEventSeason season;
    season.EventVersion = title_data::String(*json, "EventVersion");
    season.StartDate = title_data::String(*json, "StartDate");
    season.ExpirationDate = title_data::String(*json, "ExpirationDate");
    save->mLocalEventInfo()->CheckEventVersion(season);
    return true;
  });
}
