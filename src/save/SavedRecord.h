// The common save step of records: optionally raise the save version, then mark the record's file for
// the save writer. Most records derive from SavedRecord<file, bump> instead of writing the step out.
#pragma once
#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"

template <LocalSave::EThreadWriteType File, bool BumpVersion>
class SavedRecord : public LocalSaveBase {
 protected:
  void OnRefresh() override { LocalSave::SaveStep(File, BumpVersion); }
};

// Records of "localsave.txt" whose save raises the version.
using MainFileRecord = SavedRecord<LocalSave::EThreadWriteType::eLocal, true>;
