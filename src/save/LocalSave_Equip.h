// The equipment bag, root of "localequip.txt": every owned piece or stack keyed by its unique id, the six
// wear slots and the artifacts. Kept thin here: the bag's rules (wear, level up, fuse) arrive with the
// equipment screens; this is the stored shape they build on. EquipOne is also the loot of a run.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"

class ArtifactOne {
 public:
  int32_t ID = 0;
  bool IsUnlock = false;
  int32_t CurrentTier = 0;
  bool IsNew = false;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsUnlock", IsUnlock);
    v("CurrentTier", CurrentTier);
    v("IsNew", IsNew);
  }
};

class LocalSave::EquipOne {
 public:
  std::string UniqueID;  // not in the file: the entry's key in the bag
  uint64_t RowID = 0;    // the server's row id; 0 when never matched
  int32_t EquipID = 0;
  int32_t Level = 1;
  int32_t Count = 0;
  int32_t WearIndex = -1;  // the wear slot, -1 when not worn
  bool bNew = true;

  template <class V>
  void Fields(V& v) {
    v("RowID", RowID);
    v("EquipID", EquipID);
    v("Level", Level);
    v("Count", Count);
    v("WearIndex", WearIndex);
    v("bNew", bNew);
  }
};

class LocalSave::EquipData : public LocalSaveBase {
 public:
  std::vector<ArtifactOne> Artifacts;
  int32_t CurrentArtifactID = 0;
  std::map<std::string, EquipOne> list;             // unique id -> entry
  std::vector<std::optional<std::string>> wears;    // per wear slot: the worn unique id, or null
  bool bRefresh = false;                            // not in the file

  // Start step: the first piece and the wear slots (done by the equipment rules).
  void Init() {}
  // Each entry's UniqueID = its key in the bag (the key is the only place the file keeps it).
  void init_equipone_uniqueid() {
    for (auto& [key, entry] : list) entry.UniqueID = key;
  }

  template <class V>
  void Fields(V& v) {
    v("Artifacts", Artifacts);
    v("CurrentArtifactID", CurrentArtifactID);
    v("list", list);
    v("wears", wears);
    LocalSaveBase::Fields(v);
  }

 protected:
  void OnRefresh() override;
};
