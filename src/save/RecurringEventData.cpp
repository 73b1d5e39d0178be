/*
 * Keeps one player's progress through a timed season: points that unlock step rewards, packs and
 * quests renewed daily, and a wheel whose chests open by spin count. InitNewSeason takes a higher
 * season number and copies the reward and wheel tables into the record; Init then renews the free
 * spin, packs and quests once a day while the season runs. BuyPack feeds AddScore, whose Score
 * together with CurrentDay decides what ClaimAll may grant, while Modify_TotalSpinCount moves the
 * separate TotalSpin that the chests are measured against. Methods that change progress end in
 * Refresh(), after their fields are set.
 */
#include "src/save/RecurringEventData.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"
#include "src/save/QuestData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/ShopModels.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int32_t kPackShopType = 11;

// The bound of a clamp that may not exist: without steps (chests) only the lower bound 0 holds.
int32_t ClampTo(int64_t value, std::optional<int32_t> top) {
  // Callers add in 64 bits first, so a sum past the int32 range is still whole when it is cut
  // here. With top 100, -5 gives 0 and 130 gives 100.
  value = std::max<int64_t>(value, 0);
  if (top) value = std::min<int64_t>(value, *top);
  return static_cast<int32_t>(value);
}

}  // namespace

bool RecurringEventData::IsAvailable() const {
  const int64_t now = Utils::GetTimeStamp();
  return SeasonStartTime < now && now < SeasonExpiredTime;
}

// No upper bound: the count runs on after the season expires. 90000 seconds after the start, 90000
// / 86400 is 1, so it is day 2.
int32_t RecurringEventData::CurrentDay() const {
  // Integer division truncates toward zero: day 1 also covers the 24 hours before the start.
  return static_cast<int32_t>((Utils::GetTimeStamp() - SeasonStartTime) / kDay) + 1;
}

// RefreshTime holds the midnight that was next at the last refresh. Later the same day GetNextDate
// gives that same value and the test fails; a day later it gives one 86400 higher and the test
// passes.
bool RecurringEventData::isDateRefresh() const { return RefreshTime < Utils::GetNextDate(); }

void RecurringEventData::Init() {
  if (Season == 0 || !IsAvailable() || !isDateRefresh()) return;
  RefreshTime = Utils::GetNextDate();
  IsFreeSpin = true;
  RefreshPack();
  RefreshQuest();
  Refresh();
}

void RecurringEventData::InitNewSeason(const RecurringEventSeasonTileData& data) {
  if (data.Season != 0 && Season < data.Season) {
    // Both dates are parsed before a field is touched, so an unreadable one leaves the former
    // season, its points and its claims as they were.
    const std::optional<int64_t> start = engine::Culture::ParseDate(data.StartDate);
    const std::optional<int64_t> end = engine::Culture::ParseDate(data.ExpirationDate);
    if (!start || !end) {
      SdkManager::Bugly_Report("RecurringEventData", "season " + std::to_string(data.Season) + " has dates that do not read (\"" +
                                                         data.StartDate + "\", \"" + data.ExpirationDate + "\"): not taken");
      return;
    }
    Season = data.Season;
    SeasonStartTime = *start;
    SeasonExpiredTime = *end;
    Score = 0;
    TotalSpin = 0;
    InitReward();
    InitLuckyWheel();
    Refresh();
    return;
  }
  // Holds only while no season was ever taken. With both bounds at -1 IsAvailable stays false, and
  // a later call skips this because SeasonExpiredTime is no longer 0.
  if (Season == 0 && SeasonExpiredTime == 0) {
    SeasonStartTime = -1;
    SeasonExpiredTime = -1;
  }
}

void RecurringEventData::InitReward() {
  const RecurringEventRewardModel& model = LocalModelManager::Instance().RecurringEventRewardModel();
  // The list is replaced whole, so claim marks of the season before go with it.
  Rewards = model.Rewards;
  Steps = model.Steps;
}

void RecurringEventData::InitLuckyWheel() {
  const LuckyWheelModel& model = LocalModelManager::Instance().LuckyWheelModel();
  WheelParts = model.WheelParts ? *model.WheelParts : std::vector<WheelPartData>{};
  WheelChests = model.Chests ? *model.Chests : std::vector<WheelChestData>{};
}

