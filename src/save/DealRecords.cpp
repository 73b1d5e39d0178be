// The deal, pack and limited-offer records of the main file.
#include <algorithm>
#include <array>

#include "engine/base/WallClock.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kOfferSeconds = kDay;  // a limited offer runs a day
constexpr int32_t kLegendary = 4;
constexpr int64_t kEpochWeekday = 4;  // 1970-01-01 was a Thursday

// The limited offer a legendary piece of each position opens (Shop row ids); 0: none (position 3).
constexpr std::array<int32_t, 7> kEquipOfferByPosition = {0, 703, 704, 0, 706, 707, 705};

struct HeroOffer {
  const char* hero;
  int32_t offerId;
};
// Names are compared exactly, and these offer ids also serve as the trigger ids of hero offers.
constexpr HeroOffer kHeroOffers[] = {{"Rized", 701}, {"Rovu", 702}, {"Rurorevaz", 708}, {"Selene", 709}, {"Zavirar", 710}};

std::vector<int32_t> Ids(const std::vector<const Shop*>& rows) {
  std::vector<int32_t> ids;
  for (const Shop* row : rows) ids.push_back(row->ID);
  return ids;
}

int64_t DeviceNow() { return engine::WallClock::UtcNowSeconds(); }

// Adds the rows the map lacks with false; true when one was added.
bool AddMissing(std::map<int32_t, bool>& flags, const std::vector<int32_t>& ids) {
  bool added = false;
  // emplace leaves an existing entry alone, so a bought flag is not lost, and |= still runs it for
  // each id after the first addition.
  for (int32_t id : ids) added |= flags.emplace(id, false).second;
  return added;
}

// Looks up without inserting: an unknown row is reported under the tag and counts as not bought.
bool Flag(const std::map<int32_t, bool>& flags, int32_t id, const char* tag) {
  auto it = flags.find(id);
  if (it == flags.end()) {
    SdkManager::Bugly_Report(tag, "row " + std::to_string(id) + " is not in the record");
    return false;
  }
  return it->second;
}

}  // namespace

// --- Daily and weekly deals ---

void DealPeriodRecord::InitPeriod(const std::vector<int32_t>& rowIds, int64_t nextReset) {
  // Has to be taken before AddMissing fills the map, or a new record would never look empty.
  const bool first = purchaseHistory.empty();
  // Every missing row is added, whatever the sizes: a row swapped for another keeps the count equal.
  const bool added = AddMissing(purchaseHistory, rowIds);
  // The period is still running: purchases stay, and a save is needed only when rows were added.
  if (!first && resetTime >= Utils::GetTimeStamp()) {
    if (added) Refresh();
    return;
  }
  // A new period, or a first start, clears every flag, including those of rows the table no longer
  // lists, and stores the next reset.
  for (auto& [id, bought] : purchaseHistory) bought = false;
  resetTime = nextReset;
  Refresh();
}

void DealPeriodRecord::MarkAsBuyed(int32_t id) {
  purchaseHistory[id] = true;
  SaveLinks::Get().SendNotification("MainUI_DailyDeal");
  Refresh();
}

bool DealPeriodRecord::isDealPurchased(int32_t id) const { return Flag(purchaseHistory, id, "DealRecord"); }

void LocalSave::DailyDealData::Init() {
  const int64_t now = Utils::GetTimeStamp();
  // Whole days are counted and one is added, so the reset falls on the next UTC midnight. At
  // exactly midnight it is a full day away.
  InitPeriod(Ids(LocalModelManager::Instance().ShopModel().GetDailyDealRecords()), (now / kDay + 1) * kDay);
}

int64_t LocalSave::WeeklyDealData::WeekEnd(int64_t serverNow) {
  const int64_t days = serverNow / kDay;
  const int64_t weekday = (days + kEpochWeekday) % 7;  // Sunday 0
  // Days since the week began; the added 7 keeps the remainder from going negative, as for a
  // Sunday in a week starting on Monday: (0 - 1 + 7) % 7 = 6.
  const int64_t intoWeek = (weekday - static_cast<int64_t>(Utils::CultureFirstDayOfWeek()) + 7) % 7;
  // For day 0, a Thursday, with Monday first, 3 days have passed, so the week ends at day 4,
  // Monday 5 January 1970.
  return (days + 7 - intoWeek) * kDay;
}

