// The runs' views of the save: the files on disk and the records as the player sees them.
#include <chrono>
#include <thread>

#include "engine/json/JsonText.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Stage.h"
#include "tests/e2e/wholegame/SaveFiles.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace wholegame {

// Text that does not parse comes back as a null value, which IntAt reads as -1 and BagCounts as an
// empty bag.
engine::Json SaveFile(const std::string& name) {
  engine::Json j = engine::ParseJson(FileUtils::GetXmlFileString(name));
  return j.is_discarded() ? engine::Json() : j;
}

// Walks the keys down from the root. A missing key, a step through something that is no object, or
// an end that is neither number nor boolean gives -1, so a recorded -1 can mean "not there";
// booleans give 1 or 0.
int64_t IntAt(const engine::Json& j, std::initializer_list<const char*> path) {
  const engine::Json* at = &j;
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return -1;
    at = &(*at)[key];
  }
  if (at->is_boolean()) return at->get<bool>() ? 1 : 0;
  return at->is_number() ? at->get<int64_t>() : -1;
}

// Entries with the same EquipID are added up, and one without a numeric Count is a single item: id
// 5 with Count 3 and another id 5 without a Count give 4. Entries without a numeric EquipID are
// left out.
std::map<int64_t, int64_t> BagCounts(const engine::Json& bag) {
  std::map<int64_t, int64_t> counts;
  if (!bag.is_object() || !bag.contains("list") || !bag["list"].is_structured()) return counts;
  for (const engine::Json& e : bag["list"]) {
    if (!e.is_object() || !e.contains("EquipID") || !e["EquipID"].is_number()) continue;
    counts[e["EquipID"].get<int64_t>()] += e.contains("Count") && e["Count"].is_number() ? e["Count"].get<int64_t>() : 1;
  }
  return counts;
}

int64_t BagTotal(const engine::Json& bag) {
  int64_t n = 0;
  for (const auto& [id, count] : BagCounts(bag)) n += count;
  return n;
}

// Reads what has reached the disk, where RecordSave asks the live save; the two can differ while
// writes are outstanding.
void RecordFiles(Record& r, const std::string& prefix) {
  const engine::Json local = SaveFile("localsave.txt");
  r.Set(prefix + "gold", IntAt(local, {"userInfo", "Gold"}));
  r.Set(prefix + "level", IntAt(local, {"userInfo", "Level"}));
  r.Set(prefix + "exp", IntAt(local, {"userInfo", "Exp"}));
  r.Set(prefix + "best", IntAt(local, {"mStage", "TotalStageCleared"}));
  r.Set(prefix + "overopen", IntAt(local, {"mExtra", "overopencount"}));
  r.Set(prefix + "guidebattle", IntAt(local, {"mExtra", "guidebattleProcess"}));
  const engine::Json bag = SaveFile("localequip.txt");
  r.Set(prefix + "bag_total", BagTotal(bag));
  // The battle file's name needs the user id from the live save, so without one the snapshot key
  // is not set at all.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    const engine::Json battle = SaveFile(LocalSave::BattleInBase::GetFileName(save->GetServerUserID()));
    // 0 stands for no readable battle file, -1 for a file without the flag.
    r.Set(prefix + "snapshot", battle.is_null() ? 0 : IntAt(battle, {"bHaveBattle"}));
  }
}

// Meant to be asked repeatedly: one dirty write type is enough for false, after a millisecond's
// sleep that gives the writing time to go on. Without a save it is false too, not "nothing to
// write".
bool SaveWritten() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return false;
  for (int32_t t = 0; t < LocalSave::kWriteTypeCount; ++t) {
    if (save->IsDirty(static_cast<LocalSave::EThreadWriteType>(t))) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return false;
    }
  }
  return true;
}

// Without a live save nothing is set.
void RecordSave(Record& r, const std::string& prefix) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return;
  r.Set(prefix + "gold", save->GetGold());
  r.Set(prefix + "pieces", static_cast<int64_t>(save->GetHaveEquips(true).size()));
  r.Set(prefix + "level", save->GetMainLevel());
  r.Set(prefix + "exp", save->GetExp());
  r.Set(prefix + "best", save->mStage()->TotalStageCleared);
  r.Set(prefix + "overopen", save->SaveExtra()->overopencount);
  // This one value comes from the file even here, so it is current only once the bag has been
  // written.
  r.Set(prefix + "bag_total", BagTotal(SaveFile("localequip.txt")));
}

}  // namespace wholegame
