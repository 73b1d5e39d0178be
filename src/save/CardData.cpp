/*
 * Holds the player's cards by card id, one for each talent group above 100, and saves after each
 * change. Init seeds the list through Clear only when it is empty; afterwards levels change
 * through SetOne and AddOne, while the queries read the same map.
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

}  // namespace

void LocalSave::CardData::Init() {
  if (!mList.empty()) return;
  Clear();
}

// Drops all progress: each card is created anew from its table row, then the result is saved.
void LocalSave::CardData::Clear() {
  mList.clear();
  for (const TalentStat& row : Models().TalentStatModel().GetAllBeans()) {
    // Group 100 itself is skipped too; 101 is the lowest id that can become a card.
    if (row.GroupID <= kFirstTalentGroup) continue;
    CardOne card;
    card.CardID = row.GroupID;
    mList[row.GroupID] = card;
  }
  Refresh();
}

// Unknown ids are ignored without a save, so this cannot create a card.
void LocalSave::CardData::SetOne(int32_t cardId, int32_t value) {
  auto it = mList.find(cardId);
  if (it == mList.end()) return;
  it->second.level = value;
  Refresh();
}

LocalSave::CardOne* LocalSave::CardData::AddOne(int32_t cardId, int32_t count) {
  auto it = mList.find(cardId);
  if (it != mList.end()) {
    ++it->second.level;
  } else {
    CardOne card;
    card.CardID = cardId;
    card.level = 1;
    card.HaveCount = count;
    it = mList.emplace(cardId, card).first;
  }
  Refresh();
  // Raised after the save, so listeners find the new level already in the record.
  LocalSave::CardUpdateEvent.Invoke();
  return &it->second;
}

LocalSave::CardOne* LocalSave::CardData::GetCardByID(int32_t cardId) {
  auto it = mList.find(cardId);
  return it == mList.end() ? nullptr : &it->second;
}

// Being in the list is not enough, because Clear lists every card; the card must also be unlocked.
bool LocalSave::CardData::HaveCard(int32_t cardId) const {
  auto it = mList.find(cardId);
  return it != mList.end() && it->second.Unlock();
}

// True for an empty list as well, and a card whose row is missing counts as maxed.
bool LocalSave::CardData::GetAllMax() const {
  return std::all_of(mList.begin(), mList.end(), [](const auto& entry) { return entry.second.IsMaxLevel(); });
}