void LocalSave::WeeklyDealData::Init() {
  InitPeriod(Ids(LocalModelManager::Instance().ShopModel().GetWeeklyDealRecords()), WeekEnd(Utils::GetTimeStamp()));
}

// --- One-time packs ---

void LocalSave::ShopOfferData::Init() {
  // These flags have no reset time: Init only adds rows, so a purchase stays marked until
  // MarkAsAvailable clears it.
  if (AddMissing(purchaseHistory, Ids(LocalModelManager::Instance().ShopModel().GetAllShopOfferRecords()))) Refresh();
}

bool LocalSave::ShopOfferData::isPackPurchased(int32_t id) const { return Flag(purchaseHistory, id, "ShopOfferData"); }

void LocalSave::ShopOfferData::MarkAsBuyed(int32_t id) {
  purchaseHistory[id] = true;
  Refresh();
}

void LocalSave::ShopOfferData::MarkAsAvailable(int32_t id) {
  purchaseHistory[id] = false;
  Refresh();
}

void LocalSave::ShopOfferData::SetNotify(bool value) {
  // An unchanged value causes neither a save nor a notification.
  if (newNoti == value) return;
  newNoti = value;
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_ShopRedCountUpdate");
}

// --- Limited offers, on the device clock ---

void LocalSave::LimitTimeOfferData::Init() {
  // erase_if runs on every start, but the save follows only if an offer was dropped.
  // AlreadyTriggerID is left alone, so a dropped offer does not make its trigger usable again.
  const size_t before = offerDict.size();
  std::erase_if(offerDict, [](const auto& entry) { return !entry.second.Durationable(); });
  if (offerDict.size() != before) Refresh();
}

// One list holds both kinds of trigger: EquipID values from equipment and offer ids from heroes.
bool LocalSave::LimitTimeOfferData::Triggered(int32_t id) const {
  return std::find(AlreadyTriggerID.begin(), AlreadyTriggerID.end(), id) != AlreadyTriggerID.end();
}

void LocalSave::LimitTimeOfferData::Open(int32_t offerId) {
  const int64_t now = DeviceNow();
  // An entry under the same id is replaced and its day starts anew, which is why both trigger
  // methods first check that the offer is absent.
  offerDict[offerId] = LimitOfferData{0, now, now + kOfferSeconds};
  haveNewOffer = true;  // saved with the offer
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_LimitTimeOffer");
}

void LocalSave::LimitTimeOfferData::TriggerEquipOffer(const EquipOne& equip) {
  // Only quality 4 exactly qualifies, and each EquipID can open an offer once.
  if (equip.Quality() != kLegendary || Triggered(equip.EquipID)) return;
  const int32_t position = equip.Position();
  // The position indexes the table directly, so anything outside 0 to 6 must stop here. Position 1
  // opens offer 703.
  if (position < 0 || position >= static_cast<int32_t>(kEquipOfferByPosition.size())) return;
  const int32_t offerId = kEquipOfferByPosition[position];
  // While the offer is in the record the piece is not recorded: a later copy may trigger once it is gone.
  if (offerId == 0 || offerDict.count(offerId) != 0) return;
  // Recorded before Open, whose save then stores the trigger and the offer together.
  AlreadyTriggerID.push_back(equip.EquipID);
  Open(offerId);
}

// Does not record the trigger itself; SaveLimitHeroOfferRecord does. Until then the same offer can
// open again once it has left the record.
void LocalSave::LimitTimeOfferData::TriggerHeroOffer(int32_t offerId) {
  if (Triggered(offerId) || offerDict.count(offerId) != 0) return;
  Open(offerId);
}

// 0 means that no offer belongs to this hero, so test for it before triggering.
int32_t LocalSave::LimitTimeOfferData::HeroOfferID(const std::string& heroName) {
  for (const HeroOffer& offer : kHeroOffers) {
    if (heroName == offer.hero) return offer.offerId;
  }
  return 0;
}

void LocalSave::LimitTimeOfferData::RemoveOffer(int32_t offerId) {
  // Saves only when an offer was really removed.
  if (offerDict.erase(offerId) != 0) Refresh();
}

void LocalSave::LimitTimeOfferData::SaveLimitHeroOfferRecord(int32_t offerId) {
  // A repeated call neither adds a duplicate nor saves.
  if (Triggered(offerId)) return;
  AlreadyTriggerID.push_back(offerId);
  Refresh();
}
