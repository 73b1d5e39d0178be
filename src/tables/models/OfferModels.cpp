/*
 * Fills the offer and fund lists and answers which offers are open and what they give. Personal
 * offers and funds come from configuration tables, with their list columns split at semicolons
 * once, at load. Rewards stay as text until asked for, when DropModel turns them into drop data.
 * The segment stored by SetUserPlayfabSegment decides which personal offers match a trigger. Dated
 * offers arrive through SetOfferFromPlayfab and are checked against the clock on each query.
 */
#include "src/tables/models/OfferModels.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {

// Shared by both funds: the caller looks up the row and names the free or premium list by member
// pointer, so the missing-row check exists once. The tag tells in the report which fund and which
// list was asked for.
template <typename TBean>
std::vector<DropModel::DropData> FundReward(const TBean* row, std::vector<std::string> TBean::*list, int32_t level, const char* tag) {
  if (row == nullptr) {
    SdkManager::Bugly_Report(tag, "GetDrops lv[" + engine::Culture::ToString(level) + "] is invalid.");
    return {};
  }
  return DropModel::GetDropDatas(row->*list);
}

}  // namespace

void PersonalOfferModel::Init() {
  if (const ConfigPersonalOffer* table = ConfigManager::Instance().configPersonalOffer.get()) Init(*table);
}

void PersonalOfferModel::Init(const ConfigPersonalOffer& table) {
  if (_init) return;
  for (const ConfigPersonalOfferRecord& r : table.GetAllConfig()) {
    // The values are matched to PersonalOffer's fields by position, so this order must follow the
    // struct. TimeDuration and ReTriggerTime are both int32_t, and swapping them would still
    // compile.
    mList.push_back(PersonalOffer{r.ID, r.ProductID, SplitList(r.GetReward(), ';'),
                                  ToInts(SplitList(r.TargetUser, ';'), "ConfigPersonalOffer", "TargetUser"), r.ResetType, r.EventTrigger,
                                  ToInts(SplitList(r.SpecialCondition, ';'), "ConfigPersonalOffer", "SpecialCondition"), r.TimeDuration,
                                  r.ReTriggerTime});
  }
  _init = true;
}

void PersonalOfferModel::SetUserPlayfabSegment(int32_t value) {
  // Stored before the triggers go out, because GetAllOfferByConditions filters by this segment and
  // would otherwise still use the previous one.
  targetPlayer = value;
  playfab_connnected = true;
  InvokePersonalOffer();
}

void PersonalOfferModel::InvokePersonalOffer() {
  TableLinks::Get().TriggerPersonalOffer(static_cast<int32_t>(PersonalOfferCondition::Login));
  TableLinks::Get().TriggerPersonalOffer(static_cast<int32_t>(PersonalOfferCondition::WeeklyOffer));
}

// An offer must match the trigger and also list the stored segment. Until a segment is set,
// targetPlayer is 0, so only rows that list 0 can match. The pointers refer to rows inside mList
// and must not outlive the model.
std::vector<const PersonalOffer*> PersonalOfferModel::GetAllOfferByConditions(int32_t triggerID) const {
  std::vector<const PersonalOffer*> offers;
  for (const PersonalOffer& offer : mList) {
    if (offer.EventTrigger != triggerID) continue;
    if (std::find(offer.TargetUser.begin(), offer.TargetUser.end(), targetPlayer) != offer.TargetUser.end()) offers.push_back(&offer);
  }
  return offers;
}

std::vector<DropModel::DropData> PersonalOfferModel::GetReward(int32_t id) const {
  const PersonalOffer* offer = GetBeanById(id);
  if (offer == nullptr) {
    engine::Log::Error("GetDrops id[" + engine::Culture::ToString(id) + "] is invalid.");
    return {};
  }
  return DropModel::GetDropDatas(offer->OfferReward);
}

