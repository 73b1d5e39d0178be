// Idle rewards: the accrual cursor on the server clock (whole minutes, the period's maximum, a clock
// moved back), the draws of materials and soul stones, collection, the quick reward on the device clock,
// and the records' saved form.
#include <limits>

#include "engine/base/Log.h"
#include "src/core/CoreLinks.h"
#include "src/save/LocalSave_Shop.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using DropData = DropModel::DropData;
using save_test::kNow;

using save_test::Triple;
using save_test::Triples;

constexpr int64_t kDay = 86400;

class HarvestTest : public save_test::SaveRulesEnv {
 protected:
  // A fresh save whose idle talent has that level (fixture AfkReward: 1 = 5 gold, 2 exp a minute, no
  // draws; 3 = the same with a 50/10000 material chance; 4 = 3 plus a 20/10000 soul-stone chance), the
  // idle period started now.
  LocalSave::HarvestData& Unlocked(int32_t level) {
    LocalSave& save = Start();
    save.mCardData->mList[108].CardID = 108;
    save.mCardData->mList[108].level = level;
    LocalSave::HarvestData& harvest = *save.mHarvest();
    harvest.Unlock();
    harvest.InitLastTime(now);
    return harvest;
  }
};

TEST_F(HarvestTest, CanRewardAfterAWholeMinute) {
  LocalSave::HarvestData& harvest = Unlocked(1);
  EXPECT_FALSE(harvest.can_reward());
  now += 59;
  EXPECT_FALSE(harvest.can_reward());
  now += 1;
  EXPECT_TRUE(harvest.can_reward());
  // No server time known: nothing is available.
  CoreLinks::Get().NetTime = [] { return int64_t{0}; };
  EXPECT_FALSE(harvest.can_reward());
  EXPECT_FALSE(harvest.refresh_rewards());
}

TEST_F(HarvestTest, CountsAtMostTheMaximum) {
  LocalSave::HarvestData& harvest = Unlocked(1);
  harvest.MaxTime = kDay;  // a maximum of one day
  now += 2 * kDay;
  EXPECT_EQ(harvest.harvest_time(), kDay);
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkGold, 5 * 1440);
  EXPECT_EQ(harvest.AfkExp, 2 * 1440);
  EXPECT_EQ(harvest.AfkTime, kNow + kDay);
  now += kDay;  // later time counts only after the next collection
  EXPECT_FALSE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.harvest_time(), kDay);
}

TEST_F(HarvestTest, CursorMovesByWholeMinutes) {
  LocalSave::HarvestData& harvest = Unlocked(1);
  now += 90;
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkTime, kNow + 60);
  now += 20;  // 50 s past the cursor
  EXPECT_FALSE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkTime, kNow + 60);
  now += 10;  // the spare seconds make the second minute
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkTime, kNow + 120);
  EXPECT_EQ(harvest.AfkGold, 10);
}

TEST_F(HarvestTest, ClockBackAYearAndForwardCountsAtMostTheMaximum) {
  LocalSave::HarvestData& harvest = Unlocked(1);
  harvest.MaxTime = kDay;
  now += 600;
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkGold, 50);
  now = kNow - 365 * kDay;
  EXPECT_FALSE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkTime, kNow + 600);  // the cursor stays
  EXPECT_EQ(harvest.harvest_time(), 0);
  now = kNow + 365 * kDay;
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkGold, 5 * (kDay / 60));  // MaxTime / 60 minutes in all, never more
  EXPECT_EQ(harvest.AfkTime, kNow + kDay);
}

TEST_F(HarvestTest, LargeTotalsSaturate) {
  LocalSave::HarvestData& harvest = Unlocked(1);
  harvest.AfkGold = std::numeric_limits<int64_t>::max() - 10;
  engine::LogCapture log;
  now += 600;
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkGold, std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(log.Contains("saturated"));
  EXPECT_EQ(Triples(harvest.GetList()).front(), (Triple{1, 1, std::numeric_limits<int32_t>::max()}));
}

