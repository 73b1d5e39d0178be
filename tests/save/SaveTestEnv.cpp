#include "tests/save/SaveTestEnv.h"

#include <unistd.h>

#include "engine/base/Preferences.h"
#include "src/online/OnlineLinks.h"
#include "src/save/SaveSettings.h"

void SaveTestEnv::SetUp() {
  static int counter = 0;
  dir_ = std::filesystem::temp_directory_path() /
         ("dorvelin-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  engine::Paths::SetDataDir(dir_.string());
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Preferences::Reload();
  SaveSettings::Reload();
  SaveLinks::Reset();
  TableLinks::Reset();
  LocalSave::InstallTableLinks();
  // The save's analytics events and server time reach the online services, as in the game.
  InstallOnlineLinks();
  LocalSave::SetManualWriterForTest(true);
  // The server clock counts on from the stored stamp by the process's run time: each test is a fresh start.
  engine::RestartRealtimeForTest();
}

void SaveTestEnv::TearDown() {
  LocalSave::ResetForTest();
  LocalSave::SetManualWriterForTest(false);
  SaveLinks::Reset();
  TableLinks::Reset();
  engine::Preferences::Reload();
  engine::WallClock::SetFixedUtcMs(std::nullopt);
  engine::Files::SetFailAfterBytesForTest(-1);
  std::filesystem::remove_all(dir_);
}

void SaveTestEnv::DrainWriter() {
  while (LocalSave::Instance()->WriterPassForTest() >= 0) {
  }
}

void SaveTestEnv::Restart() {
  LocalSave::ResetForTest();
  engine::Preferences::Save();
  engine::Preferences::Reload();
  engine::RestartRealtimeForTest();
}
