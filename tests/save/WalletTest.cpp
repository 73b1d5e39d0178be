// The account record's rules: energy keys and their regeneration clock, gold and gems with their shown
// values and reports, tickets and counts that never go below zero, level and experience, account ids,
// and the last-start time while the server clock is unknown.
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/tables/GameConfig.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;

class WalletTest : public save_test::SaveRulesEnv {
 protected:
  int32_t Max() const { return GameConfig::GetMaxKeyCount(); }
  int64_t Period() const { return GameConfig::GetKeyRecoverTime(); }
};

TEST_F(WalletTest, EnergySpendsAndGrantsAroundTheMaximum) {
  struct Case {
    const char* what;
    int32_t keys;        // relative to the maximum
    int64_t change;
    bool over;
    int64_t storedClock;  // relative to now
    int32_t expectKeys;   // relative to the maximum
    int64_t expectClock;  // relative to now
  } cases[] = {
      {"spend from full restarts the clock", 0, -5, false, -5000, -5, 0},
      {"a later stored clock stays", 0, -5, false, 300, -5, 300},
      {"spend above the maximum stays above: no restart", 10, -5, false, -5000, 5, -5000},
      {"regeneration stops at the maximum", -1, 3, false, -5000, 0, -5000},
      {"a grant passes the maximum", -1, 3, true, -5000, 2, -5000},
  };
  LocalSave& save = Start();
  for (const Case& c : cases) {
    save.userInfo->Key = Max() + c.keys;
    save.UserInfo_SetKeyTime(now + c.storedClock);
    save.Modify_Key(c.change, c.over);
    EXPECT_EQ(save.userInfo->Key, Max() + c.expectKeys) << c.what;
    EXPECT_EQ(save.GetKeyTime(), now + c.expectClock) << c.what;
    EXPECT_EQ(save.userInfo->CurrencyKeyTime, now + c.expectClock) << c.what;  // saved with the count
  }
  EXPECT_TRUE(Sent("PUB_UI_UPDATE_CURRENCY"));
}

TEST_F(WalletTest, EnergyRegeneratesOnTheClockThatStartedIt) {
  LocalSave& save = Start();
  save.userInfo->Key = Max();
  save.Modify_Key(-3, false);  // the period starts now, on the save's clock
  ASSERT_EQ(save.GetKeyTime(), kNow);
  now = kNow + Period() - 1;
  EXPECT_EQ(save.KeyRecoverUpdate(), 1);  // a second to the first key
  EXPECT_EQ(save.userInfo->Key, Max() - 3);
  // 2.5 periods in: two keys, the period start moved on by two whole periods.
  now = kNow + Period() * 5 / 2;
  EXPECT_EQ(save.KeyRecoverUpdate(), Period() / 2);
  EXPECT_EQ(save.userInfo->Key, Max() - 1);
  EXPECT_EQ(save.GetKeyTime(), kNow + 2 * Period());
  // One below the maximum and 2.5 periods after the key time: one key (capped), the clock still moves
  // two periods.
  now = kNow + Period() * 9 / 2;
  EXPECT_EQ(save.KeyRecoverUpdate(), -1);
  EXPECT_EQ(save.userInfo->Key, Max());
  EXPECT_EQ(save.GetKeyTime(), kNow + 4 * Period());
  // At or above the maximum nothing regenerates and the clock stands still.
  save.userInfo->Key = Max() + 4;
  now += 10 * Period();
  EXPECT_EQ(save.KeyRecoverUpdate(), -1);
  EXPECT_EQ(save.userInfo->Key, Max() + 4);
  EXPECT_EQ(save.GetKeyTime(), kNow + 4 * Period());
}

TEST_F(WalletTest, TowerTicketRefillAndGrant) {
  struct Case {
    int32_t held, count;
    bool over;
    int32_t expect;
  } cases[] = {
      {1, 3, false, GameConfig::GetTowerMaxTicketCount()},  // a refill goes to the maximum, count ignored
      {7, 3, false, 7},                                     // never takes away what is above it
      {1, 3, true, 4},
      {1, -1, true, 0},  // the tower's loss spends one
      {0, -1, true, 0},  // a spend with nothing held stays at zero
  };
  LocalSave& save = Start();
  for (const Case& c : cases) {
    save.userInfo->TowerTicket = c.held;
    save.Modify_TowerTicket(c.count, c.over);
    EXPECT_EQ(save.userInfo->TowerTicket, c.expect) << c.held << " " << c.count;
  }
}

