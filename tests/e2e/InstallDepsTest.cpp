// tools/install-deps on a machine where packages are missing, as root, as a user with sudo and as a
// user without it. The system tools it calls are stand-ins on a PATH of the test's own, which record how
// they were called, so nothing is installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

class InstallDepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-deps-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A bin folder with bash and grep, and stand-ins that append their command line to calls.txt.
  std::string MakeBin(const std::string& uid, bool withSudo) {
    const fs::path bin = dir_ / ("bin-" + uid + (withSudo ? "-sudo" : ""));
    fs::create_directories(bin);
    for (const char* tool : {"bash", "grep", "env"}) {
      for (const char* where : {"/usr/bin/", "/bin/"}) {
        if (fs::exists(std::string(where) + tool)) {
          fs::create_symlink(std::string(where) + tool, bin / tool);
          break;
        }
      }
    }
    const std::string calls = (dir_ / "calls.txt").string();
    auto script = [&](const std::string& name, const std::string& body) {
      engine::Files::WriteAtomic((bin / name).string(), "#!/bin/sh\n" + body + "\n");
      fs::permissions(bin / name, fs::perms::owner_all);
    };
    script("id", "echo " + uid);
    script("dpkg-query", "exit 1");  // nothing installed
    script("apt-get", "echo \"apt-get $*\" >> " + calls);
    if (withSudo) script("sudo", "echo \"sudo $*\" >> " + calls + "; \"$@\"");
    return bin.string();
  }

  fs::path dir_;
};

TEST_F(InstallDepsTest, InstallsAsRootThroughSudoOrSaysWhatToRun) {
  struct Case {
    const char* name;
    const char* uid;
    bool sudo;
    int code;
    std::string output;  // a line it prints
    std::string call;    // a line of calls.txt ("" when nothing may be called)
  };
  const std::string install = "apt-get install -y --no-install-recommends g++ cmake";
  const std::vector<Case> cases = {
      {"root", "0", false, 0, "installing: g++ cmake", install},
      {"user with sudo", "1000", true, 0, "installing: g++ cmake", "sudo env DEBIAN_FRONTEND=noninteractive " + install},
      {"user without sudo", "1000", false, 1, "  apt-get update && " + install, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ / "calls.txt");
    const std::string bin = MakeBin(c.uid, c.sudo);
    const std::string out = (dir_ / "out.txt").string();
    e2e::ChildProcess script("/bin/bash", {std::string(DORVELIN_CONTENT_DIR) + "/../tools/install-deps"},
                             {"PATH=" + bin}, out);
    ASSERT_TRUE(script.started());
    EXPECT_EQ(script.Wait(), c.code);
    const std::string output = engine::Files::ReadAll(out).value_or("");
    const std::string calls = engine::Files::ReadAll((dir_ / "calls.txt").string()).value_or("");
    EXPECT_NE(output.find(c.output), std::string::npos) << output;
    if (c.call.empty()) {
      EXPECT_EQ(calls, "") << calls;
    } else {
      EXPECT_NE(calls.find(c.call), std::string::npos) << calls;
      // apt shows its progress: no quiet flags.
      EXPECT_EQ(calls.find(" -q"), std::string::npos) << calls;
    }
  }
}

}  // namespace
