// The backend's title data: the keys go to their owners in a fixed order (the battle pass's rows and
// season, then the saved battle pass, the endless season, the lucky wheel, the recurring season's
// rewards, the recurring season, the timed event's window). Without a log-in the documents shipped under
// content/backend/title (one JSON file per key, "BattlePassReward.json") stand in for the backend's.
#pragma once
#include <map>
#include <string>

class TitleData {
 public:
  static constexpr const char* kFolder = "backend/title";

  // Reads the shipped documents of every key above and hands them on (HandleDocuments). A missing file
  // is no document; one that does not read is reported and skipped like a bad key from the backend. A date
  // given as a day offset ({"DaysFromToday": -7}, as the backend takes it) counts from the device's day
  // (midnight UTC); a bad offset is reported and its document skipped.
  static void LoadShipped();
  // Applies the keys present in the fixed order; a key that does not read is reported and skipped (its
  // owner keeps what it held), a key whose owner this build lacks is logged. No keys at all: "data empty".
  static void HandleDocuments(const std::map<std::string, std::string>& documents);
};
