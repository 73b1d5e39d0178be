// The other modes' runs of ModeRunTest, each played in a forked child: what a run saw goes to a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace modes {

using Files = std::function<std::string(const std::string&)>;

// A tower floor started from the tower window, its skill pick answered; what it saw in `out`.
int TowerRun(const std::string& data, const std::string& out, const Files& files);

// The boss event `bossEvent` started as the daily-mission card starts it and played to its result, where
// it stays (in real time) until it is killed; what it saw at the result in `mark`. Its end is 3: the run
// ended before the result.
int BossEventRun(const std::string& data, const std::string& mark, int32_t bossEvent, const Files& files);

// The start after a killed boss event, to the home screen; what it saw in `out`.
int RestartRun(const std::string& data, const std::string& out);

}  // namespace modes
