// The encounters' run's reads of the save files on disk.
#include <cstdint>
#include <map>

#include "tests/e2e/wholegame/EncounterRuns.h"
#include "tests/e2e/wholegame/SaveFiles.h"

namespace encounters {

using namespace wholegame;

int64_t SavedWallet(bool gems) { return IntAt(SaveFile("localsave.txt"), {"userInfo", gems ? "Diamond" : "Gold"}); }

std::map<int64_t, int64_t> SavedBag() { return BagCounts(SaveFile("localequip.txt")); }

}  // namespace encounters
