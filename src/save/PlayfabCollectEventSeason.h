// The timed event's season as the backend's title data "CollectEventSeason" gives it: the app version it
// belongs to and its two date texts (month/day/year, optional time, read as UTC).
#pragma once
#include <string>

#include "src/save/StandInClasses.h"

class LocalEventManager::PlayfabCollectEventSeason {
 public:
  std::string EventVersion;
  std::string StartDate;
  std::string ExpirationDate;
};
