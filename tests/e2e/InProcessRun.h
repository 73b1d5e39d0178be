// What the in-process runs share before their first frame: a data folder whose first start (the intro) is
// past, made by the driver in a child process, and the run's options over that folder.
#pragma once
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "tests/e2e/ChildProcess.h"

namespace e2e {

// The run's own folder in the temp directory, named for the run and this process.
inline std::filesystem::path RunFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("dorvelin-" + name + "-" + std::to_string(::getpid()));
}

// Empties dir and makes its "data" folder one whose first start is past, so the run's player comes back to
// the home screen. Call it under ASSERT_NO_FATAL_FAILURE.
inline void StartedDataFolder(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  ChildProcess first(DORVELIN_E2E_DRIVER, {"--at", "1", "intro-seen", "--headless", "--frames", "3", "--seed", "5", "--data-dir", (dir / "data").string()});
  ASSERT_TRUE(first.started());
  ASSERT_EQ(first.Wait(std::chrono::seconds(120)), 0);
}

// Headless, the runs' seed, that data folder, and the content of the source tree.
inline engine::AppOptions RunOptions(const std::string& data, int64_t frames) {
  engine::AppOptions options;
  options.headless = true;
  options.frames = frames;
  options.seed = 5;
  options.dataDir = data;
  engine::AppHost::SetDefaultContentDir(DORVELIN_CONTENT_DIR);
  return options;
}

}  // namespace e2e
