// The idle collection survives a kill right after the tap: this program runs itself as a child that
// collects two hours of idle yield from the idle window in its own data folder, notes what it now has
// and keeps running; the parent kills it 0.1 s later and reads the save as the next start would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "src/core/CoreLinks.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/shop/AdHarvestUICtrls.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
// The parent passes the child its data folder in this variable. When it is not set, the worker
// test knows it is part of an ordinary run and skips itself.
constexpr const char* kWorkerDir = "DORVELIN_IDLE_WORKER_DIR";
constexpr int64_t kStartMs = 1798761600000;  // 2027-01-01 00:00:00 UTC

class IdleCollectKillTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    engine::WallClock::SetFixedUtcMs(kStartMs);
    SetOnline(true);
    // The network time is kept for the teardown and replaced by the fixed clock, so idle time
    // moves only when a test advances it.
    mNetTime = CoreLinks::Get().NetTime;
    CoreLinks::Get().NetTime = [] { return Utils::GetTimeStamp(); };
  }
  void TearDown() override {
    CoreLinks::Get().NetTime = mNetTime;
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    BattlePageTest::TearDown();
  }
  std::function<int64_t()> mNetTime;
  // The folder must be set before the old instance is dropped and a new one loads, otherwise the
  // data would come from the previous folder.
  static LocalSave* OpenSave(const std::string& dir) {
    engine::Paths::SetDataDir(dir);
    LocalSave::ResetForTest();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    return save;
  }
};

// The child: collects once, writes "gold exp level" beside the save, then keeps the frames going until killed.
TEST_F(IdleCollectKillTest, Worker) {
  const char* dir = std::getenv(kWorkerDir);
  if (dir == nullptr) GTEST_SKIP() << "run by TheCollectionIsOnDiskAtOnce";
  LocalSave* save = OpenSave(dir);
  save->AddCard(LocalSave::Card_GetHarvestID(), 1);
  save->mHarvest()->Init();
  save->mHarvest()->Unlock();
  // The harvest is started before the clock moves, so these two hours count as idle time.
  engine::WallClock::AdvanceMs(2 * 3600 * 1000);
  WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
  UiTestDriver::Frames(10);
  auto* window = engine::Object::FindObjectOfType<AdHarvestUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_GT(save->mHarvest()->AfkGold, 0);
  const int64_t before = save->GetGold();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Harvest->gameObject()), 0));
  // Up to ten single frames are run, stopping at the first that shows the gold, so that the note
  // is written as early as possible.
  for (int i = 0; i < 10 && save->GetGold() == before; ++i) UiTestDriver::Frames(1);
  {
    std::ofstream note(std::string(dir) + "/collected.tmp");
    note << save->GetGold() << " " << save->GetExp() << " " << save->GetMainLevel() << "\n";
  }
  // The stream is closed by the end of its block and the file is then renamed, so the parent,
  // which waits for this name, never finds a half-written note.
  std::filesystem::rename(std::string(dir) + "/collected.tmp", std::string(dir) + "/collected.txt");
  // The loop has no exit, so neither the teardown nor any saving at quit can help the collection
  // reach the disk.
  for (;;) UiTestDriver::Frames(1);
}

TEST_F(IdleCollectKillTest, TheCollectionIsOnDiskAtOnce) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("dorvelin-idle-kill-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // readlink adds no terminating zero; the zeroed buffer and the byte held back supply it.
  char self[4096] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  const std::string note = dir + "/collected.txt";
  {
    e2e::ChildProcess child(self, {"--gtest_filter=IdleCollectKillTest.Worker"},
                            {std::string(kWorkerDir) + "=" + dir, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                            dir + "/worker.log");
    ASSERT_TRUE(child.started());
    // Waits at most 600 * 50 ms, about 30 seconds.
    for (int i = 0; i < 600 && !std::filesystem::exists(note); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(note)) << "the child never collected";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // SIGKILL cannot be caught, so only what was written before it remains.
    child.Signal(SIGKILL);
    child.Wait(std::chrono::seconds(30));
  }
  int64_t gold = 0, exp = 0;
  int32_t level = 0;
  std::ifstream(note) >> gold >> exp >> level;
  ASSERT_GT(gold, 0);
  // The parent's clock still stands at the start; it is moved to the child's time of collecting.
  // Had the collection not been saved, the same two hours would be waiting again.
  engine::WallClock::AdvanceMs(2 * 3600 * 1000);
  LocalSave* save = OpenSave(dir);
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_EQ(save->GetExp(), exp);
  EXPECT_EQ(save->GetMainLevel(), level);
  EXPECT_EQ(save->mHarvest()->AfkGold, 0) << "collected, not waiting again";
  EXPECT_EQ(save->mHarvest()->AfkExp, 0);
  LocalSave::ResetForTest();
  std::filesystem::remove_all(dir);
}

}  // namespace
