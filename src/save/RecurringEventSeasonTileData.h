// The recurring season as the backend's title data "RecurringEventSeason" announces it.
#pragma once
#include <cstdint>
#include <string>

struct RecurringEventSeasonTileData {
  int32_t Season = 0;
  std::string StartDate;       // month/day/year, optional time, read as UTC
  std::string ExpirationDate;
};
