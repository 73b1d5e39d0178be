// The save object: the start-up load, what each save step marks, the version record, quitting, and the
// cloud import.
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/platform/InstallIdentity.h"
#include "src/core/PlatformHelper.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveFileSet.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using Type = LocalSave::EThreadWriteType;
constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1719878400;  // 2024-07-02 00:00:00 UTC

// The shipped design tables, loaded once (the new-save values come from the Logic table).
void LoadShippedTables() {
  // The flag is per process, so later tests in the binary reuse the tables that the first SetUp
  // loaded.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  LocalModelManager::SetInstanceForTest(nullptr);
  LocalModelManager::Instance().Init();
}

// Ties a save under test to a controllable clock, a player id that can change, and recorders for
// rewards and notifications. A test usually seeds or damages the save folder, calls Start(), and
// calls Restart() to act out the next launch. Files reach the disk only after DrainWriter(),
// FlushAtQuit() or a direct write, so a test that reads them has to take one of these steps first.
class LocalSaveTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    LoadShippedTables();
    SaveLinks& links = SaveLinks::Get();
    // Only the title id is recorded; the reward list is ignored here, so tests check the amounts
    // through userInfo.
    links.ShowPushNotiReward = [this](const std::vector<DropModel::DropData>&, const std::string&,
                                      const std::string& titleId) { rewardsGranted.push_back(titleId); };
    links.SendNotification = [this](const std::string& name) { notifications.push_back(name); };
    // Read before any save has started, so the version test can compare the device list with an id
    // it did not take from the save itself.
    deviceA = PlatformHelper::GetUUID();
    // The member is read at each call, so a test signs in or out in the middle of a run by
    // assigning playFabId.
    links.GetPlayFabId = [this] { return playFabId; };
  }

  // Loads whatever the save folder holds at this moment, so seeded files and preferences must be
  // in place before the call.
  LocalSave* Start() {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    return save;
  }
  // A save that has started before, with its last start at lastLogin.
  void SeedSave(int64_t lastLogin, int32_t towerTickets = 1) {
    // The record is written straight to the file without touching the singleton, so it takes
    // effect at the next Start(). isInit is what makes the load treat it as an existing save. Gold
    // of 1234 is a recognisable amount that later sums build on.
    LocalSave::SaveData data;
    data.userInfo.isInit = true;
    data.userInfo.lastLocalLogin = lastLogin;
    data.userInfo.TowerTicket = towerTickets;
    data.userInfo.Gold = 1234;
    data.mStage.CurrentChapter = 3;
    // ASSERT in a helper leaves only the helper: after a failed write the calling test is marked
    // as failed but goes on.
    ASSERT_TRUE(FileUtils::WriteXmlThread("localsave.txt", data));
  }
  uint64_t Version() { return LocalSave::Instance()->mVersion()->version; }

  // Starts exactly on a UTC day boundary (19906 * 86400), so kNow - 1 belongs to the previous day
  // and kNow + 3600 to the same day. The clock moves when a test assigns to it or adds to it.
  TestClock now{kNow};
  std::string playFabId;
  std::string deviceA;  // this install's device id
  std::vector<std::string> rewardsGranted;
  std::vector<std::string> notifications;
};

