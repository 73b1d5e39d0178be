/*
 * Turns a design table and two backend JSON documents into reward lists, and runs the redeeming of
 * gift codes. The document overloads parse and check the text first and only then call the
 * overload that replaces the lists, so a rejected text leaves the earlier data in place. Season
 * rewards are matched to score steps by their position within the day. Gift codes work through
 * callbacks: a request goes out through TableLinks, and its answer updates dataSuccess or leads to
 * SendReward.
 */
#include "src/tables/models/SeasonModels.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/TitleDataJson.h"

void RecurringEventModel::Init() {
  if (const ConfigRecurringEvent* table = ConfigManager::Instance().configRecurringEvent.get()) Init(*table);
}

void RecurringEventModel::Init(const ConfigRecurringEvent& table) {
  // Rows are appended, so without this flag a repeated call would list every event twice.
  if (_init) return;
  for (const ConfigRecurringEventRecord& r : table.Records()) {
    mList.push_back(RecurringEventItemModel{r.ID, ToInts(SplitList(r.GetPoints(), ';'), "ConfigRecurringEvent", "Points"),
                                            SplitList(r.GetRewards(), ';')});
  }
  _init = true;
}

bool RecurringEventRewardItemData::isClaimable() const {
  const int32_t day = TableLinks::Get().RecurringCurrentDay();
  const int32_t score = TableLinks::Get().RecurringScore();
  // Both limits are inclusive and earlier days stay open: on day 3 with 200 points, a reward of
  // day 2 needing 150 is claimable. isClaim is not looked at, so a reward already taken can still
  // give true.
  return day >= Day && score >= ScoreNeed;
}

std::string RecurringEventRewardItemData::ToString() const {
  return "Day " + engine::Culture::ToString(Day) + " :: ScoreNeed " + engine::Culture::ToString(ScoreNeed) + " :: ProductID " + ProductID +
         " :: isClaim " + (isClaim ? "True" : "False");
}

void RecurringEventRewardModel::InitFromTileData(const std::vector<int32_t>& steps, const std::vector<std::string>& dayRewards) {
  // Steps has to be replaced before the loop, which takes both its limit and each ScoreNeed from
  // it.
  Steps = steps;
  Rewards.clear();
  for (size_t i = 0; i < dayRewards.size(); ++i) {
    const std::vector<std::string> parts = SplitList(TrimQuotes(dayRewards[i]), ';');
    if (parts.size() > Steps.size()) {
      SdkManager::Bugly_Report("RecurringEventRewardModel", "day " + engine::Culture::ToString(static_cast<uint64_t>(i + 1)) +
                                                                 " has more rewards than steps");
    }
    // Rewards and steps pair up by position: with steps 10, 20, 30, a day 2 text of two rewards
    // gives entries needing 10 and 20, and the step of 30 gets none that day.
    for (size_t j = 0; j < parts.size() && j < Steps.size(); ++j) {
      // Each entry starts unclaimed, so a rebuild forgets the claim flags held in the previous
      // Rewards.
      Rewards.push_back(RecurringEventRewardItemData{static_cast<int32_t>(i + 1), Steps[j], parts[j], false});
    }
  }
}

bool RecurringEventRewardModel::InitFromTileData(const std::string& document) {
  const std::optional<engine::Json> json = title_data::Parse("RecurringEventReward", document);
  if (!json) return false;
  if (!json->is_object()) {
    SdkManager::Bugly_Report("TitleData", "document \"RecurringEventReward\" is not an object");
    return false;
  }
  std::vector<int32_t> steps;
  std::vector<std::string> days;
  // A missing or non-array Steps leaves the list empty. The call still returns true, but with no
  // steps to pair with, Rewards ends up empty.
  if (const auto found = json->find("Steps"); found != json->end() && found->is_array()) {
    for (const engine::Json& step : *found) steps.push_back(title_data::IntOf(step));
  }
  if (const auto found = json->find("Rewards"); found != json->end() && found->is_array()) {
    // A day that is not a string becomes an empty text instead of being skipped, because the day
    // number is the position plus one and skipping would shift all later days.
    for (const engine::Json& day : *found) days.push_back(day.is_string() ? day.get<std::string>() : std::string());
  }
  InitFromTileData(steps, days);
  return true;
}

