// A process that keeps saving is killed at random moments; after every kill the save folder loads, and
// every file holds a version that was complete at some moment: never a mix, never a fresh default over a
// real save.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <thread>

#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/NetCaches.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveFileSet.h"
#include "tests/save/SaveTestEnv.h"

extern char** environ;

namespace {

using CrashTest = SaveTestEnv;

pid_t SpawnChild(const std::string& dataDir, std::string mode = "") {
  std::string program = SAVE_CRASH_CHILD;
  std::string content = DORVELIN_CONTENT_DIR;
  char* args[] = {program.data(), const_cast<char*>(dataDir.c_str()), content.data(),
                  mode.empty() ? nullptr : mode.data(), nullptr};
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ), 0);
  return pid;
}

// Starts a child on the folder and kills it (SIGKILL) after `pauseMs`; true when the kill ended it. A loaded
// machine can take longer than the longest pause to start a sanitized child: a first kill waits until the
// child has written `written` once, so that the runs after it always have a save to keep.
bool RunAndKill(const std::string& dataDir, const std::string& mode, bool first, int pauseMs, const std::string& written) {
  const pid_t child = SpawnChild(dataDir, mode);
  if (child <= 0) return false;
  if (first) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!engine::Files::Exists(written) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

// Reads one record file as it is on disk; false when it is there but not a complete record.
template <class T>
bool ReadComplete(const std::string& name, std::unique_ptr<T>& record) {
  if (!engine::Files::Exists(FileUtils::GetFullPath(name))) return true;
  const std::string json = FileUtils::GetXmlFileString(name);
  record = FileUtils::DeserializeObject<T>(json);
  return record != nullptr;
}

TEST_F(CrashTest, KilledAtAnyMomentTheSaveStillLoadsWhole) {
  std::mt19937 random(20240701);
  std::uniform_int_distribution<int> pause(40, 220);
  int64_t lastGold = 0;
  int32_t lastUpgrades = 0;
  int kills = 0;
  for (; kills < 30; ++kills) {
    ASSERT_TRUE(RunAndKill(dir_.string(), "", kills == 0, pause(random), SaveFile("localsave.txt")))
        << "the child ended by itself after " << kills << " kills";

    std::unique_ptr<LocalSave::SaveData> main;
    std::unique_ptr<LocalSave::HeroData> hero;
    std::unique_ptr<LocalSave::BattleInBase> snapshot;
    ASSERT_TRUE(ReadComplete("localsave.txt", main)) << "kill " << kills;
    ASSERT_TRUE(ReadComplete("localhero.txt", hero)) << "kill " << kills;
    ASSERT_TRUE(ReadComplete(LocalSave::BattleInBase::GetFileName(5), snapshot)) << "kill " << kills;
    if (main) {
      const auto& info = main->userInfo;
      EXPECT_EQ(info.Diamond, info.Gold) << "kill " << kills;
      EXPECT_EQ(main->mPurchase.mList, std::vector<std::string>(info.Gold % 7, "p" + std::to_string(info.Gold)));
      EXPECT_GE(info.Gold, lastGold) << "the main file went back, kill " << kills;
      lastGold = info.Gold;
    }
    if (hero) {
      EXPECT_EQ(hero->heros.size(), static_cast<size_t>(hero->TotalUpgradeHeroTimes % 5)) << "kill " << kills;
      for (const auto& one : hero->heros) EXPECT_EQ(one.HeroID, hero->TotalUpgradeHeroTimes);
      EXPECT_GE(hero->TotalUpgradeHeroTimes, lastUpgrades) << "the hero file went back, kill " << kills;
      lastUpgrades = hero->TotalUpgradeHeroTimes;
    }
    if (snapshot) {
      EXPECT_EQ(static_cast<float>(snapshot->hp), snapshot->exp) << "kill " << kills;
    }
    for (const auto& name : engine::Files::List(SaveFile(""))) {
      EXPECT_EQ(name.find(".bad-"), std::string::npos) << name << " was set aside after kill " << kills;
    }
    // The game itself loads the folder as the player left it.
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    EXPECT_EQ(save->userInfo->Gold, main ? main->userInfo.Gold : 0) << "kill " << kills;
    LocalSave::ResetForTest();
    if (HasFailure()) break;
  }
  EXPECT_GT(lastGold, 0) << "no save reached the disk in " << kills << " runs";
  EXPECT_GT(lastUpgrades, 0);
}

// Runs begun and settled back to back, each step one change of two files (the main file and the battle
// snapshot): killed at any moment, the disk never holds a run paid with its snapshot still there (it
// would be offered and paid again), nor a snapshot cleared with the run unpaid.
TEST_F(CrashTest, KilledAtAnyMomentARunIsPaidExactlyWhenItsSnapshotIsGone) {
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> pause(40, 220);
  int64_t lastGems = 0;
  int kills = 0;
  for (; kills < 30; ++kills) {
    ASSERT_TRUE(RunAndKill(dir_.string(), "settle", kills == 0, pause(random), SaveFile("localsave.txt")))
        << "the child ended by itself after " << kills << " kills";

    // A set cut off after its commit mark is finished before anything reads the folder, as at a start.
    SaveFileSet::Recover(FileUtils::GetPath());
    std::unique_ptr<LocalSave::SaveData> main;
    std::unique_ptr<LocalSave::BattleInBase> snapshot;
    ASSERT_TRUE(ReadComplete("localsave.txt", main)) << "kill " << kills;
    ASSERT_TRUE(ReadComplete(LocalSave::BattleInBase::GetFileName(5), snapshot)) << "kill " << kills;
    if (!main) continue;
    const bool held = snapshot && snapshot->bHaveBattle && snapshot->serveruserid == 5;
    const auto& info = main->userInfo;
    EXPECT_EQ(info.Gold + (held ? 10 : 0), info.Diamond)
        << "kill " << kills << ": gold " << info.Gold << ", gems " << info.Diamond << ", snapshot held " << held;
    lastGems = std::max<int64_t>(lastGems, info.Diamond);
    if (HasFailure()) break;
  }
  EXPECT_GT(lastGems, 0) << "no run reached the disk in " << kills << " runs";
}

// The request queue rewritten on every change, killed at any moment: its file always reads back whole,
// a run of consecutive entries as one moment of the queue held them, and never goes back.
TEST_F(CrashTest, KilledAtAnyMomentTheRequestQueueReadsBackWhole) {
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> pause(40, 220);
  uint32_t lastHead = 0;
  int kills = 0;
  for (; kills < 15; ++kills) {
    ASSERT_TRUE(RunAndKill(dir_.string(), "netcache", kills == 0, pause(random), SaveFile(NetCaches::GetFileName(7))))
        << "the child ended by itself after " << kills << " kills";
    const std::string json = FileUtils::GetXmlFileString(NetCaches::GetFileName(7));
    ASSERT_FALSE(json.empty()) << "kill " << kills;
    const std::vector<NetCacheOne> entries = NetCaches::ParseEntries(json);
    ASSERT_FALSE(entries.empty()) << "kill " << kills << ": " << json;
    ASSERT_LE(entries.size(), 7u);
    uint32_t expected = 0;
    for (const NetCacheOne& one : entries) {
      const auto* item = dynamic_cast<const CReqItemPacket*>(one.data.get());
      ASSERT_NE(item, nullptr);
      if (expected != 0) { EXPECT_EQ(item->m_nTransID, expected) << "kill " << kills; }
      EXPECT_EQ(item->m_nCoinAmount, item->m_nTransID * 3) << "kill " << kills;
      expected = item->m_nTransID + 1;
    }
    const uint32_t head = static_cast<const CReqItemPacket*>(entries.front().data.get())->m_nTransID;
    EXPECT_GE(head, lastHead) << "the queue went back, kill " << kills;
    lastHead = head;
    if (HasFailure()) break;
  }
}

}  // namespace