// Runs the load on an empty folder. The marks are checked before the writer runs, then the files
// after it, and a second start shows that the values are loaded back.
TEST_F(LocalSaveTest, FirstStartGivesTheStartingValuesAndWritesTheMainFile) {
  LocalSave* save = Start();
  const LocalSave::UserInfo& info = *save->userInfo;
  EXPECT_TRUE(info.isInit);
  // The Logic table's values: twice the energy maximum (1001), tower tickets (4001), gold (2), gems (1)
  // and the offline allowance (150).
  EXPECT_EQ(info.Key, 2 * GameConfig::GetValue<int32_t>(1001));
  // The same number through the helper, so the helper and the table entry cannot drift apart
  // unnoticed.
  EXPECT_EQ(info.Key, GameConfig::GetMaxKeyStartCount());
  EXPECT_EQ(info.TowerTicket, GameConfig::GetValue<int32_t>(4001));
  EXPECT_EQ(info.Gold, GameConfig::GetValue<int64_t>(2));
  EXPECT_EQ(info.Show_Gold, info.Gold);
  EXPECT_EQ(info.Diamond, GameConfig::GetValue<int64_t>(1));
  EXPECT_EQ(info.KeyTrustCount, GameConfig::GetValue<int16_t>(150));
  // The comparisons above would also hold if the table lookups gave 0 on both sides; these two
  // lines rule that out.
  EXPECT_GT(info.Key, 0);
  EXPECT_GT(info.Gold, 0);
  EXPECT_EQ(info.DiamondNormalExtraCount, 1);
  EXPECT_EQ(info.lastLocalLogin, kNow);
  EXPECT_EQ(save->mStage()->CurrentChapter, 1);
  EXPECT_TRUE(save->mChallengeData->isinit);
  EXPECT_EQ(save->mTimeBox->list.size(), 2u);
  EXPECT_TRUE(rewardsGranted.empty());  // a new save earns no return reward and no refill
  EXPECT_EQ(info.playedDay, 0);
  // The main file, the roster, the bag, the battle pass, the daily missions and the event records (reset
  // and filled from the tables at a start without an event) were saved by their start steps; the others
  // appear as their records are saved.
  EXPECT_TRUE(save->IsDirty(Type::eLocal));
  EXPECT_TRUE(save->IsDirty(Type::eHero));
  EXPECT_TRUE(save->IsDirty(Type::eBattlePass));
  EXPECT_TRUE(save->IsDirty(Type::eDailyMission));
  DrainWriter();
  // An exact match of the whole folder: an additional file, such as localrecurringevent.txt, fails
  // the test just as a missing one does.
  EXPECT_EQ(engine::Files::List(SaveFile("")), (std::vector<std::string>{"localbattlepass.txt", "localdailymission.txt", "localequip.txt",
                                                                        "localevent.txt", "localhero.txt", "localsave.txt"}));
  // Copied out before Restart(), because info is a reference into the earlier save object.
  const int64_t gold = info.Gold;
  Restart();
  EXPECT_EQ(Start()->userInfo->Gold, gold);
}

// Three launches: a new save stamps the clock, a second start must keep it, and a third takes it
// over from the old preference.
TEST_F(LocalSaveTest, EnergyClockLivesInTheAccountRecord) {
  Start();
  EXPECT_EQ(LocalSave::Instance()->mCurrencyKeyTime, kNow);
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("Currency_Key_Time"));
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  EXPECT_EQ(FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->userInfo.CurrencyKeyTime, kNow);
  Restart();
  // Moves time on so that a start which stamped the clock again would show kNow + 50 instead of
  // the stored kNow.
  now += 50;
  EXPECT_EQ(Start()->mCurrencyKeyTime, kNow);
  Restart();
  // An older save kept the clock in a preference: it is read once and moved into the record.
  SeedSave(kNow - 10);
  LocalPrefsEncrypt::SetLong("Currency_Key_Time", 1000);
  EXPECT_EQ(Start()->mCurrencyKeyTime, 1000);
  // With the key gone, later starts have only the record to go by and cannot put the old 1000 back
  // over a newer clock.
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("Currency_Key_Time"));
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  EXPECT_EQ(FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->userInfo.CurrencyKeyTime, 1000);
}

// Checks both sides of the limit: 259200 seconds is 3 * 86400, exactly three days, and earns
// nothing; one second more earns the reward once.
TEST_F(LocalSaveTest, ReturnRewardAfterMoreThanThreeDays) {
  struct Case {
    int64_t away;
    size_t rewards;
  } cases[] = {{259200, 0}, {259201, 1}};
  for (const auto& c : cases) {
    rewardsGranted.clear();
    SeedSave(kNow - c.away);
    Start();
    // ASSERT rather than EXPECT, because element 0 is read below and must exist.
    ASSERT_EQ(rewardsGranted.size(), c.rewards) << c.away;
    if (c.rewards) {
      // "22_1;1_1000;2_50": a large gem chest, 1000 gold and 50 gems.
      EXPECT_EQ(rewardsGranted[0], "Notif_Welcome_Back_Title");
      // 1234 comes from SeedSave and 1000 from the reward. The seeded record leaves the gems and
      // large chests unset, so those two show the reward alone.
      EXPECT_EQ(LocalSave::Instance()->userInfo->Gold, 1234 + 1000);
      EXPECT_EQ(LocalSave::Instance()->userInfo->Diamond, 50);
      EXPECT_EQ(LocalSave::Instance()->userInfo->DiamondLargeExtraCount, 1);
    }
    // Ends this launch so that the next case loads its own seeded file.
    Restart();
  }
}

