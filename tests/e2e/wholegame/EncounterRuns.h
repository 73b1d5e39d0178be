// The encounters' run of EncounterRunTest, played in a forked child: what it saw goes to a file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace encounters {

// Chapter 1 played by a careful player who walks into every encounter: the first shop, a mystery shop's
// purchase, what comes after room 5's boss; what it saw in `out`.
int EncounterRun(const std::string& data, const std::string& out, const std::function<std::string(const std::string&)>& files);

// The save files as the run reads them on disk (the JSON library kept to EncounterSave.cpp): the wallet's
// gems or gold, and the bag's counts by equipment id.
int64_t SavedWallet(bool gems);
std::map<int64_t, int64_t> SavedBag();

}  // namespace encounters
