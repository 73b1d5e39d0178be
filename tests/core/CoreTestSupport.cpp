#include "tests/core/CoreTestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <string>

void RecordingCaster::Install() {
  CoreLinks::Get().Physics_RaycastAll = [this](engine::Vector3 origin, engine::Vector3 direction, float length, int32_t mask) {
    lastOrigin = origin;
    lastDirection = direction;
    lastLength = length;
    lastMask = mask;
    return hits;
  };
}

void CoreTest::SetUp() {
  // One folder a process, removed when the process ends (not by a forked child).
  struct TempDataDir {
    pid_t owner = ::getpid();
    std::string path = (std::filesystem::temp_directory_path() / ("dorvelin-core-" + std::to_string(owner))).string();
    TempDataDir() { std::filesystem::create_directories(path); }
    ~TempDataDir() {
      std::error_code ignored;
      if (::getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
  };
  static const TempDataDir folder;
  const std::string& dataDir = folder.path;
  // Every test starts on an empty data folder, as it does in a process of its own: files a test
  // saved must not reach the next one.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ignored)) std::filesystem::remove_all(entry.path(), ignored);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir(dataDir);
  engine::Preferences::DeleteAll();
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  GameLogic::ResetForTest();
  GameNode::ResetForTest();
  CoreLinks::Reset();
}

void CoreTest::TearDown() { engine::FrameLoop::ResetForTest(); }
