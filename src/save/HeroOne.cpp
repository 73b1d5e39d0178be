#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LoginPackets.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

}  // namespace

int32_t LocalSave::HeroOne::Class() const {
  const HeroStat* row = Models().HeroStatModel().GetBeanById(HeroID);
  return row ? row->Class : 0;
}
