// The personal offers' trigger rules, baskets, cooldowns and pop-up queue, on the device clock.
#include "src/save/PersonalOfferData.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/core/DateTime.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int32_t kNoSelect = -1;  // the analytics "select" of an event without a pick
constexpr int32_t kTowerFloorStep = 5;
constexpr int32_t kHeroLevelUpStep = 10;

using Data = PersonalOfferDataManager::PersonalOfferData;
using Property = PersonalOfferDataManager::PersonalOfferProperty;
using Item = PersonalOfferDataManager::PersonalOfferItem;

int64_t DeviceNow() { return engine::WallClock::UtcNowSeconds(); }

PersonalOfferModel& Offers() { return LocalModelManager::Instance().PersonalOfferModel(); }

const PersonalOffer* First(const std::vector<const PersonalOffer*>& offers) { return offers.empty() ? nullptr : offers.front(); }

// The floor just cleared: the tower's current floor has already moved past it.
int32_t FloorJustCleared() {
  // Without a save the answer is 0, not an error.
  LocalSave* save = LocalSave::InstanceIfExists();
  return save ? save->mTowerData()->GetCurrentFloor() - 1 : 0;
}

int32_t HeroLevelUps() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && save->mHero() ? save->mHero()->TotalUpgradeHeroTimes : 0;
}

}  // namespace

// --- Basket entries and offers ---

bool Item::isSelectionItem() const { return baseData.type == PropType::ePersonalOffer; }

// Both ends are exclusive: with a start at 1000 and an end at 4600, the offer runs from second
// 1001 to second 4599.
bool Property::Durationable() const {
  const int64_t now = DeviceNow();
  return StartTime < now && now < ExpiredTime;
}

bool Property::haveSelectedItem() const {
  return std::any_of(Basket.begin(), Basket.end(), [](const Item& item) { return item.isSelectionItem(); });
}

bool Property::allPOItemSelected() const {
  return std::all_of(Basket.begin(), Basket.end(),
                     [](const Item& item) { return !item.isSelectionItem() || item.hasSelectedData(); });
}

std::vector<DropModel::DropData> Property::finalReward() const {
  std::vector<DropModel::DropData> rewards;
  for (const Item& item : Basket) {
    if (!item.isSelectionItem()) {
      rewards.push_back(item.baseData);
      continue;
    }
    if (!item.hasSelectedData()) {
      engine::Log::Error("Slot: " + std::to_string(item.index) + "dont have data");
      continue;
    }
    // The pick is copied so that giving it the slot's count leaves the saved basket entry as it
    // was.
    DropModel::DropData pick = *item.selectedData;
    pick.count = item.baseData.count;
    rewards.push_back(pick);
    // The report goes out on each call, so building the reward list twice for one purchase reports
    // the picks twice.
    SaveLinks::Get().LogPersonalOffer("SELECT", ID, pick.id);
  }
  return rewards;
}

// --- The record ---

int32_t Data::dayReloggin() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && save->GetUserInfo() ? save->GetUserInfo()->playedDay : 0;
}

void Data::Init() {
  const size_t before = offerDict.size();
  // Cooldowns are left alone here. They go one at a time, when GotTimeConstraint finds that their
  // wait is over.
  std::erase_if(offerDict, [](const auto& entry) { return !entry.second.Durationable(); });
  if (offerDict.size() != before) Refresh();
}

void Data::TriggerPersonalOffer(PersonalOfferCondition condition) {
  // Without the backend's segment nobody knows which offers are meant for this player.
  if (!Offers().Playfab_connnected()) return;
  // An ended offer still in offerDict blocks its own return as well, until Init or RemoveOffer
  // takes it out.
  const PersonalOffer* row = GetPersonalOfferID(static_cast<int32_t>(condition));
  // Only this one row is considered: while it is on display or cooling down, no other row stands in.
  if (row == nullptr || offerDict.count(row->ID) != 0) return;
  // A wait that has run out is erased by this check, and the offer is then created in the same
  // call.
  if (timeConstraint.count(row->ID) != 0 && GotTimeConstraint(row->ID)) return;
  CreatePersonalOffer(*row);
}

const PersonalOffer* Data::GetPersonalOfferID(int32_t condition) const {
  return GetPOBySpecialConditon(condition, Offers().GetAllOfferByConditions(condition));
}

