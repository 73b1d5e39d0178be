// The one copy of the JSON walks of each root record of the save (the files of the save folder): the
// writer, the start-up reads, the cloud copy and the tools all call these instead of walking a root's
// whole record tree in each of their own files. The reading walks are here, the writing ones in
// FileUtils_RootsWrite.cpp (two units, so that neither takes long to compile).
#include "src/save/BattlePassData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/RecurringEventData.h"

#define FILEUTILS_INSTANTIATE_ROOT(T) template std::unique_ptr<T> FileUtils::DeserializeObject<T>(const std::string&);
FILEUTILS_ROOT_RECORDS(FILEUTILS_INSTANTIATE_ROOT)
