#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/base/Files.h"
#include "engine/base/Random.h"

namespace fuzz {
namespace {

std::string& Folder() {
  static std::string* folder = new std::string();
  return *folder;
}

}  // namespace

void SetUpFolders(const std::string& contentDir) {
  // In memory where the machine has it: the game syncs every file it writes, which on a disk would
  // cost more than the loading being fuzzed.
  std::error_code ignored;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", ignored) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = (base / "dorvelin-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  Folder() = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
  });
  engine::Paths::SetDataDir(Folder());
  engine::Paths::SetContentDir(contentDir);
}

const std::string& DataFolder() { return Folder(); }

void EmptyDataFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

void SeedDraws(std::string_view input) {
  engine::Random::InitState(std::hash<std::string_view>{}(input));
}

}  // namespace fuzz