// The day change goes by UTC midnight, not by 24 hours of absence: 61 seconds across midnight
// count as a new day, two hours within one day do not.
TEST_F(LocalSaveTest, ANewUtcDayRefillsTowerTicketsAndCountsOneDay) {
  struct Case {
    const char* what;
    int64_t lastLogin;
    int32_t tickets;
    int32_t playedDay;
  } cases[] = {
      {"same UTC day", kNow + 3600, 1, 0},        // started earlier today (clock moves on below)
      {"a second before midnight", kNow - 1, 5, 1},
      {"three days missed", kNow - 3 * kDay + 10, 5, 1},
  };
  for (const auto& c : cases) {
    // Puts the current time after the last login in each case. A login at kNow + 3600 is followed
    // by a start at kNow + 7200 on the same day; the earlier logins are followed by a start at
    // kNow + 60, just after midnight.
    now = c.lastLogin < kNow ? kNow + 60 : kNow + 7200;
    SeedSave(c.lastLogin, 1);
    LocalSave* save = Start();
    // Tickets end at 5 whether one midnight or several days passed, and playedDay rises by one,
    // not by the number of days missed.
    EXPECT_EQ(save->userInfo->TowerTicket, c.tickets) << c.what;
    EXPECT_EQ(save->userInfo->playedDay, c.playedDay) << c.what;
    EXPECT_EQ(save->userInfo->lastLocalLogin, now) << c.what;
    Restart();
  }
}

// Calls each record's Refresh() on its own and compares the marks of all files and the version.
// The version is stored in the main file, which is why the steps that raise it also mark eLocal,
// even when their data has a file of its own.
TEST_F(LocalSaveTest, EachSaveStepMarksItsFileAndRaisesTheVersionWhereItShould) {
  LocalSave* save = Start();
  // Clears the marks left by the start, otherwise they would be taken for marks of the first case.
  DrainWriter();
  const uint64_t base = Version();
  struct Case {
    const char* what;
    std::function<void()> save;
    // The complete set of files the step may mark; any other file found dirty fails the case.
    std::vector<Type> marked;
    uint64_t bump;
  } cases[] = {
      {"hero roster", [&] { save->mHero()->Refresh(); }, {Type::eHero}, 0},
      {"equipment bag", [&] { save->mEquip()->Refresh(); }, {Type::eEquip}, 0},
      {"battle pass", [&] { save->mBattlePass()->Refresh(); }, {Type::eBattlePass, Type::eLocal}, 1},
      {"daily missions", [&] { save->mDailyMissionData()->Refresh(); }, {Type::eDailyMission, Type::eLocal}, 1},
      {"local event", [&] { save->mEventDealData()->Refresh(); }, {Type::eEvent, Type::eLocal}, 1},
      {"recurring event", [&] { save->mRecurringEventData()->Refresh(); }, {Type::eRecurringEvent, Type::eLocal}, 1},
      {"account", [&] { save->userInfo->Refresh(); }, {Type::eLocal}, 1},
      {"tower", [&] { save->mTowerData()->Refresh(); }, {Type::eLocal}, 1},
      {"version record", [&] { save->mVersion()->Refresh(); }, {Type::eLocal}, 0},
      {"daily shop", [&] { save->mShopDailyData()->Refresh(); }, {Type::eLocal}, 0},
      {"equipment chest draw", [&] { save->mBoxDropEquip->Refresh(); }, {Type::eLocal}, 0},
  };
  // Runs on across the cases instead of being read anew, so a raise that comes from anywhere but
  // the listed steps also shows up.
  uint64_t expected = base;
  for (const auto& c : cases) {
    c.save();
    expected += c.bump;
    EXPECT_EQ(Version(), expected) << c.what;
    for (int t = 0; t < LocalSave::kWriteTypeCount; ++t) {
      // Compared in both directions: a listed file must be dirty and an unlisted one must not be.
      const bool marked = std::find(c.marked.begin(), c.marked.end(), static_cast<Type>(t)) != c.marked.end();
      EXPECT_EQ(save->IsDirty(static_cast<Type>(t)), marked) << c.what << " file " << t;
    }
    // Empties the marks so that the next case sees its own marks alone.
    DrainWriter();
  }
}

