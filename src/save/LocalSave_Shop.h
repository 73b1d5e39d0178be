// Shop and idle-reward records of "localsave.txt" (idle rewards, deals, offers).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/OfferModels.h"

struct ShopDailyItemModel;

class LocalSave::HarvestData : public MainFileRecord {
 public:
  int64_t AfkTime = -1;  // server seconds up to which idle time was turned into rewards; -1 never started
  int64_t LastTime = 0;  // start of the current idle period, server seconds
  // Accrued and not yet collected. 64-bit and saturated: a long idle period at a high rate must not wrap.
  int64_t AfkGold = 0;
  int64_t AfkExp = 0;
  std::map<int32_t, DropModel::DropData> Items;  // item id -> accrued materials

  // Not saved: the longest idle time counted (seconds) and the material draw's ids and weights.
  int64_t MaxTime = 0;
  std::vector<std::pair<int32_t, int32_t>> mEquipExpWeight;

  void Init();
  // The last collection time (the idle start too when none was set); saved.
  void InitLastTime(int64_t time);
  bool is_available() const;
  int64_t harvest_time() const;  // seconds of idle time counted so far
  bool can_reward() const;
  // The whole minutes to accrue now; moves the cursor forward by them.
  int64_t current_refresh_minutes();
  // Accrues everything up to now; true when something was accrued.
  bool refresh_rewards();
  std::vector<DropModel::DropData> GetList() const;
  // Grants what is waiting and restarts the idle period; the account experience collected.
  int64_t Get_to_pack();
  void Clear();
  void Unlock();
  void AddItem(const DropModel::DropData& data);
  void AddGold(int64_t gold);
  bool can_have_equipexp() const;

  template <class V>
  void Fields(V& v) {
    v("AfkTime", AfkTime);
    v("LastTime", LastTime);
    v("AfkGold", AfkGold);
    v("AfkExp", AfkExp);
    v("Items", Items);
    LocalSaveBase::Fields(v);
  }
};

class LocalSave::HarvestFastData : public MainFileRecord {
 public:
  int64_t LastTimeMs = 0;  // device UTC, when the quick reward was last taken; saved as a date-time text
  int32_t minutes = 360;
  bool unlocked = false;

  void Init() {}
  void Unlock();
  void InitLastTime();  // the first quick reward is ready at once
  bool IsAvailable() const;
  void SetLastTime();
  int64_t GetWaitTime() const;  // -1 when available, else whole seconds until it is
  std::vector<DropModel::DropData> GetFastReward() const;

  // "yyyy-MM-ddTHH:mm:ss[.fff]Z"; an unreadable text gives 0 (the quick reward ready), reported.
  static std::string FormatUtc(int64_t ms);
  static int64_t ParseUtc(const std::string& text);

  template <class V>
  void Fields(V& v) {
    std::string lastTime = FormatUtc(LastTimeMs);
    v("LastTime", lastTime);
    LastTimeMs = ParseUtc(lastTime);
    v("minutes", minutes);
    v("unlocked", unlocked);
    LocalSaveBase::Fields(v);
  }
};

// The deals of one period (a day for the daily deals, a week for the weekly ones): which were bought,
// and when the period ends (server seconds). The reset is looked at only when the save starts.
class DealPeriodRecord : public MainFileRecord {
 public:
  std::map<int32_t, bool> purchaseHistory;  // Shop row id -> bought in this period
  int64_t resetTime = 0;

  // Flag true, "MainUI_DailyDeal", saved.
  void MarkAsBuyed(int32_t id);
  // A row the record does not hold answers "not bought", reported.
  bool isDealPurchased(int32_t id) const;

  template <class V>
  void Fields(V& v) {
    v("purchaseHistory", purchaseHistory);
    v("resetTime", resetTime);
    LocalSaveBase::Fields(v);
  }

 protected:
  // Adds every missing row and, when the period is over (or on the first start), clears the flags and
  // starts the next period, which ends at nextReset.
  void InitPeriod(const std::vector<int32_t>& rowIds, int64_t nextReset);
};

class LocalSave::DailyDealData : public DealPeriodRecord {
 public:
  void Init();
};

class LocalSave::WeeklyDealData : public DealPeriodRecord {
 public:
  void Init();
  // 00:00 UTC of the day after the last day of the week holding that server time, the week starting
  // on the first day of the device culture's week.
  static int64_t WeekEnd(int64_t serverNow);
};

