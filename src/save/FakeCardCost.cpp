/*
 * Prices card draws by a ladder of TalentUpgrade rows, where count is the number of draws and
 * fakerid the row of the current step. AddCount moves both on, and GetCost and GetNeedLevel read
 * the row that Step picks.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/NetResponse.h"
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
  // Row ids are taken to follow the draws from 1: after 5 draws the next step is row 6.
  fakerid = draws + 1;
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_CardRedCountUpdate");
}

void LocalSave::FakeCardCost::AddCount() {
  ++count;
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  // Moves at most one step per draw; without a row for fakerid, only count grows.
  if (row && count >= row->LowerLimit) ++fakerid;
  Refresh();
}

// Past the ladder's end the draws would otherwise cost nothing: the last step's price holds.
const TalentUpgrade* LocalSave::FakeCardCost::Step() const {
  if (const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid)) return row;
  const auto& rows = Models().TalentUpgradeModel().GetAllBeans();
  if (rows.empty()) return nullptr;
  const TalentUpgrade& last = rows.back();
  // With a last Id of 50, step 51 uses row 50. An id missing below that gives null, which callers
  // turn into 0.
  return fakerid > last.Id ? &last : nullptr;
}

int32_t LocalSave::FakeCardCost::GetCost() const {
  const TalentUpgrade* row = Step();
  return row ? row->CoinCost : 0;
}

int32_t LocalSave::FakeCardCost::GetNeedLevel() const {
  const TalentUpgrade* row = Step();
  return row ? row->NeedLevel : 0;
}
