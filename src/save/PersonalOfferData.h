// The personal offers on display, their baskets with the player's picks, the cooldowns before an offer
// may come back, and the pop-ups waiting to be shown. A member of the main save record ("localsave.txt");
// the save hands it out as LocalSave::mPersonalOffer.
//
// Every time here is the device clock (engine::WallClock, Unix seconds UTC), not the server time; the
// weekly rule reads the device's local calendar. A moved device clock is followed as it stands: moved
// on, offers end and cooldowns pass sooner; moved back, an offer whose start now lies ahead stops
// counting as running and a cooldown lasts longer.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/save/PersonalOfferDataManager.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"

struct PersonalOffer;
enum class PersonalOfferCondition : int32_t;

class PersonalOfferDataManager::PersonalOfferItem {
 public:
  int32_t index = 0;             // position in the basket, from 0
  DropModel::DropData baseData;  // the reward as the table gives it
  // The item picked for a selection slot (type 3, the picked id); none until the player chose. Its count
  // means nothing until the final reward takes the slot's count.
  std::optional<DropModel::DropData> selectedData;

  // A slot whose id is a POItemType and whose count is the quantity granted.
  bool isSelectionItem() const;
  bool hasSelectedData() const { return selectedData.has_value(); }

  template <class V>
  void Fields(V& v) {
    v("index", index);
    v("baseData", baseData);
    v("selectedData", selectedData);
  }
};

class PersonalOfferDataManager::PersonalOfferProperty {
 public:
  int32_t ID = 0;
  int64_t StartTime = 0;    // device seconds it appeared
  int64_t ExpiredTime = 0;  // StartTime + the row's hours on display
  std::vector<PersonalOfferItem> Basket;

  // StartTime < now < ExpiredTime on the device clock.
  bool Durationable() const;
  bool haveSelectedItem() const;
  // Every selection slot has its pick (true for a basket without slots).
  bool allPOItemSelected() const;
  // What a purchase grants, in basket order: each pick with its slot's count (reported to analytics as
  // "SELECT"), every other entry as it stands; a slot without a pick is logged and gives nothing.
  std::vector<DropModel::DropData> finalReward() const;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("StartTime", StartTime);
    v("ExpiredTime", ExpiredTime);
    v("Basket", Basket);
  }
};

class PersonalOfferDataManager::PersonalOfferData : public MainFileRecord {
 public:
  std::map<int32_t, PersonalOfferProperty> offerDict;  // offer id -> on display (ended ones until removed)
  std::map<int32_t, int64_t> timeConstraint;           // offer id -> device seconds before which it cannot return
  // Offer ids waiting for their pop-up, oldest first; not saved, so empty after every start.
  std::vector<int32_t> listQueueOffer;

  // The login-day counter the Login offers match (UserInfo.playedDay); 0 without a save.
  int32_t dayReloggin() const;
  const std::map<int32_t, PersonalOfferProperty>& PlayerPersonalOfferData() const { return offerDict; }

  // Start-up: drops the offers that are not running; saved when one was dropped.
  void Init();
  // May bring up the one offer the condition's rules pick, when the backend's segment is known.
  void TriggerPersonalOffer(PersonalOfferCondition condition);
  // The rows of the condition meant for the player's segment, narrowed to one (or none) by their rule.
  const PersonalOffer* GetPersonalOfferID(int32_t condition) const;
  const PersonalOffer* GetPOBySpecialConditon(int32_t condition, const std::vector<const PersonalOffer*>& offers) const;
  // The id must be in timeConstraint: true while its wait lasts; a wait that is over is removed (saved).
  bool GotTimeConstraint(int32_t id);
  void CreatePersonalOffer(const PersonalOffer& row);
  static std::vector<PersonalOfferItem> SetRewardToBasket(const std::vector<DropModel::DropData>& rewards);
  // A copy of the offer; an unknown id is logged and gives an empty offer (ID 0, times 0) not stored.
  PersonalOfferProperty GetPropertyByOfferID(int32_t id) const;
  bool HaveOfferAvailable() const { return !offerDict.empty(); }
  // Removes the offer when present; saved in every case.
  void RemoveOffer(int32_t id);
  // Keeps the pick in that basket entry (not saved); an offer or index the record lacks keeps nothing.
  void SetSelectedRecord(int32_t id, int32_t index, const DropModel::DropData& data);
  // Removes the first occurrence of the id from the pop-up queue.
  void RemovePOPopupQueue(int32_t id);
  void SavePersonalOfferData() { Refresh(); }

  template <class V>
  void Fields(V& v) {
    v("offerDict", offerDict);
    v("timeConstraint", timeConstraint);
    LocalSaveBase::Fields(v);
  }
};
