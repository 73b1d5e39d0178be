// A gem purchase killed at any moment: the same test program runs as the child, buying gem packs one
// after the other in a data folder of the parent's, and is killed (SIGKILL) at seeded random moments.
// After each kill the next start must hold every paid pack granted exactly once: each purchase the store
// was paid for is either in the purchase log with its gems, or still held by the store and granted at
// that start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalSave.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

constexpr const char* kChildFolder = "DORVELIN_PURCHASE_CHILD_DIR";

class PurchaseCrashTest : public PurchaseTest {
 protected:
  // Moves the game to another data folder, as a new start there.
  void UseFolder(const std::string& folder) {
    engine::Paths::SetDataDir(folder);
    engine::Preferences::Reload();
    Restart();
  }
};

// The child: buys gem packs until it is killed.
TEST_F(PurchaseCrashTest, Child) {
  const char* folder = std::getenv(kChildFolder);
  if (folder == nullptr) GTEST_SKIP() << "run by PurchaseCrashTest.GemsAreGrantedOnceWhenAnyMomentIsCut";
  UseFolder(folder);
  for (int i = 0; i < 100000; ++i) {
    Buy(Id("gempack1"));
    engine::UiTestDriver::Frames(1);
  }
}

TEST_F(PurchaseCrashTest, GemsAreGrantedOnceWhenAnyMomentIsCut) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dorvelin-purchase-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "tmp");
  // A new player's gems, before any purchase.
  UseFolder(folder.string());
  const int64_t start = Save()->GetDiamond();
  Save()->FlushAtQuit();
  LocalSave::ResetForTest();

  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::mt19937 random(75);
  std::uniform_int_distribution<int> delayMs(150, 1500);
  size_t lastLines = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      e2e::ChildProcess child(self, {"--gtest_filter=PurchaseCrashTest.Child"},
                              // The child's own scratch folders go inside ours, so that they go with it.
                              {std::string(kChildFolder) + "=" + folder.string(), "TMPDIR=" + (folder / "tmp").string()},
                              (folder / ("child" + std::to_string(round) + ".txt")).string());
      ASSERT_TRUE(child.started());
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
      child.Signal(SIGKILL);
      child.Wait(std::chrono::seconds(30));
    }
    UseFolder(folder.string());
    std::set<std::string> transactions;
    for (const std::string& line : Successes()) {
      const size_t a = line.find(';');
      transactions.insert(line.substr(a + 1, line.rfind(';') - a - 1));
    }
    EXPECT_EQ(transactions.size(), Successes().size()) << "a transaction granted twice";
    EXPECT_EQ(Save()->GetDiamond(), start + 100 * static_cast<int64_t>(Successes().size()));
    EXPECT_EQ(engine::StoreService::UnconfirmedCount(), 0) << "a paid purchase left ungranted";
    EXPECT_GE(Successes().size(), lastLines);
    lastLines = Successes().size();
    Save()->FlushAtQuit();
    LocalSave::ResetForTest();
  }
  EXPECT_GT(lastLines, 0u) << "the children bought nothing";
  std::filesystem::remove_all(folder);
}

}  // namespace
