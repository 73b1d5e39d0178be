// The tutorial's runs, each played in a forked child of GuidedRunTest: what a run saw goes to a file (or,
// for the equipment guide, to the child's own checks), so that the runs compile apart from the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GuideManager;

namespace tutorial {

using Files = std::function<std::string(const std::string&)>;

// The running game's guide (none outside a game).
GuideManager* Guide();

// The integer of the first member named `key` anywhere in a save file, as the game reads the file; -1
// when it is missing or not an integer.
int64_t SavedInt(const std::string& file, const std::string& key);

// The guided run of a new player, in a child; what it saw in `out`.
int GuidedRun(const std::string& data, const std::string& out, const Files& files);

// The next start in the same folder, to the first fight; what it saw in `out`.
int NextStartRun(const std::string& data, const std::string& out, const Files& files);

// A second piece given on the home screen, the equipment guide followed through; checked in the child.
void EquipmentGuideRun(const std::string& data, const Files& files);

}  // namespace tutorial
