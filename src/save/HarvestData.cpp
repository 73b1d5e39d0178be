/*
 * Gathers idle rewards over time and computes a separate quick reward. For the idle part, LastTime
 * marks the start of the period and AfkTime is a cursor up to which minutes have been paid:
 * refresh_rewards moves the cursor and adds gold, experience and rolled items to the totals,
 * Get_to_pack hands them out, and Clear restarts both times. Init must have set MaxTime and the
 * scroll weights before minutes are counted. The quick reward keeps its own timestamp in
 * milliseconds and shares only the reward row of the harvest level.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/core/CoreLinks.h"
#include "src/core/DateTime.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int32_t kChanceScale = 10000;  // chances per minute are in 1/10000
constexpr int32_t kEquipScrollWeight = 10;

// A sum overflows only when both operands have the same sign, so the sign of b alone tells which
// limit to return.
int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    SdkManager::Bugly_Report("LocalSave_Harvest", "idle total saturated");
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return sum;
}

// On overflow the limit follows the sign of the true product: negative when exactly one factor is
// negative.
int64_t SaturatedMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    SdkManager::Bugly_Report("LocalSave_Harvest", "idle total saturated");
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return product;
}

const AfkReward* HarvestRow() {
  return LocalModelManager::Instance().AfkRewardModel().GetBeanById(LocalSave::Instance()->Card_GetHarvestLevel());
}

// Caps the upper end only; without it a total above the 32-bit maximum would be cut to an
// unrelated number.
int32_t ClampCount(int64_t value) {
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

DropModel::DropData Currency(CurrencyType type, int64_t count) {
  return DropModel::DropData(PropType::eCurrency, ToId(type), ClampCount(count));
}

}  // namespace

void LocalSave::HarvestData::Init() {
  // Assigning replaces the list, so a repeated Init does not double the weights. With a single
  // entry, every successful roll picks the scroll.
  mEquipExpWeight.assign(1, {ToId(EquipItemID::EquipScroll), kEquipScrollWeight});
  MaxTime = int64_t{GameConfig::GetHarvestMaxDay()} * kDaySeconds;
}

void LocalSave::HarvestData::InitLastTime(int64_t time) {
  LastTime = time;
  // A cursor that is already zero or more is kept, so minutes not yet paid survive; only a
  // negative one starts here.
  if (AfkTime < 0) AfkTime = time;
  Refresh();
}

bool LocalSave::HarvestData::is_available() const {
  return LastTime >= 1 && AfkTime >= 1 && CoreLinks::Get().NetTime() > 0;
}

// A clock behind LastTime counts as 0 seconds, and time beyond the maximum adds nothing.
int64_t LocalSave::HarvestData::harvest_time() const {
  return std::clamp<int64_t>(Utils::GetTimeStamp() - LastTime, 0, MaxTime);
}

bool LocalSave::HarvestData::can_reward() const { return is_available() && harvest_time() / 60 > 0; }

int64_t LocalSave::HarvestData::current_refresh_minutes() {
  if (!is_available()) return 0;
  // The cursor never goes back (a clock moved back would otherwise count the same minutes twice when it
  // returns) and never before the period's start, and counting stops at the period's maximum.
  const int64_t end = std::min(Utils::GetTimeStamp(), SaturatedAdd(LastTime, MaxTime));
  // The later of the two times is the start, so minutes already paid are not counted again.
  const int64_t from = std::max(AfkTime, LastTime);
  if (end <= from) return 0;
  const int64_t minutes = (end - from) / 60;
  // Moves by whole minutes only, carrying the rest over: from 1000 to 1150 gives 2 minutes and a
  // cursor at 1120, leaving 30 seconds for the next call.
  AfkTime = from + minutes * 60;
  return minutes;
}

bool LocalSave::HarvestData::refresh_rewards() {
  LocalSave* save = LocalSave::Instance();
  if (CoreLinks::Get().NetTime() <= 0 || save->Card_GetHarvestLevel() == 0) return false;
  // The row is looked up before the cursor moves: a level without a row keeps its minutes for later.
  const AfkReward* row = HarvestRow();
  if (row == nullptr) {
    SdkManager::Bugly_Report("LocalSave_Harvest", "refresh_rewards Drop_harvest ID:" +
                                                      std::to_string(save->Card_GetHarvestLevel()) +
                                                      " is not in excel.");
    return false;
  }
  // This call consumes the minutes, so from here on they must be turned into rewards or they are
  // lost.
  const int64_t minutes = current_refresh_minutes();
  if (minutes <= 0) return false;
  AfkGold = SaturatedAdd(AfkGold, SaturatedMul(minutes, row->GoldDrop));
  AfkExp = SaturatedAdd(AfkExp, SaturatedMul(minutes, row->Exp));
  std::map<int32_t, bool> needed;  // material id -> some owned piece still needs it, asked once per id
  int32_t totalWeight = 0;
  for (const auto& [id, weight] : mEquipExpWeight) totalWeight += weight;
  for (int64_t i = 0; i < minutes; ++i) {
    // Each minute is rolled separately; a row value of 250 means 2.5% per minute. The weight test
    // keeps an empty list away from back() below.
    if (GameLogic::Random(0, kChanceScale) < row->EquipExp && totalWeight > 0) {
      int32_t r = GameLogic::Random(0, totalWeight);
      int32_t id = mEquipExpWeight.back().first;
      // Walks the weights, subtracting each one passed: with weights 10 and 5, a roll of 12 fails
      // the first, becomes 2 and picks the second.
      for (const auto& [candidate, weight] : mEquipExpWeight) {
        if (r < weight) {
          id = candidate;
          break;
        }
        r -= weight;
      }
      auto known = needed.find(id);
      if (known == needed.end()) known = needed.emplace(id, save->Equip_can_drop_equipexp(id)).first;
      // A material that no piece needs is dropped without a substitute, so the roll yields
      // nothing.
      if (known->second) AddItem(DropModel::DropData(PropType::eEquip, id, 1));
    }
    // Independent of the scroll roll, so one minute can yield both.
    if (GameLogic::Random(0, kChanceScale) < row->Soul) {
      AddItem(DropModel::DropData(PropType::eEquip, ToId(EquipItemID::SoulStone), 1));
    }
  }
  // AddItem saves only when an item dropped; this also covers minutes that brought just gold and
  // experience.
  Refresh();
  return true;
}

std::vector<DropModel::DropData> LocalSave::HarvestData::GetList() const {
  std::vector<DropModel::DropData> list;
  if (AfkGold > 0) list.push_back(Currency(CurrencyType::Gold, AfkGold));
  if (AfkExp > 0) list.push_back(Currency(CurrencyType::LevelExp, AfkExp));
  for (const auto& [id, item] : Items) {
    if (item.count >= 1) list.push_back(item);
  }
  return list;
}

// Gold and items are credited here, but experience is only shown flying and returned, so the
// caller has to credit it. It is copied first because Clear zeroes the total.
int64_t LocalSave::HarvestData::Get_to_pack() {
  LocalSave* save = LocalSave::Instance();
  const int64_t exp = AfkExp;
  SaveLinks& links = SaveLinks::Get();
  if (AfkGold >= 1) {
    save->Modify_Gold(AfkGold, false, "Afk Reward");
    links.FlyCurrency(ToId(CurrencyType::Gold), AfkGold);
  }
  if (AfkExp > 0) links.FlyCurrency(ToId(CurrencyType::LevelExp), AfkExp);
  for (const auto& [id, item] : Items) {
    if (item.count > 0) save->AddProp(item);
  }
  engine::Log::Info("analytics afk_reward step=end result=success reason= gold=" + std::to_string(AfkGold) +
                    " exp=" + std::to_string(AfkExp) + " scroll=0 soulstone=0");
  Clear();
  links.SendNotification("MainUI_HarvestUpdate");
  return exp;
}

void LocalSave::HarvestData::Clear() {
  AfkGold = 0;
  AfkExp = 0;
  Items.clear();
  // One reading sets both times, so the new period starts with no minutes pending.
  AfkTime = LastTime = Utils::GetTimeStamp();
  Refresh();
}

void LocalSave::HarvestData::Unlock() {
  Clear();
  SaveLinks::Get().SendNotification("MainUI_HarvestUpdate");
}

void LocalSave::HarvestData::AddItem(const DropModel::DropData& data) {
  // A repeated id raises the count of the stored entry, capped at the 32-bit maximum; the entry's
  // other fields stay those of the first drop.
  auto it = Items.find(data.id);
  if (it == Items.end()) Items.emplace(data.id, data);
  else it->second.count = ClampCount(int64_t{it->second.count} + data.count);
  Refresh();
}

void LocalSave::HarvestData::AddGold(int64_t gold) {
  AfkGold = SaturatedAdd(AfkGold, gold);
  Refresh();
}

bool LocalSave::HarvestData::can_have_equipexp() const {
  const AfkReward* row = HarvestRow();
  return row != nullptr && row->EquipExp > 0;
}

// --- The quick reward, on the device clock ---

namespace {
int64_t DeviceNowMs() { return engine::WallClock::UtcNowMs(); }
}  // namespace

void LocalSave::HarvestFastData::Unlock() {
  unlocked = true;
  Refresh();
}

void LocalSave::HarvestFastData::InitLastTime() {
  // Backdates the timestamp by a whole period, making the reward ready at once: with 60 minutes it
  // lies 3,600,000 ms in the past.
  LastTimeMs = DeviceNowMs() - int64_t{minutes} * 60000;
  Refresh();
}

// At the period's end itself it is ready: right after unlocking it must be, however little time passed.
bool LocalSave::HarvestFastData::IsAvailable() const { return LastTimeMs + int64_t{minutes} * 60000 <= DeviceNowMs(); }

void LocalSave::HarvestFastData::SetLastTime() {
  LastTimeMs = DeviceNowMs();
  Refresh();
}

int64_t LocalSave::HarvestFastData::GetWaitTime() const {
  // The value -1 means ready, which keeps it apart from 0, a wait of less than half a second.
  if (IsAvailable()) return -1;
  const int64_t ms = LastTimeMs + int64_t{minutes} * 60000 - DeviceNowMs();
  // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
  return (ms + 500) / 1000;
}

// Computes the reward without random rolls and changes nothing, so repeated calls agree while the
// level, its row and the period stay the same.
std::vector<DropModel::DropData> LocalSave::HarvestFastData::GetFastReward() const {
  std::vector<DropModel::DropData> list;
  if (LocalSave::Instance()->Card_GetHarvestLevel() == 0) return list;
  const AfkReward* row = HarvestRow();
  if (row == nullptr) return list;
  const int64_t m = minutes;
  auto add = [&list](CurrencyType type, int64_t count) {
    if (count > 0) list.push_back(Currency(type, count));
  };
  // Expected drops over the period, rounded up: 60 minutes at 250 give (15000 + 9999) / 10000 = 2,
  // while a chance of 0 gives 0 and is left out.
  auto expected = [m](int32_t chance) { return (m * chance + kChanceScale - 1) / kChanceScale; };
  add(CurrencyType::Gold, m * row->GoldDrop);
  add(CurrencyType::EquipScroll_Random, expected(row->EquipExp));
  add(CurrencyType::SoulStone, expected(row->Soul));
  add(CurrencyType::LevelExp, m * row->Exp);
  return list;
}

namespace {
const DateTime kEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
constexpr int64_t kTicksPerMs = 10000;
}  // namespace

std::string LocalSave::HarvestFastData::FormatUtc(int64_t ms) {
  const DateTime time(kEpoch.Ticks() + ms * kTicksPerMs, DateTimeKind::Utc);
  // The fraction is written only when there is one: 1500 becomes 1970-01-01T00:00:01.500Z, and
  // 1000 ends in 01Z.
  return time.ToString(ms % 1000 != 0 ? "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" : "yyyy-MM-dd'T'HH:mm:ss'Z'");
}

int64_t LocalSave::HarvestFastData::ParseUtc(const std::string& text) {
  std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) {
    SdkManager::Bugly_Report("LocalSave_HarvestFast", "unreadable LastTime \"" + text + "\"");
    // Unreadable text counts as the epoch itself.
    return 0;
  }
  // A text with a zone comes back as local time; one without counts as UTC.
  const DateTime utc = time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : *time;
  // Integer division drops whatever is finer than a millisecond.
  return (utc.Ticks() - kEpoch.Ticks()) / kTicksPerMs;
}
