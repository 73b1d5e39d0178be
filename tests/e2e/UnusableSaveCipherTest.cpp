// A build whose save settings cannot make the save cipher does not start: one clear error, exit 2, and
// no save file is read, set aside or written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(UnusableSaveCipher, TheGameStopsBeforeTouchingTheSave) {
  const fs::path dir = fs::temp_directory_path() / ("dorvelin-e2e-cipher-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The shipped content, but settings/save.json without its keys.
  const fs::path content = dir / "content";
  fs::create_directories(content / "settings");
  for (const auto& entry : fs::directory_iterator(DORVELIN_CONTENT_DIR)) {
    if (entry.path().filename() != "settings") fs::create_directory_symlink(entry.path(), content / entry.path().filename());
  }
  ASSERT_TRUE(engine::Files::WriteAtomic((content / "settings/save.json").string(), "{}"));
  // A player's save from an earlier run.
  const fs::path save = dir / "data/Save";
  fs::create_directories(save);
  ASSERT_TRUE(engine::Files::WriteAtomic((save / "localsave.txt").string(), "the player's enciphered save"));

  e2e::ChildProcess game(DORVELIN_BINARY, {"--headless", "--frames", "5", "--data-dir", (dir / "data").string(),
                                           "--content", content.string()});
  ASSERT_TRUE(game.started());
  EXPECT_EQ(game.Wait(), 2);
  const std::string log = engine::Files::ReadAll((dir / "data/log.txt").string()).value_or("");
  EXPECT_NE(log.find("The save cannot be opened"), std::string::npos) << log;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(save)) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"localsave.txt"});
  EXPECT_EQ(engine::Files::ReadAll((save / "localsave.txt").string()).value_or(""), "the player's enciphered save");
  fs::remove_all(dir);
}

}  // namespace