// Rows are tried in the order they are given and the first match wins, so where two rows fit,
// their order in the list decides.
const PersonalOffer* Data::GetPOBySpecialConditon(int32_t condition, const std::vector<const PersonalOffer*>& offers) const {
  switch (static_cast<PersonalOfferCondition>(condition)) {
    case PersonalOfferCondition::Login: {
      const int32_t day = dayReloggin();
      for (const PersonalOffer* offer : offers) {
        // The first special value is the login day and must match exactly; a row without special
        // values is passed over.
        if (!offer->SpecialCondition.empty() && offer->SpecialCondition[0] == day) return offer;
      }
      return nullptr;
    }
    case PersonalOfferCondition::CompleteTower: {
      const int32_t floor = FloorJustCleared();
      // Floor 12 stops here. Floor 10 goes on, and a row with the range 6 to 15 takes it, both
      // ends of the range included.
      if (floor % kTowerFloorStep != 0) return nullptr;
      for (const PersonalOffer* offer : offers) {
        const std::vector<int32_t>& range = offer->SpecialCondition;
        if (range.size() >= 2 && range[0] <= floor && floor <= range[1]) return offer;
      }
      return nullptr;
    }
    case PersonalOfferCondition::WeeklyOffer:
      return DateTime::Now().GetDayOfWeek() == DateTime::DayOfWeek::Saturday ? First(offers) : nullptr;
    case PersonalOfferCondition::GearFusion:
    case PersonalOfferCondition::AscendHero:
    case PersonalOfferCondition::Artifact:
      return First(offers);
    case PersonalOfferCondition::UpgradeHero: {
      // Every tenth level-up overall; none has happened at 0.
      const int32_t levelUps = HeroLevelUps();
      return levelUps > 0 && levelUps % kHeroLevelUpStep == 0 ? First(offers) : nullptr;
    }
  }
  // Reached for a condition number that has no case above; it brings up no offer.
  return nullptr;
}

bool Data::GotTimeConstraint(int32_t id) {
  auto it = timeConstraint.find(id);
  if (it == timeConstraint.end()) return false;
  // The wait is over at the stored second itself: with 5000 stored, 4999 still waits and 5000 does
  // not.
  if (DeviceNow() < it->second) return true;
  timeConstraint.erase(it);
  Refresh();
  return false;
}

void Data::CreatePersonalOffer(const PersonalOffer& row) {
  // The clock is read once, so that start, end and cooldown all count from the same second.
  const int64_t now = DeviceNow();
  // The wait is counted from the moment the offer appears, not from its end.
  if (row.ReTriggerTime > 0) timeConstraint[row.ID] = now + int64_t{row.ReTriggerTime} * kHour;
  Property offer;
  offer.ID = row.ID;
  offer.StartTime = now;
  // The hours are widened to 64 bits before the multiplication, so a large table value cannot
  // overflow 32 bits. A row of 48 hours ends 172800 seconds after its start.
  offer.ExpiredTime = now + int64_t{row.TimeDuration} * kHour;
  offer.Basket = SetRewardToBasket(Offers().GetReward(row.ID));
  // An offer already stored under this ID would be replaced, picks included. TriggerPersonalOffer
  // rules that out beforehand; a direct caller has to do so itself.
  offerDict[row.ID] = std::move(offer);
  listQueueOffer.push_back(row.ID);
  SaveLinks::Get().LogPersonalOffer("SHOW", row.ID, kNoSelect);
  Refresh();
  // Sent last, when the offer, its queue entry and the Refresh are all done, so whoever reads the
  // record on this message finds the new offer in it.
  SaveLinks::Get().SendNotification("MainUI_PersonalOffer");
}

std::vector<Item> Data::SetRewardToBasket(const std::vector<DropModel::DropData>& rewards) {
  std::vector<Item> basket;
  basket.reserve(rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    Item item;
    // SetSelectedRecord addresses the entry by its position in the vector, so the basket must keep
    // this order for index to stay true.
    item.index = static_cast<int32_t>(i);
    item.baseData = rewards[i];
    basket.push_back(std::move(item));
  }
  return basket;
}

// Since the result is a copy, changing it does not change the record; picks have to go through
// SetSelectedRecord.
Property Data::GetPropertyByOfferID(int32_t id) const {
  auto it = offerDict.find(id);
  if (it != offerDict.end()) return it->second;
  engine::Log::Info("<color=red>No such key: </color>" + std::to_string(id));
  return Property();
}

// Only the displayed offer goes. Its cooldown stays, so it cannot come straight back, and a pop-up
// still queued for the id stays until RemovePOPopupQueue is called.
void Data::RemoveOffer(int32_t id) {
  offerDict.erase(id);
  Refresh();
}

void Data::SetSelectedRecord(int32_t id, int32_t index, const DropModel::DropData& data) {
  auto it = offerDict.find(id);
  if (it == offerDict.end()) return;
  std::vector<Item>& basket = it->second.Basket;
  if (index < 0 || index >= static_cast<int32_t>(basket.size())) return;
  // A second pick for the same entry replaces the first.
  basket[static_cast<size_t>(index)].selectedData = data;
}

void Data::RemovePOPopupQueue(int32_t id) {
  auto it = std::find(listQueueOffer.begin(), listQueueOffer.end(), id);
  if (it != listQueueOffer.end()) listQueueOffer.erase(it);
}