class LocalSave::ShopOfferData : public MainFileRecord {
 public:
  std::map<int32_t, bool> purchaseHistory;  // Shop row id -> the one-time pack was bought
  bool newNoti = false;                     // the shop's new-offer red dot

  // Adds every shop-offer row the record lacks (false); saved when one was added.
  void Init();
  // A row the record does not hold answers "not bought", reported.
  bool isPackPurchased(int32_t id) const;
  void MarkAsBuyed(int32_t id);
  void MarkAsAvailable(int32_t id);
  // Saved and "MainUI_ShopRedCountUpdate" only when the value changes.
  void SetNotify(bool value);

  template <class V>
  void Fields(V& v) {
    v("purchaseHistory", purchaseHistory);
    v("newNoti", newNoti);
    LocalSaveBase::Fields(v);
  }
};

class LocalSave::LimitTimeOfferData : public MainFileRecord {
 public:
  std::map<int32_t, LimitOfferData> offerDict;  // offer id (a Shop row) -> running offer (device clock)
  std::vector<int32_t> AlreadyTriggerID;          // equipment ids that opened an offer, and bought offers
  bool haveNewOffer = false;

  const std::map<int32_t, LimitOfferData>& PlayerLimitTimeOfferData() const { return offerDict; }
  // Drops the offers that are not running; saved when one was dropped.
  void Init();
  // A legendary piece entering the bag may open its position's offer.
  void TriggerEquipOffer(const EquipOne& equip);
  // A hero trial may open the hero's offer (offerId from the hero's name).
  void TriggerHeroOffer(int32_t offerId);
  // The offer a hero's trial opens (HeroOfferID), 0 for a hero without one.
  static int32_t HeroOfferID(const std::string& heroName);
  bool HaveOfferAvailable() const { return !offerDict.empty(); }
  void RemoveOffer(int32_t offerId);
  void SaveLimitHeroOfferRecord(int32_t offerId);

  template <class V>
  void Fields(V& v) {
    v("offerDict", offerDict);
    v("AlreadyTriggerID", AlreadyTriggerID);
    v("haveNewOffer", haveNewOffer);
    LocalSaveBase::Fields(v);
  }

 private:
  bool Triggered(int32_t id) const;
  void Open(int32_t offerId);
};

// One good of a daily-shop tab: its ShopDaily row and the purchases left in this draw.
class ShopDailyItemData {
 public:
  int32_t ID = 0;
  int32_t Attempt = 0;

  // The ShopDaily row (nullptr for a row that left the table).
  const ShopDailyItemModel* Model() const;
  // The reward: the row's product, gold scaled to the idle gold rate of an hour.
  DropModel::DropData GetDropData() const;
  void Buy(int32_t amount);

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("Attempt", Attempt);
  }
};

// One daily-shop tab: when the calendar redraws it, the early redraws bought since, and its goods.
class ShopDaily {
 public:
  int32_t Type = 0;
  int64_t RefreshTime = 0;  // device-clock UTC midnight of the next calendar redraw
  int32_t RefreshCount = 0;
  std::vector<ShopDailyItemData> Items;

  void Init(int32_t typeID);
  // The calendar redraw: early redraws back to 0, the next redraw day, new goods.
  void Reset();
  // An early redraw (the window takes the gems).
  void RefreshShop();
  void RandomShopItem();
  // Gems of the next early redraw; -1 (refused) for a tab without prices.
  int32_t GetRefreshCost() const;
  void Buy(int32_t id, int32_t amount);
  void Clear() { Items.clear(); }

  template <class V>
  void Fields(V& v) {
    v("Type", Type);
    v("RefreshTime", RefreshTime);
    v("RefreshCount", RefreshCount);
    v("Items", Items);
  }
};

// The three daily-shop tabs. Its save marks the main file without raising the version.
class ShopDailyData : public SavedRecord<LocalSave::EThreadWriteType::eLocal, false> {
 public:
  bool IsNew = true;
  int64_t RefreshTime = 0;  // the next UTC midnight (device clock) as of the last day check
  std::map<int32_t, ShopDaily> mDict;

  // The day check: at most once per UTC day, redraws the tabs whose time has come.
  void Init();
  ShopDaily* GetShopData(int32_t shopType);
  void SetIsNew(bool value);
  void Buy(int32_t shopType, int32_t itemID, int32_t amount);

  template <class V>
  void Fields(V& v) {
    v("IsNew", IsNew);
    v("RefreshTime", RefreshTime);
    v("mDict", mDict);
    LocalSaveBase::Fields(v);
  }
};
