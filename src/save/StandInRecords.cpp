/*
 * Writes the season points it is handed to the log.
 */
#include "src/save/StandInRecords.h"

#include <string>

#include "engine/base/Log.h"

void RecurringEventData::AddScore(int32_t points) { engine::Log::Info("season points " + std::to_string(points)); }

