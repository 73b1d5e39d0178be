// The encounters' run of EncounterRunTest, played in a forked child: what it saw goes to a file.
#pragma once

#include <functional>
#include <string>

namespace encounters {

// Chapter 1 played by a careful player who walks into every encounter: the first shop, a mystery shop's
// purchase, what comes after room 5's boss; what it saw in `out`.
int EncounterRun(const std::string& data, const std::string& out, const std::function<std::string(const std::string&)>& files);

}  // namespace encounters