bool LimitOfferData::Durationable() const {
  const int64_t now = engine::WallClock::UtcNowSeconds();
  // Both ends are exclusive: with a start of 100 and an end of 200, the offer is open from 101 to
  // 199.
  return now < ExpiredTime && StartTime < now;
}

bool LimitOfferData::isAvailable() const {
  if (TableLinks::Get().isPackPurchased(ID)) return false;
  return Durationable();
}

void LimitTimeOfferModel::SetOfferFromPlayfab(const std::vector<LimitOfferRawData>& offers) {
  for (const LimitOfferRawData& raw : offers) {
    const std::optional<int64_t> start = engine::Culture::ParseDate(raw.StartDate);
    const std::optional<int64_t> end = engine::Culture::ParseDate(raw.ExpirationDate);
    // Both dates must parse, since an offer needs both ends of its window; one bad entry does not
    // stop the rest.
    if (!start || !end) {
      SdkManager::Bugly_Report("LimitTimeOfferModel", "offer " + engine::Culture::ToString(raw.ID) + " has dates that do not read");
      continue;
    }
    mList.push_back(LimitOfferData{raw.ID, *start, *end});
  }
  // Looks at the whole list, not just this call's entries, so the flag stays set once an offer has
  // been stored.
  if (!mList.empty()) haveOffer = true;
  engine::Log::Info(haveOffer ? "<color=green>Get offer data SUCCESS</color>" : "<color=red>Get offer data FAIL</color>");
}

bool LimitTimeOfferModel::HaveDealAvailable() const {
  if (!haveOffer) return false;
  // Worked out anew on each call, since the answer changes with time and purchases; one open,
  // unbought offer is enough.
  return std::any_of(mList.begin(), mList.end(), [](const LimitOfferData& offer) { return offer.isAvailable(); });
}

void GemFundingModel::InitData() {
  if (const ConfigGemFunding* table = ConfigManager::Instance().configGemFunding.get()) InitData(*table);
}

void GemFundingModel::InitData(const ConfigGemFunding& table) {
  if (_init) return;
  for (const ConfigGemFundingRecord& r : table.GetAllConfig()) {
    mList.push_back(GemFunding{r.Chapter, SplitList(r.GetFreeReward(), ';'), SplitList(r.GetPremiumReward(), ';')});
  }
  _init = true;
}

std::vector<DropModel::DropData> GemFundingModel::GetFreeReward(int32_t level) const {
  // The level is matched against the row's Chapter, which is this fund's key.
  return FundReward(GetBeanByChapter(level), &GemFunding::FreeReward, level, "Gem_Pass_free");
}

std::vector<DropModel::DropData> GemFundingModel::GetPremiumReward(int32_t level) const {
  return FundReward(GetBeanByChapter(level), &GemFunding::PremiumReward, level, "Gem_Pass_premium");
}

void ShardFundingModel::InitData() {
  if (const ConfigShardFunding* table = ConfigManager::Instance().configShardFunding.get()) InitData(*table);
}

void ShardFundingModel::InitData(const ConfigShardFunding& table) {
  if (_init) return;
  for (const ConfigShardFundingRecord& r : table.GetAllConfig()) {
    // Any nonzero table value marks the row as special.
    mList.push_back(ShardFunding{r.Level, SplitList(r.GetFreeReward(), ';'), SplitList(r.GetPremiumReward(), ';'), r.SpecialShard != 0,
                                 r.SpecialNum});
  }
  _init = true;
}

std::vector<DropModel::DropData> ShardFundingModel::GetFreeReward(int32_t level) const {
  return FundReward(GetBeanByLevel(level), &ShardFunding::FreeReward, level, "Shard_Pass_free");
}

std::vector<DropModel::DropData> ShardFundingModel::GetPremiumReward(int32_t level) const {
  return FundReward(GetBeanByLevel(level), &ShardFunding::PremiumReward, level, "Shard_Pass_premium");
}