TEST_F(WalletTest, GoldAndGemsWithTheirShownValuesAndReports) {
  LocalSave& save = Start();
  std::vector<std::pair<int64_t, int64_t>> goldEvents;
  auto token = LocalSave::GoldUpdateEvent.Add([&](int64_t gold, int64_t change) { goldEvents.emplace_back(gold, change); });
  save.userInfo->Gold = save.userInfo->Show_Gold = 1000;
  engine::LogCapture log;
  save.Modify_Gold(500, false, "Quest");  // shown later by the reward animation
  EXPECT_EQ(save.userInfo->Gold, 1500);
  EXPECT_EQ(save.userInfo->Show_Gold, 1000);
  save.Modify_ShowGold(0);
  EXPECT_EQ(save.userInfo->Show_Gold, 1500);
  save.Modify_Gold(0, true, "Shop Daily");
  EXPECT_TRUE(log.Contains("analytics earn_virtual_currency name=gold value=500 context=Quest"));
  EXPECT_TRUE(log.Contains("analytics spend_virtual_currency name=gold value=0 context=Shop Daily"));
  EXPECT_EQ(goldEvents, (std::vector<std::pair<int64_t, int64_t>>{{1500, 500}, {1500, 0}}));
  LocalSave::GoldUpdateEvent.Remove(token);

  log.Clear();
  save.userInfo->Diamond = 100;
  save.Modify_Diamond(0, true, "Nothing");
  EXPECT_FALSE(log.Contains("diamond"));
  save.Modify_Diamond(-30, true, "Revive");
  EXPECT_EQ(save.userInfo->Diamond, 70);
  EXPECT_EQ(save.userInfo->Show_Diamond, 70);
  EXPECT_TRUE(log.Contains("analytics spend_virtual_currency name=diamond value=30 context=Revive"));
  EXPECT_TRUE(log.Contains("quest 15 30"));  // SpendDiamonds

  // Use_Gold and TrustCount_Use refuse a short balance.
  EXPECT_FALSE(save.Use_Gold(1501));
  EXPECT_TRUE(save.Use_Gold(1500));
  EXPECT_EQ(save.userInfo->Gold, 0);
  save.userInfo->KeyTrustCount = 2;
  EXPECT_FALSE(save.TrustCount_Use(3));
  EXPECT_TRUE(save.TrustCount_Use(2));
  EXPECT_EQ(save.userInfo->KeyTrustCount, 0);

  // On disk after the writer's next pass.
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->userInfo.Gold, 0);
  EXPECT_EQ(file->userInfo.Diamond, 70);
}

TEST_F(WalletTest, LevelsAndExperience) {
  LocalSave& save = Start();
  save.userInfo->Level = 1;
  save.userInfo->Exp = 90;
  EXPECT_FALSE(save.GetCanLevelUp());
  EXPECT_TRUE(save.CheckCanLevelUp(10));
  save.Modify_Exp(260, true);  // 350: one level per call
  save.LevelUp();
  EXPECT_EQ(save.userInfo->Level, 2);
  EXPECT_EQ(save.userInfo->Exp, 250);
  EXPECT_EQ(save.userInfo->Show_Exp, 250);
  save.LevelUp();
  EXPECT_EQ(save.userInfo->Level, 3);
  EXPECT_EQ(save.userInfo->Exp, 0);
  save.LevelUp();  // 400 needed
  EXPECT_EQ(save.userInfo->Level, 3);
  EXPECT_EQ(save.GetExpByLevel(99), 1);  // a level the table lacks
  EXPECT_EQ(MainFileAfterWriter()->userInfo.Level, 3);
}