// The text is parsed anew on each call, with the quotes removed before the split so that they do
// not cling to the outer entries.
std::vector<DropModel::DropData> WheelChestData::Drops() const { return DropModel::GetDropDatas(SplitList(TrimQuotes(Reward), ';')); }

bool LuckyWheelModel::InitFromTileData(const std::string& document) {
  const std::optional<engine::Json> json = title_data::Parse("LuckyWheelReward", document);
  if (!json) return false;
  if (!json->is_object()) {
    SdkManager::Bugly_Report("TitleData", "document \"LuckyWheelReward\" is not an object");
    return false;
  }
  // The lists are built aside and start out empty, so after a success neither pointer is null,
  // even when the document lacks one of the arrays.
  auto chests = std::make_shared<std::vector<WheelChestData>>();
  auto parts = std::make_shared<std::vector<WheelPartData>>();
  if (const auto found = json->find("Chests"); found != json->end() && found->is_array()) {
    for (const engine::Json& c : *found) {
      chests->push_back(WheelChestData{title_data::Int(c, "Point"), title_data::String(c, "Reward"), title_data::Bool(c, "IsOpen")});
    }
  }
  if (const auto found = json->find("WheelParts"); found != json->end() && found->is_array()) {
    for (const engine::Json& p : *found) {
      parts->push_back(WheelPartData{title_data::Int(p, "ID"), title_data::String(p, "Reward"), title_data::Int(p, "Weight")});
    }
  }
  InitFromTileData(std::move(chests), std::move(parts));
  return true;
}

void LuckyWheelModel::InitFromTileData(std::shared_ptr<std::vector<WheelChestData>> chests, std::shared_ptr<std::vector<WheelPartData>> parts) {
  // The pointers are exchanged and the old lists are not edited, so whoever shares the previous
  // ones keeps them unchanged.
  Chests = std::move(chests);
  WheelParts = std::move(parts);
}

void GiftCodeModel::GetGiftCodeData() {
  // The callback captures this, so the model must still exist when the answer arrives; the same
  // holds for Submit.
  TableLinks::Get().RequestTitleData([this](const TableLinks::TitleDataAnswer& answer) { OnTitleData(answer); });
}

void GiftCodeModel::OnTitleData(const TableLinks::TitleDataAnswer& answer) {
  if (answer.failed) {
    engine::Log::Error("Got error getting titleData:");
    engine::Log::Error(answer.error);
    dataSuccess = false;
    return;
  }
  if (!answer.hasData) {
    engine::Log::Error("data empty");
    dataSuccess = false;
    return;
  }
  dataSuccess = true;
}

void GiftCodeModel::Submit(const std::string& code, std::function<void(SubmitResult result)> onDone) {
  // onDone is copied into the callback because the answer may come after Submit has returned. The
  // result starts as Unreachable and changes only when the server clearly redeemed or refused the
  // code.
  TableLinks::Get().RedeemGiftCode(code, [this, onDone](const TableLinks::GiftCodeAnswer& answer) {
    SubmitResult result = SubmitResult::Unreachable;
    if (answer.result == TableLinks::GiftCodeAnswer::Result::Redeemed) {
      // The grant runs before onDone, so a caller told Granted finds the rewards already handed
      // over. A refusal leaves dataSuccess as it was, since the server did answer.
      SendReward(answer.code, answer.rewards);
      result = SubmitResult::Granted;
    } else if (answer.result == TableLinks::GiftCodeAnswer::Result::Refused) {
      engine::Log::Info("gift code refused: " + answer.error);
      result = SubmitResult::Refused;
    } else {
      // The server did not answer: what it would say is unknown, so the row asks again later.
      dataSuccess = false;
    }
    if (onDone) onDone(result);
  });
}

void GiftCodeModel::SendReward(const std::string& code, const std::vector<std::string>& rewards) {
  // Recorded first: a grant that fails half-way must not leave the code looking unredeemed on this save.
  TableLinks::Get().SaveUsedGiftCode(code);
  // The true makes this call grant the rewards as well as expand them; the returned list is then
  // used only for display, so passing it to another grant would pay twice.
  const std::vector<DropModel::DropData> granted = TableLinks::Get().GetDropFromString(rewards, true, kRewardContext);
  TableLinks::Get().ShowRewardSimple(granted);
}
