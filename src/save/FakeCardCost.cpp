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

void LocalSave::FakeCardCost::InitCount(int32_t draws) {
  count = draws;
  fakerid = draws + 1;
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_CardRedCountUpdate");
}

void LocalSave::FakeCardCost::AddCount() {
  ++count;
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  if (row && count >= row->LowerLimit) ++fakerid;
  Refresh();
}

int32_t LocalSave::FakeCardCost::GetCost() const {
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  return row ? row->CoinCost : 0;
}

int32_t LocalSave::FakeCardCost::GetNeedLevel() const {
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  return row ? row->NeedLevel : 0;
}
