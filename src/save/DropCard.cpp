/*
 * Draws talent cards from a scripted sequence of DropFake rows, whose position is held in dropid
 * and count. GetRandom picks a card from the current row without moving the sequence; GetSucceed
 * counts the draw, so a caller uses it once for a card it has accepted. InitCount rebuilds the
 * position from a number of past draws.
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

constexpr int32_t kFirstTalentGroup = 100;  // talent groups above this are cards
constexpr int32_t kTalentDrawAttempts = 64;  // draws of a row before giving up on a card below its maximum

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

}  // namespace

// Replays the draws from row 1001. If that row has RandNum 3 and the row after it more than 2,
// five draws end on the second row with count 2. A missing row ends the replay where it stands.
void LocalSave::DropCard::InitCount(int32_t draws) {
  count = 0;
  dropid = 1001;
  for (int32_t i = 0; i < draws; ++i) {
    if (!StepDropFake(dropid, count, "LocalSave_DropCard")) break;
  }
  Refresh();
}

DropModel::DropData LocalSave::DropCard::GetRandom() {
  const DropFake* row = LocalModelManager::Instance().DropFakeModel().GetBeanById(dropid);
  if (!row) {
    SdkManager::Bugly_Report("LocalSave_DropCard", "DropFake row " + Id(dropid) + " is missing");
    return {};
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  // A card already at its maximum is drawn again; a row that only offers such cards gives nothing
  // rather than drawing for ever.
  for (int32_t attempt = 0; attempt < kTalentDrawAttempts; ++attempt) {
    auto drops = Models().DropModel().GetDropList(row->DropID);
    if (drops.empty()) {
      SdkManager::Bugly_Report("LocalSave_DropCard", "Drop_Drop[" + Id(row->DropID) + "] get null.");
      return {};
    }
    const int32_t id = drops.front().id;
    if (!Models().TalentStatModel().GetBeanById(id)) {
      SdkManager::Bugly_Report("LocalSave_DropCard", "Drop_Drop[" + Id(row->DropID) + "] gives card " + Id(id) +
                                                         ", which the talent table lacks");
      return {};
    }
    const CardOne* card = save ? save->GetCardByID(id) : nullptr;
    // An unowned card, or whatever is drawn when there is no save, is accepted at once; only an
    // owned card at its maximum costs another attempt.
    if (!card || !card->IsMaxLevel()) return drops.front();
  }
  SdkManager::Bugly_Report("LocalSave_DropCard", "Drop_Drop[" + Id(row->DropID) + "] offers only cards at their maximum");
  return {};
}

void LocalSave::DropCard::GetSucceed() {
  StepDropFake(dropid, count, "LocalSave_DropCard");
  Refresh();
}
