// Shared set-up of the design-table tests: a temporary folder, and the shipped tables loaded once per
// test process into the app's registry and models (with an empty data folder, so no loose file counts).
#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/base/Files.h"
#include "src/tables/LocalModelManager.h"

namespace tables_test {

class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("dorvelin-tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }
  void Write(const std::string& name, const std::string& text) const { engine::Files::WriteAtomic(*this / name, text); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

inline std::string Fixture(const std::string& name) { return std::string(DORVELIN_FIXTURES_DIR) + "/tables/" + name; }

// Loads content/Configs into ConfigManager::Instance() and builds LocalModelManager::Instance() once;
// true for the call that did it.
inline bool LoadShippedTables() {
  static bool loaded = false;
  if (loaded) return false;
  loaded = true;
  static TempDir dataDir;
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir(dataDir.str());
  LocalModelManager::Instance().Init();
  return true;
}

}  // namespace tables_test