TEST_F(HarvestTest, DrawsPerMinute) {
  struct Case {
    const char* what;
    int32_t level;
    bool pieceNeedsScrolls;
    std::vector<std::pair<int32_t, int32_t>> minutes;  // per minute: the material draw, the soul-stone draw
    int32_t scrolls, souls;
  } cases[] = {
      // Ten minutes at 5/2/50/0: ten material draws, ten soul-stone draws that never win (even at 0).
      {"two materials won", 3, true,
       {{49, 0}, {50, 0}, {10, 0}, {9999, 0}, {9999, 0}, {9999, 0}, {9999, 0}, {9999, 0}, {9999, 0}, {9999, 0}}, 2, 0},
      {"soul stones at 20", 4, true,
       {{9999, 19}, {9999, 20}, {9999, 0}, {9999, 9999}, {9999, 9999}, {9999, 9999}, {9999, 9999}, {9999, 9999},
        {9999, 9999}, {9999, 9999}},
       0, 2},
      {"nothing needs scrolls", 3, false, std::vector<std::pair<int32_t, int32_t>>(10, {0, 0}), 0, 0},
  };
  LocalSave::HarvestData& harvest = Unlocked(3);
  LocalSave& save = *LocalSave::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save.mCardData->mList[108].level = c.level;
    if (!c.pieceNeedsScrolls) save.Equip_Remove(*save.Equip_GetWeaponUniqueID());
    harvest.Clear();
    const int32_t chance = LocalModelManager::Instance().AfkRewardModel().GetBeanById(c.level)->EquipExp;
    for (const auto& [material, soul] : c.minutes) {
      draws.push_back(material);
      if (material < chance) draws.push_back(0);  // the pick from the material table
      draws.push_back(soul);
    }
    now += 600;
    EXPECT_TRUE(harvest.refresh_rewards());
    EXPECT_TRUE(draws.empty());  // exactly the scripted draws were made
    EXPECT_EQ(harvest.AfkGold, 50);
    EXPECT_EQ(harvest.AfkExp, 20);
    const auto count = [&](int32_t id) { return harvest.Items.count(id) ? harvest.Items.at(id).count : 0; };
    EXPECT_EQ(count(30101), c.scrolls);
    EXPECT_EQ(count(30105), c.souls);
    draws.clear();
  }
}

TEST_F(HarvestTest, MissingRowKeepsTheMinutes) {
  LocalSave::HarvestData& harvest = Unlocked(9);  // no AfkReward row for level 9
  engine::LogCapture log;
  now += 600;
  EXPECT_FALSE(harvest.refresh_rewards());
  EXPECT_TRUE(log.Contains("refresh_rewards Drop_harvest ID:9 is not in excel."));
  EXPECT_EQ(harvest.AfkTime, kNow);
  LocalSave::Instance()->mCardData->mList[108].level = 1;  // the row comes back: the minutes count
  EXPECT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(harvest.AfkGold, 50);
}

TEST_F(HarvestTest, CollectGrantsAndRestarts) {
  LocalSave::HarvestData& harvest = Unlocked(3);
  LocalSave& save = *LocalSave::Instance();
  std::vector<std::pair<int32_t, int64_t>> flown;
  SaveLinks::Get().FlyCurrency = [&](int32_t type, int64_t amount) { flown.emplace_back(type, amount); };
  draws = {0, 0, 0};  // the first minute wins a scroll, the nine others nothing
  for (int minute = 1; minute < 10; ++minute) draws.insert(draws.end(), {9999, 9999});
  now += 600;
  ASSERT_TRUE(harvest.refresh_rewards());
  EXPECT_EQ(Triples(harvest.GetList()), (std::vector<Triple>{{1, 1, 50}, {1, 1001, 20}, {3, 30101, 1}}));
  const int64_t gold = save.GetUserInfo()->Gold;
  const int32_t scrolls = save.GetPropShowByID(30101).Count;
  notifications.clear();
  EXPECT_EQ(harvest.Get_to_pack(), 20);
  EXPECT_EQ(save.GetUserInfo()->Gold, gold + 50);
  EXPECT_EQ(save.GetPropShowByID(30101).Count, scrolls + 1);
  EXPECT_EQ(flown, (std::vector<std::pair<int32_t, int64_t>>{{1, 50}, {1001, 20}}));
  EXPECT_TRUE(Sent("MainUI_HarvestUpdate"));
  EXPECT_TRUE(harvest.GetList().empty());
  EXPECT_EQ(harvest.LastTime, now);
  EXPECT_EQ(harvest.AfkTime, now);
}