// Follows one save through sign-in, sign-out and a move to another install. The player id survives
// a sign-out, devices are appended in the order they were first seen, and each account save adds
// one to the version.
TEST_F(LocalSaveTest, TheVersionRecordsThePlayerAndEachDeviceOnce) {
  LocalSave* save = Start();
  LocalSave::VersionData& v = *save->mVersion();
  const uint64_t before = v.version;
  EXPECT_GE(before, 1u);  // the first start saved
  EXPECT_EQ(v.devices, std::vector<std::string>{deviceA});
  EXPECT_FALSE(v.pfid.has_value());  // signed out: unchanged
  playFabId = "PF-77";
  save->userInfo->Refresh();
  EXPECT_EQ(v.pfid, "PF-77");
  // An empty id stands for signed out and must not erase the id already recorded.
  playFabId.clear();
  save->userInfo->Refresh();
  EXPECT_EQ(v.pfid, "PF-77");
  // The save came to another install: a data folder of its own identity.
  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::InstallIdentity::kFile));
  // With its file removed and the identity reset, the next GetUUID() yields a different id, as on
  // another install.
  engine::InstallIdentity::ResetForTest();
  const std::string deviceB = PlatformHelper::GetUUID();
  save->userInfo->Refresh();
  save->userInfo->Refresh();
  EXPECT_EQ(v.devices, (std::vector<std::string>{deviceA, deviceB}));
  // Four Refresh() calls since before was read: signed in, signed out, and two on the second
  // device. The second of those two raises the version but adds no device.
  EXPECT_EQ(v.version, before + 4);
  // The clock takes milliseconds. 1719839109 lies 39291 seconds (10:54:51) before kNow, which
  // gives 13:05:09 on 1 July in UTC.
  engine::WallClock::SetFixedUtcMs(int64_t{1719839109} * 1000);
  v.SetSyncTime();
  EXPECT_EQ(v.lastSyncTime, "07/01/2024 13:05:09");
  DrainWriter();
  EXPECT_NE(Json("localsave.txt").find("\"devices\":[\"" + deviceA + "\",\"" + deviceB + "\"]"), std::string::npos);
}

// These fields live only as long as the running game: the writer leaves them out, so the next
// start finds their defaults. A field added to this group needs both checks, absence from the file
// and the default after a restart.
TEST_F(LocalSaveTest, FieldsLeftOutOfTheFileResetAtEveryStart) {
  LocalSave* save = Start();
  save->userInfo->UserID_Temp = "pending";
  save->userInfo->BattleAdCount = 5;
  save->userInfo->bLogined = true;
  save->userInfo->bLoginedSDK = true;
  save->userInfo->Refresh();
  DrainWriter();
  const std::string json = Json("localsave.txt");
  // "bLogined" is also the beginning of "bLoginedSDK", so this one search covers both flags.
  for (const char* name : {"UserID_Temp", "BattleAdCount", "bLogined"}) EXPECT_EQ(json.find(name), std::string::npos);
  Restart();
  save = Start();
  EXPECT_EQ(save->userInfo->UserID_Temp, "");
  EXPECT_EQ(save->userInfo->BattleAdCount, 0);
  EXPECT_FALSE(save->userInfo->bLogined || save->userInfo->bLoginedSDK);
}

// Builds a complete file from a default record, cuts one member out of its text, and expects the
// load to fill the gap with a usable default.
TEST_F(LocalSaveTest, AMainFileWrittenBeforeAMemberExistedStillLoads) {
  engine::Files::CreateDirectories(SaveFile(""));
  ASSERT_TRUE(FileUtils::CreateWriteXML(SaveFile("localsave.txt"), LocalSave::SaveData()));
  std::string json = Json("localsave.txt");
  const size_t at = json.find(R"(,"mPersonalOfferData")");
  ASSERT_NE(at, std::string::npos);
  // Removes everything from the leading comma to the first closing brace, both included, so the
  // rest stays valid JSON. This works while the member is not the first in the file and holds no
  // nested object; one with inner braces would be cut too early.
  json.erase(at, json.find('}', at) - at + 1);
  ASSERT_TRUE(FileUtils::WriteRecordText(SaveFile("localsave.txt"), json));
  LocalSave* save = Start();
  EXPECT_NE(save->mPersonalOffer(), nullptr);
  EXPECT_TRUE(save->mPersonalOffer()->ForceRefresh);
}

