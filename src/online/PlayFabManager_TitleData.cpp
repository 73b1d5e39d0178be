// The title data and the player's statistics, asked of the backend after the launch.
#include "src/online/PlayFabManager.h"

#include "engine/json/JsonText.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "src/online/PlayFabCalls.h"
#include "src/online/TitleData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"

using namespace playfab_calls;

// Starts two requests that do not wait for each other, so a failure of one leaves the other's
// result to apply.
void PlayFabManager::GetTileDataAfterLaunch() {
  // Without a log-in nothing is asked of the backend; the shipped documents give the battle pass its season.
  if (_playfabId.empty()) {
    // This path also ends in HandleDocuments, so shipped and fetched documents are applied in the
    // same key order.
    TitleData::LoadShipped();
    return;
  }
  RequestTitleData([](bool failed, const std::string& error, const std::map<std::string, std::string>& data) {
    if (failed) {
      engine::Log::Error("Got error getting titleData: " + error);
      // Leaving before HandleDocuments keeps whatever the owners already hold.
      return;
    }
    TitleData::HandleDocuments(data);
  });
  Post(
      "/statistics/read", engine::Json::object(),
      [](const std::string& result) {
        engine::Json answer = engine::ParseJson(result);
        if (!answer.is_object() || !answer.contains("statistics") || !answer["statistics"].is_array()) return;
        for (const auto& statistic : answer["statistics"]) {
          if (!statistic.is_object() || Text(statistic, "name") != "PersonalOfferTarget") continue;
          // Only a JSON integer passes: 3 is taken, while 3.5 or the text "3" is skipped and the
          // segment stays as it was.
          if (!statistic.contains("value") || !statistic["value"].is_number_integer()) continue;
          // The loop does not stop at a match, so with entries 2 and then 5 the segment ends as 5.
          LocalModelManager::Instance().PersonalOfferModel().SetUserPlayfabSegment(
              static_cast<int32_t>(statistic["value"].get<int64_t>()));
        }
      },
      [](const BackendClient::Error& error) {
        engine::Log::Error("Got error getting personal offer: " + std::to_string(error.code) + " " + error.message);
      });
}

void PlayFabManager::RequestTitleData(
    std::function<void(bool failed, const std::string& error, const std::map<std::string, std::string>& data)>
        callback) {
  Post(
      "/title-data/read", engine::Json::object(),
      [callback](const std::string& result) {
        engine::Json answer = engine::ParseJson(result);
        std::map<std::string, std::string> data;
        // An answer without a "data" object still counts as a success with an empty map, which
        // HandleDocuments logs and ignores.
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
          // Values that are not strings are dropped: {"A":"x","B":3} hands on A alone.
          for (const auto& [key, value] : answer["data"].items())
            if (value.is_string()) data[key] = value.get<std::string>();
        }
        if (callback) callback(false, "", data);
      },
      [callback](const BackendClient::Error& error) {
        if (callback) callback(true, std::to_string(error.code) + " " + error.message, {});
      });
}
