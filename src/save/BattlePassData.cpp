// The battle pass record: the season window and its start-over, pass experience, bought levels and the
// claims of level, paid and extra rewards.
#include "src/save/BattlePassData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/ShopModels.h"

namespace {

constexpr const char* kContext = "Free Battle Pass";  // the analytics context of every pass grant
constexpr const char* kTipCompleteLevelFirst = "Tips_CompleteLevelFirst";
constexpr const char* kTipUnlockRequire = "UI_BP_UNLOCK_REQUIRE";
constexpr const char* kTipClaimAll = "UI_CLAIM_ALL_DESC";

const BattlePassModel& Model() { return LocalModelManager::Instance().BattlePassModel(); }

// A season date as Unix seconds, the text read as UTC; nothing (reported) for a text that does not read.
std::optional<int64_t> SeasonTime(const std::string& text, const char* which) {
  const std::optional<int64_t> seconds = engine::Culture::ParseDate(text);
  if (!seconds) {
    SdkManager::Bugly_Report("BattlePassData", std::string(which) + " \"" + text + "\" is not a date; the season is closed");
  }
  return seconds;
}

}  // namespace

// Tells only whether the level has been reached; the claimed flags and the paid pass are not
// considered. Without a pass record the answer is false.
bool BattlePassManager::BattlePassProperty::canClaim() const {
  const BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  return pass != nullptr && pass->currentLevel() >= level;
}

bool BattlePassManager::BattlePassData::getDataSuccess() const { return Model().getConfigDataSuccess(); }

bool BattlePassManager::BattlePassData::isComplete() const { return currentLevel() >= Model().maxBPLevel(); }

// Can be called repeatedly. The window is set first because isBattlePassSeasonOpen, which decides
// on the reset below, reads it. While the season data are missing the window keeps its earlier
// values.
void BattlePassManager::BattlePassData::InitData() {
  ++callTime;
  if (getDataSuccess()) {
    const BattlePassSeason& season = Model().GetSeasonData();
    const std::optional<int64_t> start = SeasonTime(season.StartDate, "StartDate");
    const std::optional<int64_t> end = SeasonTime(season.ExpirationDate, "ExpirationDate");
    // Unreadable dates close the season rather than guess a window: nothing is reset on them.
    passStartTime = start && end ? *start : 0;
    // Both ends become 0 if either date fails, and no present time lies inside such a window.
    passExistTime = start && end ? *end : 0;
  }
  engine::Log::Info(std::to_string(callTime) + " === " +
                    (getDataSuccess() ? "<color=green>Get BattlePass data SUCCESS</color>"
                                      : "<color=red>Get BattlePass data FAIL</color>"));
  if (!dataDic.empty()) {
    // A different season number alone is not enough: until the new season is running, the old
    // claims and experience stay.
    if (Model().GetSeasonData().Season != Season && isBattlePassSeasonOpen()) ResetBattlePassData();
    SaveLinks::Get().SendNotification("MainUI_Init_BattlePass");
    return;
  }
  // If there are no level rows yet, dataDic stays empty and the next InitData comes back here to
  // try again.
  CreateBattlePassData();
  Refresh();
}

void BattlePassManager::BattlePassData::CreateBattlePassData() {
  for (const BattlePass& row : Model().GetAllBeans()) {
    BattlePassProperty entry;
    entry.level = row.Level;
    dataDic.emplace(row.Level, entry);  // a level already held keeps its claims
  }
  // The season number is taken only from real data; otherwise the old one stays, and InitData can
  // still notice the change later.
  if (getDataSuccess()) Season = Model().GetSeasonData().Season;
  passExp = kExpPerLevel;
  eRewardClaimTimes = 0;
}

void BattlePassManager::BattlePassData::ResetBattlePassData() {
  // The clearing must come before CreateBattlePassData, which keeps the claims of any level it
  // finds in the map.
  dataDic.clear();
  passUnlocked = false;
  CreateBattlePassData();
  if (const Shop* pack = LocalModelManager::Instance().ShopModel().GetBatllePassRecords()) {
    LocalSave::Instance()->mShopOffer()->MarkAsAvailable(pack->ID);
  } else {
    SdkManager::Bugly_Report("BattlePassData", "no shop row sells the pass; its pack stays as it was");
  }
  Refresh();
}

bool BattlePassManager::BattlePassData::isBattlePassSeasonOpen() const {
  const int64_t now = engine::WallClock::UtcNowSeconds();
  // Both bounds are exclusive: at the exact second of the start or the end the season counts as
  // closed.
  return getDataSuccess() && passStartTime < now && now < passExistTime;
}

void BattlePassManager::BattlePassData::UnlockPass() {
  passUnlocked = true;
  Refresh();
  SaveLinks::Get().SendNotification("PUB_UI_UPDATE_CURRENCY");
}

void BattlePassManager::BattlePassData::AddPassExp(int32_t exp) {
  // Saturated: experience only grows within a season, and a wrap would take every level away.
  const int64_t sum = int64_t{passExp} + exp;
  // The sum is made in 64 bits before it is cut: 2147483600 + 100 is stored as 2147483647, and a
  // negative sum as 0.
  passExp = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  Refresh();
}