TEST_F(LocalSaveTest, AnUnreadableMainFileIsKeptAsideNotWrittenOver) {
  engine::Files::CreateDirectories(SaveFile(""));
  const std::string broken = "The player's save, damaged";
  ASSERT_TRUE(engine::Files::WriteAtomic(SaveFile("localsave.txt"), broken));
  LocalSave* save = Start();
  EXPECT_EQ(save->userInfo->Gold, GameConfig::GetDefaultCoin());  // treated as a new save
  // Forces the new save onto the disk under the main file's name, the moment at which the damaged
  // text would be lost had it not been moved aside.
  ASSERT_TRUE(save->FlushAtQuit());
  std::vector<std::string> aside;
  for (const auto& name : engine::Files::List(SaveFile(""))) {
    // rfind with position 0 is a prefix test; whatever follows the dash is left open.
    if (name.rfind("localsave.txt.bad-", 0) == 0) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  // The copy must match byte for byte, so nothing of the player's data is lost by setting it
  // aside.
  EXPECT_EQ(engine::Files::ReadAll(SaveFile(aside[0])).value(), broken);
}

TEST_F(LocalSaveTest, AFailedWriteKeepsTheFileDirtyUntilItSucceeds) {
  engine::LogCapture log;
  LocalSave* save = Start();
  // Only the main file waits, and it has never been written.
  save->WriteFileNow(Type::eHero, SaveFile("localhero.txt"), "{}");
  save->WriteFileNow(Type::eEquip, SaveFile("localequip.txt"), "{}");
  save->WriteFileNow(Type::eBattlePass, SaveFile("localbattlepass.txt"), "{}");
  save->WriteFileNow(Type::eDailyMission, SaveFile("localdailymission.txt"), "{}");
  // Makes writes break off after 10 bytes, so the failure comes in the middle of the file rather
  // than at opening it.
  engine::Files::SetFailAfterBytesForTest(10);
  // The pass reports the type it tried to write, also when the write failed; the dirty mark tells
  // whether it succeeded.
  EXPECT_EQ(save->WriterPassForTest(), static_cast<int>(Type::eLocal));
  EXPECT_TRUE(save->IsDirty(Type::eLocal));
  EXPECT_TRUE(log.Contains("the save writer could not write"));
  // A write cut short must not leave a partial file under the real name, since the next start
  // would load it.
  EXPECT_FALSE(engine::Files::Exists(SaveFile("localsave.txt")));
  // A negative count switches the failure off. The flush then succeeds without another Refresh(),
  // because the mark was kept.
  engine::Files::SetFailAfterBytesForTest(-1);
  EXPECT_TRUE(save->FlushAtQuit());
  EXPECT_FALSE(save->IsDirty(Type::eLocal));
  EXPECT_TRUE(engine::Files::Exists(SaveFile("localsave.txt")));
}

// The quit flush writes marked records itself, without a writer pass by the test. From then on a
// save step has to write at once.
TEST_F(LocalSaveTest, QuitWritesEverythingDirtyAndWhatIsSavedAfterIt) {
  LocalSave* save = Start();
  save->mHero()->CurrentHeroID = 4;
  save->mHero()->Refresh();
  save->mBattlePass()->Season = 9;
  save->mBattlePass()->Refresh();
  ASSERT_TRUE(save->FlushAtQuit());
  for (int t = 0; t < LocalSave::kWriteTypeCount; ++t) EXPECT_FALSE(save->IsDirty(static_cast<Type>(t)));
  EXPECT_NE(Json("localhero.txt").find(R"("CurrentHeroID":4)"), std::string::npos);
  EXPECT_NE(Json("localbattlepass.txt").find(R"("Season":9)"), std::string::npos);
  save->mHero()->CurrentHeroID = 5;
  // Neither SaveDirtyFiles() nor DrainWriter() follows: the new hero must be in the file when
  // Refresh() returns, and no mark may stay behind.
  save->mHero()->Refresh();
  EXPECT_FALSE(save->IsDirty(Type::eHero));
  EXPECT_NE(Json("localhero.txt").find(R"("CurrentHeroID":5)"), std::string::npos);
}

// Guards the split between game and writer: the text is fixed when SaveDirtyFiles() runs, so later
// changes to the live record cannot slip into a write still under way.
TEST_F(LocalSaveTest, TheWriterWritesACopyTakenAtTheSaveStep) {
  LocalSave* save = Start();
  save->userInfo->Gold = 111;
  save->userInfo->Refresh();
  save->SaveDirtyFiles();      // the frame's save step
  save->userInfo->Gold = 999;  // changed again, not saved yet
  DrainWriter();
  // The comma after 111 ends the number, so a longer amount such as 1110 would not match.
  EXPECT_NE(Json("localsave.txt").find(R"("Gold":111,)"), std::string::npos);
}

// A cloud save with one record for each file an import replaces. Gold 777, version 90 and hero 8
// are easy to tell from the values of a local save.
struct CloudCopy {
  std::unique_ptr<LocalSave::EquipData> equip = std::make_unique<LocalSave::EquipData>();
  std::unique_ptr<LocalSave::HeroData> hero = std::make_unique<LocalSave::HeroData>();
  std::unique_ptr<LocalSave::SaveData> save = std::make_unique<LocalSave::SaveData>();
  std::unique_ptr<BattlePassManager::BattlePassData> pass = std::make_unique<BattlePassManager::BattlePassData>();
  std::unique_ptr<DailyMissionData> daily = std::make_unique<DailyMissionData>();
  std::unique_ptr<LocalSave::LocalEventData> event = std::make_unique<LocalSave::LocalEventData>();
  std::unique_ptr<RecurringEventData> recurring = std::make_unique<RecurringEventData>();
  CloudCopy() {
    save->userInfo.isInit = true;
    save->userInfo.Gold = 777;
    save->mVersion.version = 90;
    hero->CurrentHeroID = 8;
  }
  // Gives the seven records away by move, so an object can be imported once; the tests use a fresh
  // temporary for each import.
  bool ImportInto(LocalSave* target, bool bStart) {
    return target->ImportFromCloud(std::move(equip), std::move(hero), std::move(save), std::move(pass),
                                   std::move(daily), std::move(event), std::move(recurring), bStart);
  }
};

// The files an import replaces as one set. The battle snapshot is not among them, which is why its
// handling is checked separately.
const char* kRootFiles[] = {"localsave.txt",         "localequip.txt",      "localhero.txt",
                            "localbattlepass.txt",   "localdailymission.txt", "localevent.txt",
                            "localrecurringevent.txt"};

// Imports before InitData() has run. The records with files of their own are readable straight
// away, while userInfo stays null until the start-up load; code running between the two must not
// use it.
TEST_F(LocalSaveTest, ImportAtStartReplacesFilesAndRootsOnly) {
  LocalSave* save = LocalSave::Instance();
  save->BattleIn_CheckInit();
  save->BattleIn()->hp = 42;
  ASSERT_TRUE(CloudCopy().ImportInto(save, true));
  for (const char* name : kRootFiles) EXPECT_TRUE(engine::Files::Exists(SaveFile(name))) << name;
  EXPECT_NE(Json("localsave.txt").find(R"("Gold":777)"), std::string::npos);
  EXPECT_EQ(save->mHero()->CurrentHeroID, 8);
  EXPECT_EQ(save->userInfo, nullptr);      // the launcher's own start-up load follows
  EXPECT_EQ(save->BattleIn()->hp, 42);     // snapshot untouched
  EXPECT_TRUE(notifications.empty());
  // Stands in for the launcher's load and shows that it picks up the imported files.
  save->InitData();
  EXPECT_EQ(save->userInfo->Gold, 777);
}

// Imports into a running game (bStart false): the start-up load is repeated at once, the battle
// snapshot is emptied because it belongs to the replaced save, and the UI is told to refresh.
TEST_F(LocalSaveTest, ImportLaterRunsTheStartUpAgainAndEndsTheResumableRun) {
  LocalSave* save = Start();
  save->BattleIn_CheckInit();
  save->BattleIn()->hp = 42;
  save->BattleIn_In = true;
  save->userInfo->Gold = 1;
  save->userInfo->Refresh();  // waiting, older than the import: must never land after it
  ASSERT_TRUE(CloudCopy().ImportInto(save, false));
  EXPECT_EQ(save->userInfo->Gold, 777);
  EXPECT_EQ(save->BattleIn()->hp, 0);
  EXPECT_FALSE(save->BattleIn_In);
  // This notification may come anywhere in the list; the currency update on the next line has to
  // be the last one.
  EXPECT_NE(std::find(notifications.begin(), notifications.end(), "MainUI_UpdateExp"), notifications.end());
  EXPECT_EQ(notifications.back(), "PUB_UI_UPDATE_CURRENCY");
  // Gives the older save with Gold 1 its chance to be written; finding 777 afterwards shows that
  // it did not replace the import.
  ASSERT_TRUE(save->FlushAtQuit());
  EXPECT_NE(Json("localsave.txt").find(R"("Gold":777)"), std::string::npos);
}

// A failure late in the set must leave both sides as they were: the seven files byte for byte and
// the records in memory.
TEST_F(LocalSaveTest, ImportIsAllOrNothing) {
  engine::LogCapture log;
  LocalSave* save = Start();
  ASSERT_TRUE(save->FlushAtQuit());
  save->mHero()->Refresh();
  save->mEquip()->Refresh();
  save->mBattlePass()->Refresh();
  save->mDailyMissionData()->Refresh();
  save->mEventDealData()->Refresh();
  // Start() does not save this record, so without this call localrecurringevent.txt would not
  // exist and there would be nothing to compare.
  save->mRecurringEventData()->Refresh();
  ASSERT_TRUE(save->FlushAtQuit());
  std::map<std::string, std::string> before;
  for (const char* name : kRootFiles) before[name] = Raw(name);
  // The sixth file of the set cannot be written.
  std::filesystem::create_directories(dir_ / "Save" / "localevent.txt.import" / "blocked");
  // The folder at the import name is not empty, so no file can take its place, and the import
  // fails when it gets to the event file.
  EXPECT_FALSE(CloudCopy().ImportInto(save, false));
  for (const char* name : kRootFiles) EXPECT_EQ(Raw(name), before[name]) << name;
  EXPECT_EQ(save->userInfo->Gold, GameConfig::GetDefaultCoin());
  // The temporary copies made before the failure have to be removed as well.
  EXPECT_FALSE(engine::Files::Exists(SaveFile("localsave.txt.import")));
  EXPECT_TRUE(log.Contains("nothing imported"));
}

// Sets up by hand the folder states a crash can leave behind and runs the recovery on them. The
// commit mark decides: without it the new files are discarded, with it the remaining moves are
// carried out.
TEST(SaveFileSet, ACutShortSetIsFinishedWhenCommittedAndDroppedOtherwise) {
  // The process id keeps runs at the same time apart, and the removal below clears what an earlier
  // process with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("dorvelin-fileset-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  auto write = [&](const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic((dir / name).string(), text));
  };
  // A missing file reads as "-", so it cannot be mistaken for one of the texts written here.
  auto read = [&](const std::string& name) { return engine::Files::ReadAll((dir / name).string()).value_or("-"); };
  // Crash before the commit mark: the old files stay.
  write("localsave.txt", "old-main");
  write("localhero.txt", "old-hero");
  write("localsave.txt.import", "new-main");
  // The lone import file has no mark beside it, so the set may be incomplete. Using it would pair
  // a new main file with an old hero file.
  SaveFileSet::Recover(dir.string());
  EXPECT_EQ(read("localsave.txt"), "old-main");
  EXPECT_EQ(engine::Files::List(dir.string()), (std::vector<std::string>{"localhero.txt", "localsave.txt"}));
  // Crash after the commit mark, one file already moved: the rest follows.
  write("localsave.txt", "new-main");
  write("localhero.txt.import", "new-hero");
  write(SaveFileSet::kCommitMark, "");
  // The main file has no import copy left, as after its move. Recovery must accept that and move
  // only the hero file.
  SaveFileSet::Recover(dir.string());
  EXPECT_EQ(read("localsave.txt"), "new-main");
  EXPECT_EQ(read("localhero.txt"), "new-hero");
  // The mark has to go too; left in place, it would make the next cut-short import look committed.
  EXPECT_EQ(engine::Files::List(dir.string()), (std::vector<std::string>{"localhero.txt", "localsave.txt"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
