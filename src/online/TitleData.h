// The backend's title data, as far as the game has them before a backend serves them: the documents
// shipped under content/backend/title, one JSON file per key ("BattlePassReward.json"). They go to the
// table models in the backend's key order; then the saved battle pass takes its season and levels.
#pragma once
#include <map>
#include <string>

class TitleData {
 public:
  static constexpr const char* kFolder = "backend/title";

  // Reads the shipped documents and hands them on (HandleDocuments). A missing file is no document; a
  // file that is not a document of its key is reported and stops the handling there.
  static void LoadShipped();
  // "BattlePassReward", then "BattlePassSeason", into BattlePassModel, then the battle pass's InitData.
  // Stops at the first document that does not read (the models keep what they held).
  static void HandleDocuments(const std::map<std::string, std::string>& documents);
};