TEST_F(HarvestTest, QuickReward) {
  LocalSave::HarvestData& harvest = Unlocked(4);
  (void)harvest;
  LocalSave::HarvestFastData& fast = *LocalSave::Instance()->mHarvestFast();
  fast.Unlock();
  fast.InitLastTime();
  EXPECT_TRUE(fast.unlocked);
  EXPECT_TRUE(fast.IsAvailable());  // ready at once, even within the same millisecond
  EXPECT_EQ(fast.GetWaitTime(), -1);
  // GoldDrop 5, EquipExp 50, Soul 20, Exp 2 over 360 minutes.
  EXPECT_EQ(Triples(fast.GetFastReward()),
            (std::vector<Triple>{{1, 1, 1800}, {1, 201, 2}, {1, 202, 1}, {1, 1001, 720}}));
  fast.SetLastTime();
  EXPECT_EQ(fast.GetWaitTime(), 21600);
  now += 600;
  EXPECT_EQ(fast.GetWaitTime(), 21000);
  LocalSave::Instance()->mCardData->mList[108].level = 0;
  EXPECT_TRUE(fast.GetFastReward().empty());
}

TEST_F(HarvestTest, RoundTripThroughTheMainFile) {
  LocalSave::HarvestData& harvest = Unlocked(4);
  draws = {0, 0, 0};  // a scroll and a soul stone in the first minute, nothing in the nine others
  for (int minute = 1; minute < 10; ++minute) draws.insert(draws.end(), {9999, 9999});
  now += 600;
  ASSERT_TRUE(harvest.refresh_rewards());
  LocalSave::HarvestFastData& fast = *LocalSave::Instance()->mHarvestFast();
  fast.Unlock();
  fast.SetLastTime();
  std::unique_ptr<LocalSave::SaveData> read = MainFileAfterWriter();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->mHarvest.AfkGold, 50);
  EXPECT_EQ(read->mHarvest.AfkExp, 20);
  EXPECT_EQ(read->mHarvest.AfkTime, kNow + 600);
  EXPECT_EQ(Triples({read->mHarvest.Items.at(30101), read->mHarvest.Items.at(30105)}),
            (std::vector<Triple>{{3, 30101, 1}, {3, 30105, 1}}));
  EXPECT_EQ(read->mHarvestFast.LastTimeMs, int64_t{now} * 1000);
  EXPECT_TRUE(read->mHarvestFast.unlocked);
}

TEST_F(HarvestTest, QuickRewardTimeTexts) {
  struct Case {
    const char* text;
    int64_t ms;
  } cases[] = {
      {"2024-07-02T00:00:00Z", kNow * 1000},
      {"2024-07-02T00:00:00.250Z", kNow * 1000 + 250},
      {"2024-07-02T02:00:00+02:00", kNow * 1000},
      {"2024-07-02T00:00:00", kNow * 1000},  // no zone: read as UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocalSave::HarvestFastData::ParseUtc(c.text), c.ms);
  }
  EXPECT_EQ(LocalSave::HarvestFastData::FormatUtc(kNow * 1000), "2024-07-02T00:00:00Z");
  EXPECT_EQ(LocalSave::HarvestFastData::FormatUtc(kNow * 1000 + 250), "2024-07-02T00:00:00.250Z");
  engine::LogCapture log;
  EXPECT_EQ(LocalSave::HarvestFastData::ParseUtc("not a date"), 0);  // the quick reward is ready
  EXPECT_TRUE(log.Contains("unreadable LastTime"));
}

}  // namespace