// The pointer leads into dataDic, so writes through it change the record. ResetBattlePassData
// clears the map, and a pointer must not be kept across it.
BattlePassManager::BattlePassProperty* BattlePassManager::BattlePassData::GetBattlePassProperty(int32_t level) {
  auto it = dataDic.find(level);
  return it == dataDic.end() ? nullptr : &it->second;
}

void BattlePassManager::BattlePassData::PurchaseBPLevel() {
  // Read before passExp changes, since the price depends on it. At 250 experience the level is 2,
  // the price is 50 and the new experience 300. Exactly on a level start, such as 300, a full 100
  // is charged and the result is 400.
  const int32_t price = expRequireToNextLV();
  LocalSave::Instance()->Modify_Diamond(-price, true, "Buy_Level_BP");
  passExp = currentLevel() * kExpPerLevel + kExpPerLevel;  // the next level's start; nothing carried over
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_BattlePass");
}

// Shared by the free and paid claims. All refusals come before the grant, so a refused claim
// leaves the record as it was.
bool BattlePassManager::BattlePassData::Claim(int32_t level, bool paid) {
  SaveLinks& links = SaveLinks::Get();
  // Without the pass the unlock text comes first, whatever the level.
  if (paid && !passUnlocked) {
    links.ShowTip(kTipUnlockRequire);
    return false;
  }
  if (currentLevel() < level) {
    links.ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  BattlePassProperty* entry = GetBattlePassProperty(level);
  const BattlePass* row = Model().GetBeanByLevel(level);
  if (entry == nullptr || row == nullptr) {
    SdkManager::Bugly_Report(paid ? "Battle_Pass_paid" : "Battle_Pass_free",
                             "level " + std::to_string(level) + " is not in the record or the level rows");
    return false;
  }
  // A reference into the stored entry, so that setting it after the grant marks the right side of
  // this level as claimed.
  bool& claimed = paid ? entry->paidRewardClaimed : entry->freeRewardClaimed;
  if (claimed) return false;
  const std::vector<DropModel::DropData> granted =
      LocalSave::Instance()->GetDropFromString(paid ? row->PaidReward : row->FreeReward, true, kContext);
  claimed = true;
  Refresh();
  TableLinks::Get().ShowRewardSimple(granted);
  return true;
}

bool BattlePassManager::BattlePassData::OnClaimFreeReward(int32_t level) { return Claim(level, false); }

bool BattlePassManager::BattlePassData::OnClaimPaidReward(int32_t level) { return Claim(level, true); }

bool BattlePassManager::BattlePassData::CanClaimExtraReward() const {
  const int32_t m = Model().maxBPLevel();
  const int32_t n = eRewardClaimTimes;
  // Each extra reward needs one more level past the last: with m at 30 the first needs level 31
  // and the fifth level 35. Apart from the check for the extra row, GetExtraReward tests the same
  // conditions in steps, to choose a tip for each refusal.
  return currentLevel() > m && passUnlocked && currentLevel() >= m + n + 1 && n < kMaxExtraRewards;
}

bool BattlePassManager::BattlePassData::GetExtraReward(int32_t level) {
  SaveLinks& links = SaveLinks::Get();
  const int32_t m = Model().maxBPLevel();
  const int32_t n = eRewardClaimTimes;
  if (currentLevel() <= m) {
    links.ShowTip(kTipCompleteLevelFirst);
    return false;
  }
  if (!passUnlocked) {
    links.ShowTip(kTipUnlockRequire);
    return false;
  }
  if (currentLevel() < m + n + 1) {
    // With all five claimed, the formula would ask for a sixth level past the last, so the player
    // is told that everything is claimed and not to play on.
    links.ShowTip(n == kMaxExtraRewards ? kTipClaimAll : kTipCompleteLevelFirst);
    return false;
  }
  if (n >= kMaxExtraRewards) {
    links.ShowTip(kTipClaimAll);
    return false;
  }
  // Without an extra row nothing is counted: the claim stays for when the row is there.
  if (Model().GetBeanByLevel(static_cast<int32_t>(Model().GetAllBeans().size())) == nullptr) {
    Model().getExtraReward();  // reports the missing row
    return false;
  }
  const std::vector<DropModel::DropData> granted =
      LocalSave::Instance()->GetDropFromString(Model().getExtraReward(), true, kContext);
  ++eRewardClaimTimes;
  if (eRewardClaimTimes == kMaxExtraRewards) {
    // Marks the extra row's entry as claimed only with the last extra reward, so rewardAvailable
    // stops counting that level from then on.
    if (BattlePassProperty* entry = GetBattlePassProperty(level)) entry->freeRewardClaimed = entry->paidRewardClaimed = true;
  }
  Refresh();
  TableLinks::Get().ShowRewardSimple(granted);
  return true;
}

int32_t BattlePassManager::BattlePassData::rewardAvailable() const {
  for (const auto& [level, entry] : dataDic) {
    // An unclaimed paid reward counts only once the pass is unlocked. As a new record starts at
    // level 1, an unclaimed first level already gives 1.
    if (currentLevel() >= level && (!entry.freeRewardClaimed || (passUnlocked && !entry.paidRewardClaimed))) return 1;
  }
  return 0;
}
