// The runs of KillTest, each played in a forked child that the test kills or waits for: what a run saw
// goes to its file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kill_runs {

using Files = std::function<std::string(const std::string&)>;

// The chapter played until the game-over screen has opened: then what a kill would leave in `mark`, and
// the game goes on in real time until the test kills it. Its end is 3: the screen was not reached.
int GameOverRun(const std::string& data, const std::string& mark, const Files& files);

// A first session's guided battle up to the set-up of its guided room `room` (from 1): then `mark`, and the
// game goes on in real time until the test kills it. Its end is 3: the moment was not reached.
int GuidedRoomRun(const std::string& data, const std::string& mark, int32_t room, const Files& files);

// A restart on a killed game's folder: the home screen, whether the last run is offered again, and the
// save as the player then finds it (written to `out`).
int Restart(const std::string& data, const std::string& out);

}  // namespace kill_runs