void RecurringEventData::RefreshPack() {
  // Rebuilding makes each pack available again and forgets purchases, hence the day check in Init.
  Packs.clear();
  for (const Shop* row : LocalModelManager::Instance().ShopModel().GetAllShopByType(kPackShopType)) Packs.push_back({row->ID, true});
}

void RecurringEventData::RefreshQuest() {
  QuestIDs.clear();
  LocalModelManager& models = LocalModelManager::Instance();
  const int32_t role = models.PersonalOfferModel().TargetPlayer();
  std::vector<const Quest*> weighted;
  for (const Quest* quest : models.QuestModel().GetListQuestByType(QuestType::Recurring)) {
    if (std::find(quest->UserRole.begin(), quest->UserRole.end(), role) == quest->UserRole.end()) continue;
    // Weight 0 means the quest is in the list without a draw; a positive weight enters it in the
    // draw; a negative one leaves it out.
    if (quest->Weight == 0) QuestIDs.push_back(quest->ID);
    else if (quest->Weight > 0) weighted.push_back(quest);
  }
  // Drawn without putting back, which is what drawing again on a repeat amounts to; a short pool gives
  // what it has instead of drawing for ever, and an empty one is not drawn from.
  if (static_cast<int32_t>(weighted.size()) < kQuestPicks)
    SdkManager::Bugly_Report("RecurringEventData", "role " + std::to_string(role) + " has " + std::to_string(weighted.size()) +
                                                       " weighted recurring quests, fewer than " + std::to_string(kQuestPicks));
  for (int32_t pick = 0; pick < kQuestPicks && !weighted.empty(); ++pick) {
    // The pool is rebuilt from what is left on each pick. With weights 5, 3 and 2, once the first
    // is drawn the next pick is between 3 and 2.
    WeightRandom<> pool;
    for (const Quest* quest : weighted) pool.Add(quest->ID, quest->Weight);
    const int32_t id = pool.GetRandom();
    QuestIDs.push_back(id);
    // Relies on the drawn ID being one just added: erasing at end() would be undefined.
    weighted.erase(std::find_if(weighted.begin(), weighted.end(), [id](const Quest* q) { return q->ID == id; }));
  }
}

const std::vector<RecurringPack>& RecurringEventData::GetPacks() {
  // An empty list counts as not yet filled, so it is built on first use even if Init has not run.
  if (Packs.empty()) RefreshPack();
  return Packs;
}

const std::vector<int32_t>& RecurringEventData::GetQuestIDs() {
  if (QuestIDs.empty()) RefreshQuest();
  return QuestIDs;
}

void RecurringEventData::AddScore(int32_t value) {
  int32_t next = 0;
  // Finds the first step above the old Score, which needs Steps in ascending order, as does the
  // loop for reached below.
  for (int32_t step : Steps) {
    if (step > Score) {
      next = step;
      break;
    }
  }
  std::optional<int32_t> top;
  if (!Steps.empty()) top = *std::max_element(Steps.begin(), Steps.end());
  Score = ClampTo(int64_t{Score} + value, top);
  Refresh();
  // Logs only when a new step was crossed, and once per call. With steps 10, 20, 30 and Score 5,
  // adding 18 gives 23: next is 10, reached is 20, and only 20 is logged. When no step lay ahead,
  // next is still 0.
  if (next == 0 || Score < next) return;
  int32_t reached = 0;
  for (int32_t step : Steps) {
    if (step <= Score) reached = step;
  }
  SaveLinks::Get().LogRecurringMilestone(reached);
}

int32_t RecurringEventData::GetMaxSpin() const {
  int32_t top = 0;
  for (const WheelChestData& chest : WheelChests) top = std::max(top, chest.Point);
  return top;
}

void RecurringEventData::Modify_TotalSpinCount(int32_t count, bool isFree) {
  std::optional<int32_t> next;
  for (const WheelChestData& chest : WheelChests) {
    if (chest.Point > TotalSpin) {
      next = chest.Point;
      break;
    }
  }
  std::optional<int32_t> top;
  // GetMaxSpin gives 0 without chests, which as a bound would pin TotalSpin at 0, so no bound is
  // set then.
  if (!WheelChests.empty()) top = GetMaxSpin();
  TotalSpin = ClampTo(int64_t{TotalSpin} + count, top);
  if (isFree) IsFreeSpin = false;
  Refresh();
  if (!next || TotalSpin < *next) return;
  int32_t reached = 0;
  for (const WheelChestData& chest : WheelChests) {
    if (chest.Point <= TotalSpin) reached = chest.Point;
  }
  SaveLinks::Get().LogWheelMilestone(reached);
}

