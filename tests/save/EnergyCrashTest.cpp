// Spent energy keys after a crash: a process that spent keys is killed once the writer has stored the
// spend; at the next start the keys are still spent, and the regeneration clock is the one that
// started with the spend (not an older one that would refill them).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Preferences.h"
#include "engine/base/WallClock.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "tests/save/SaveTestEnv.h"

extern char** environ;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1719878400;  // 2024-07-02 00:00:00 UTC

class EnergyCrashTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    static const bool loaded = [] {
      LocalModelManager::Instance().Init();
      return true;
    }();
    (void)loaded;
  }
  // The keys the main file holds on disk; -1 while it holds none.
  int32_t KeysOnDisk() {
    const std::string json = Json("localsave.txt");
    if (json.empty()) return -1;
    auto data = FileUtils::DeserializeObject<LocalSave::SaveData>(json);
    return data ? data->userInfo.Key : -1;
  }
};

TEST_F(EnergyCrashTest, SpentKeysStaySpentAfterAKill) {
  const int32_t max = GameConfig::GetMaxKeyCount();
  ASSERT_GT(max, 5);
  ASSERT_LT(GameConfig::GetKeyRecoverTime(), kDay);
  // A session two days ago ended cleanly with the keys full.
  engine::WallClock::SetFixedUtcMs(kNow * 1000);
  LocalSave* first = LocalSave::Instance();
  first->InitData();
  first->userInfo->Key = max;
  first->userInfo->Refresh();
  ASSERT_TRUE(first->FlushAtQuit());
  Restart();

  // Today: five keys spent, the writer stores them, then the process is killed.
  const int64_t today = kNow + 2 * kDay;
  std::string program = SAVE_CRASH_CHILD;
  std::string data = dir_.string();
  std::string content = DORVELIN_CONTENT_DIR;
  std::string mode = "keys";
  std::string clock = std::to_string(today * 1000);
  char* args[] = {program.data(), data.data(), content.data(), mode.data(), clock.data(), nullptr};
  pid_t child = -1;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, args, environ), 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (KeysOnDisk() != max - 5 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // frames run on after the write
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(KeysOnDisk(), max - 5);

  // The next start, a few seconds later: the preferences are those on disk (the child never saved any).
  LocalSave::ResetForTest();
  engine::Preferences::Reload();
  engine::WallClock::SetFixedUtcMs((today + 5) * 1000);
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->KeyRecoverUpdate();  // the currency bar's first frame
  EXPECT_EQ(save->userInfo->Key, max - 5);
  EXPECT_EQ(save->GetKeyTime(), today);
}

}  // namespace
