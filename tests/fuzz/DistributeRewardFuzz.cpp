// The pushed reward text ("id_count;id_count") granted to a fresh save over the shipped tables.
#include <cstdint>
#include <string>

#include "engine/base/Preferences.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/SaveLinks.h"
#include "src/save/SaveSettings.h"
#include "src/tables/LocalModelManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  SaveSettings::Reload();
  SaveLinks::Reset();
  LocalSave::SetManualWriterForTest(true);
  LocalModelManager::Instance().Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  fuzz::SeedDraws(text);
  LocalSave* save = LocalSave::Instance();
  save->DistributeReward(text, "Push_Desc", "Push_Title");
  // Writes what the grant changed, as the writer thread would.
  while (save->WriterPassForTest() >= 0) {
  }
  LocalSave::ResetForTest();
  engine::Preferences::Reload();
  fuzz::EmptyDataFolder();
  return 0;
}