void RecurringEventData::BuyPack(const Shop& shopData) {
  auto pack = std::find_if(Packs.begin(), Packs.end(), [&](const RecurringPack& p) { return p.ID == shopData.ID; });
  if (pack == Packs.end()) {
    engine::Log::Error("Recurring:: Pack not found !!!");
    return;
  }
  // Cleared before AddScore, which calls Refresh() itself, so that call already finds the pack
  // sold.
  pack->IsAvailable = false;
  AddScore(shopData.ProductNum);
  SaveLinks::Get().SendNotification("RecurringUI_BuyPack");
  Refresh();
}

void RecurringEventData::OpenChest(int32_t point) {
  auto chest = std::find_if(WheelChests.begin(), WheelChests.end(), [point](const WheelChestData& c) { return c.Point == point; });
  if (chest == WheelChests.end()) return;
  // Only sets the mark that IsLuckyWheelNoti reads; the drops come separately from
  // GetRewardByChestPoint.
  chest->IsOpen = true;
  Refresh();
}

std::vector<DropModel::DropData> RecurringEventData::GetRewardByChestPoint(int32_t point) const {
  auto chest = std::find_if(WheelChests.begin(), WheelChests.end(), [point](const WheelChestData& c) { return c.Point == point; });
  return chest != WheelChests.end() ? chest->Drops() : std::vector<DropModel::DropData>{};
}

// True as soon as a single entry can be claimed, not only when all can.
bool RecurringEventData::CanClaimAll() const {
  return std::any_of(Rewards.begin(), Rewards.end(), [this](const RecurringEventRewardItemData& r) { return Claimable(r); });
}

void RecurringEventData::ClaimAll() {
  std::vector<size_t> collected;
  std::vector<DropModel::DropData> drops;
  for (size_t i = 0; i < Rewards.size(); ++i) {
    if (!Claimable(Rewards[i])) continue;
    collected.push_back(i);
    drops.push_back(Rewards[i].DropData());
  }
  if (collected.empty()) return;
  // Marked only once everything is granted: a claim that ends before that can be made again.
  auto markClaimed = [this, collected] {
    // Holds indices by value because this may run after ClaimAll has returned; the size check
    // covers a Rewards list replaced by a shorter one meanwhile. The record itself must outlive
    // the callback.
    for (size_t i : collected) {
      if (i < Rewards.size()) Rewards[i].isClaim = true;
    }
    Refresh();
    SaveLinks::Get().SendNotification("RecurringUI_UpdateRewards");
    SaveLinks::Get().SendNotification("RecurringUI_UpdateRewardNoti");
  };
  // One selection reward sends the whole batch this way: with one among five drops, all five wait
  // for the callback to be marked.
  if (std::any_of(drops.begin(), drops.end(), [](const DropModel::DropData& d) { return d.type == PropType::eRewardSelection; })) {
    SaveLinks::Get().ShowRewardsWithSelection(drops, markClaimed);
    return;
  }
  // Without a selection the claim finishes within this call; entries are marked first, so
  // Claimable already refuses them while the drops are granted.
  for (size_t i : collected) Rewards[i].isClaim = true;
  const std::vector<DropModel::DropData> granted = LocalSave::Instance()->GetDropFromString(drops, true, kRewardContext);
  if (!granted.empty()) TableLinks::Get().ShowRewardSimple(granted);
  Refresh();
  SaveLinks::Get().SendNotification("RecurringUI_UpdateRewards");
  SaveLinks::Get().SendNotification("RecurringUI_UpdateRewardNoti");
}

bool RecurringEventData::IsQuestNoti() const {
  const QuestManager::QuestData* quests = LocalSave::Instance()->mQuest();
  if (quests == nullptr) return false;
  // Reads QuestIDs directly rather than through GetQuestIDs, so asking for the notice does not
  // draw quests.
  return std::any_of(QuestIDs.begin(), QuestIDs.end(), [quests](int32_t id) { return quests->HaveRewardAvaiable(id); });
}

bool RecurringEventData::IsRewardNoti() const { return CanClaimAll(); }

bool RecurringEventData::IsLuckyWheelNoti() const {
  return std::any_of(WheelChests.begin(), WheelChests.end(), [this](const WheelChestData& c) { return !c.IsOpen && TotalSpin >= c.Point; });
}
