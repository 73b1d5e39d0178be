// A fusion survives a kill whole or not at all: this program runs itself as a child that fuses in a loop
// in one data folder, kills it at random moments, and after each kill reads the save files as the next
// start would: every fusion is either whole (the raised piece, both copies gone, their gold back) or
// absent (the three copies as they were).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/base/Files.h"
#include "src/core/Registries.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

constexpr int32_t kBow1 = 1010101;
constexpr int32_t kScroll = 30101;
constexpr const char* kWorkerDir = "DORVELIN_FUSE_WORKER_DIR";
constexpr int64_t kRefundPerFusion = 200;  // two copies at level 2: 100 gold each

std::string Id(int32_t round, char part) { return "fuse-" + std::to_string(round) + "-" + part; }

class EquipFuseKillTest : public UiWindowTest {
 protected:
  // The save of the folder, as the next start reads it.
  LocalSave* OpenSave(const std::string& dir) {
    engine::Paths::SetDataDir(dir);
    LocalSave::ResetForTest();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    return save;
  }
};

// The child: fuses forever (until killed) in the folder the parent names. Skipped when run alone.
TEST_F(EquipFuseKillTest, Worker) {
  const char* dir = std::getenv(kWorkerDir);
  if (dir == nullptr) GTEST_SKIP() << "run by FusionsAreWholeOrAbsentAfterAKill";
  LocalSave* save = OpenSave(dir);
  LocalSave::EquipData* bag = save->mEquip();
  int32_t round = 0;
  while (bag->GetEquipByUniqueID(Id(round, 'a')) != nullptr) ++round;
  if (round == 0) {
    LocalSave::OneChange change(save);
    save->Modify_Gold(-save->GetGold(), false, "test");
    LocalSave::EquipOne scrolls;
    scrolls.UniqueID = "fuse-scrolls";
    scrolls.EquipID = kScroll;
    scrolls.Count = 1;
    bag->AddEquipInternal(scrolls);
  }
  for (;; ++round) {
    {
      LocalSave::OneChange change(save);
      for (char part : {'a', 'b', 'c'}) {
        LocalSave::EquipOne one;
        one.UniqueID = Id(round, part);
        one.EquipID = kBow1;
        one.Level = part == 'a' ? 1 : 2;
        one.Count = 1;
        bag->AddEquipInternal(one);
      }
    }
    EquipCombineRule::Fuse(Id(round, 'a'), kBow1, {Id(round, 'b'), Id(round, 'c')}, "worker");
  }
}

TEST_F(EquipFuseKillTest, FusionsAreWholeOrAbsentAfterAKill) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("dorvelin-fuse-kill-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  char self[4096] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  std::mt19937 random(20261229);
  int32_t fusedBefore = 0;
  for (int kill = 0; kill < 6; ++kill) {
    {
      e2e::ChildProcess child(self, {"--gtest_filter=EquipFuseKillTest.Worker"},
                              {std::string(kWorkerDir) + "=" + dir, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                              dir + "/worker.log");
      ASSERT_TRUE(child.started());
      std::this_thread::sleep_for(std::chrono::milliseconds(400 + random() % 700));
      child.Signal(SIGKILL);
      child.Wait(std::chrono::seconds(30));
    }
    LocalSave* save = OpenSave(dir);
    LocalSave::EquipData* bag = save->mEquip();
    int32_t fused = 0;
    for (int32_t round = 0; bag->GetEquipByUniqueID(Id(round, 'a')) != nullptr; ++round) {
      const LocalSave::EquipOne* main = bag->GetEquipByUniqueID(Id(round, 'a'));
      const bool b = bag->GetEquipByUniqueID(Id(round, 'b')) != nullptr;
      const bool c = bag->GetEquipByUniqueID(Id(round, 'c')) != nullptr;
      if (main->EquipID == kBow1 + 1) {
        ++fused;
        EXPECT_FALSE(b || c) << "round " << round << " raised its piece but kept a copy";
      } else {
        EXPECT_EQ(main->EquipID, kBow1) << "round " << round;
        EXPECT_TRUE(b && c) << "round " << round << " lost a copy without its fusion";
      }
    }
    // A child killed before its first change (a slow start) left a new save: its gold is a new player's.
    if (bag->GetEquipByUniqueID("fuse-scrolls") != nullptr)
      EXPECT_EQ(save->GetGold(), kRefundPerFusion * fused) << "after kill " << kill;
    else
      EXPECT_EQ(fused, 0) << "after kill " << kill;
    EXPECT_GE(fused, fusedBefore);
    fusedBefore = fused;
  }
  EXPECT_GT(fusedBefore, 0) << "the child never fused";
  LocalSave::ResetForTest();
  std::filesystem::remove_all(dir);
}

}  // namespace
