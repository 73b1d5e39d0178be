// The one copy of the JSON walks of each root record of the save (the files of the save folder): the
// writer, the start-up reads, the cloud copy and the tools all call these instead of walking a root's
// whole record tree in each of their own files. The writing walks are here, the reading ones in
// FileUtils_RootsRead.cpp (two units, so that neither takes long to compile).
#include "src/save/BattlePassData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/RecurringEventData.h"

#define FILEUTILS_INSTANTIATE_ROOT(T) template std::optional<std::string> FileUtils::SerializeObject<T>(const T&);
FILEUTILS_ROOT_RECORDS(FILEUTILS_INSTANTIATE_ROOT)
