// The folder a whole-game test plays in: a data folder of its own under the temporary folder, the test's
// own files beside it, all removed after a passing test (kept when DORVELIN_KEEP_SHOTS is set).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/e2e/ChildProcess.h"

namespace wholegame {

class GameFolderTest : public ::testing::Test {
 protected:
  // `name` tells apart the folders of the test programs that may run at once.
  void MakeFolder(const std::string& name) {
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  // A first start past its intro: the next start comes back to the home screen.
  void PastTheIntro() {
    e2e::ChildProcess first(DORVELIN_E2E_DRIVER,
                            {"--at", "1", "intro-seen", "--headless", "--frames", "3", "--seed", "5", "--data-dir", Data()});
    ASSERT_TRUE(first.started());
    ASSERT_EQ(first.Wait(std::chrono::seconds(120)), 0);
  }
  void TearDown() override {
    if (!HasFailure() && std::getenv("DORVELIN_KEEP_SHOTS") == nullptr) std::filesystem::remove_all(dir_);
  }
  std::string Data() const { return (dir_ / "data").string(); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  std::function<std::string(const std::string&)> Files() {
    return [this](const std::string& name) { return File(name); };
  }

  std::filesystem::path dir_;
};

}  // namespace wholegame