TEST_F(WalletTest, AccountIdsAndSequenceNumbers) {
  LocalSave& save = Start();
  save.userInfo->NetID = 7;
  EXPECT_EQ(save.GetNetID(), 7);
  EXPECT_EQ(save.GetNetID(), 8);
  EXPECT_EQ(save.userInfo->NetID, 9);

  save.SetUserID(LoginType::eGP, "g-1", "Mira");
  save.SetUserTemp("g-2", "Oskar");
  EXPECT_EQ(save.GetUserID(), "g-2");
  EXPECT_EQ(save.GetUserName(), "Oskar");
  save.RefreshUserIDFromTemp();
  EXPECT_EQ(save.GetUserID(), "g-2");
  EXPECT_TRUE(save.userInfo->UserID_Temp.empty());
  EXPECT_TRUE(save.userInfo->UserName_Temp.empty());

  std::string analyticsAccount;
  SaveLinks::Get().ShuShu_Login = [&](const std::string& id) { analyticsAccount = id; };
  save.SetServerUserID((uint64_t{1} << 40) + 5);
  EXPECT_EQ(save.GetServerUserIDSub(), "05");
  EXPECT_EQ(analyticsAccount, "05");
  save.SetServerUserID(uint64_t{0xFFFFFFFFFFFFFFFF});
  EXPECT_EQ(save.GetServerUserIDSub(), "01099511627775");  // the low 40 bits

  save.userInfo->Score = 50;
  notifications.clear();
  save.UserInfo_SetBestScore(40);
  EXPECT_EQ(save.userInfo->Score, 50);
  EXPECT_TRUE(notifications.empty());
  save.UserInfo_SetBestScore(60);
  EXPECT_TRUE(Sent("MainUI_LayerUpdate"));
}

TEST_F(WalletTest, TheServersWalletRefillsTheOfflineAllowanceOnlyWithEnergy) {
  LocalSave& save = Start();
  save.userInfo->KeyTrustCount = 1;
  save.UserInfo_Set(100, 20, 30, 0, 4, 2, 3);
  EXPECT_EQ(save.userInfo->Key, 0);
  EXPECT_EQ(save.userInfo->KeyTrustCount, 1);
  EXPECT_EQ(save.userInfo->Show_Gold, 100);
  EXPECT_EQ(save.userInfo->DiamondLargeExtraCount, 3);
  save.UserInfo_Set(100, 20, 30, 6, 4, 2, 3);
  EXPECT_EQ(save.userInfo->KeyTrustCount, GameConfig::GetKeyTrustCount());
}

TEST_F(WalletTest, CountsThePlayerOwnsNeverGoBelowZero) {
  engine::LogCapture log;
  LocalSave& save = Start();
  save.userInfo->LuckyWheelTicket = 1;
  save.Modify_LuckyWheelTicket(-3, "spin");
  EXPECT_EQ(save.userInfo->LuckyWheelTicket, 0);
  EXPECT_TRUE(log.Contains("quest 17 1"));  // the quest counts the one ticket taken, not the three asked
  EXPECT_FALSE(log.Contains("quest 17 3"));
  save.userInfo->reborncount = 0;
  save.Modify_RebornCount(-1);
  EXPECT_EQ(save.userInfo->reborncount, 0);
  save.BattleAd_Set(0);
  save.BattleAd_Use();
  EXPECT_EQ(save.BattleAd_Get(), 0);
  EXPECT_TRUE(log.Contains("would go below zero"));
}

TEST_F(WalletTest, AnUnknownServerTimeDoesNotMoveTheLastStart) {
  // A started save, last seen an hour ago.
  LocalSave& first = Start();
  first.userInfo->lastLocalLogin = kNow - 3600;
  first.userInfo->Refresh();
  first.FlushAtQuit();
  Restart();
  // Offline: the server clock is "-1" and reads as seconds since the app started.
  engine::Preferences::SetString("ServerTimestamp", "-1");
  now = 42;
  LocalSave& offline = Start();
  EXPECT_EQ(offline.userInfo->lastLocalLogin, kNow - 3600);
  offline.userInfo->Refresh();
  offline.FlushAtQuit();
  Restart();
  // Back online a day later: no return reward, the day counts.
  engine::Preferences::SetString("ServerTimestamp", std::to_string((kNow + 86400) * 1000));
  now = kNow + 86400;
  LocalSave& online = Start();
  EXPECT_TRUE(pushShown.empty());
  EXPECT_EQ(online.userInfo->lastLocalLogin, kNow + 86400);

  // A save begun offline has no known last start: its first online start pays no return reward.
  online.FlushAtQuit();
  Restart();
  std::filesystem::remove_all(dir_ / "Save");
  engine::Preferences::SetString("ServerTimestamp", "-1");
  now = 7;
  EXPECT_EQ(Start().userInfo->lastLocalLogin, 0);
  LocalSave::Instance()->FlushAtQuit();
  Restart();
  engine::Preferences::SetString("ServerTimestamp", std::to_string(kNow * 1000));
  now = kNow;
  EXPECT_EQ(Start().userInfo->lastLocalLogin, kNow);
  EXPECT_TRUE(pushShown.empty());
}

}  // namespace
