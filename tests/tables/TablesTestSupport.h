// Shared set-up of the design-table tests: a temporary folder, and the shipped tables loaded once per
// test process into the app's registry and models (with an empty data folder, so no loose file counts).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Files.h"
#include "src/core/GameLogic.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"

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

// A design table loaded from lines written with "|" between cells (the first line is the header).
template <typename TTable>
std::unique_ptr<TTable> TableFrom(const std::vector<std::string>& lines) {
  static TempDir dir;
  static int n = 0;
  std::string text;
  for (std::string line : lines) {
    for (char& c : line) {
      if (c == '|') c = '\t';
    }
    text += line + "\n";
  }
  const std::string name = "table" + std::to_string(n++) + ".txt";
  dir.Write(name, text);
  auto table = std::make_unique<TTable>();
  table->LoadFromAssetPath(dir / name, false);
  return table;
}

// Models of the test's own: while it lives, LocalModelManager::Instance() is this one, so models that
// consult other models find the test's tables. Every service hook starts and ends empty.
class OwnModels {
 public:
  OwnModels() {
    TableLinks::Reset();
    LocalModelManager::SetInstanceForTest(&models);
  }
  ~OwnModels() {
    LocalModelManager::SetInstanceForTest(nullptr);
    TableLinks::Reset();
  }
  LocalModelManager* operator->() { return &models; }

 private:
  LocalModelManager models;
};

// The draws the table rules make, given in order: each Range(min, max) takes the next value (which must
// lie in the range), each Value() the next fraction. Running out fails the test and draws min (or 0).
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::initializer_list<int32_t> ints, std::initializer_list<float> fractions = {})
      : ints_(ints), fractions_(fractions) {
    GameLogic::ScriptedRange = [this](int32_t min, int32_t max) {
      ranges.emplace_back(min, max);
      if (ints_.empty()) {
        ADD_FAILURE() << "an unexpected draw in [" << min << ", " << max << ")";
        return min;
      }
      const int32_t value = ints_.front();
      ints_.pop_front();
      EXPECT_TRUE(value >= min && value < max) << value << " is not in [" << min << ", " << max << ")";
      return value;
    };
    GameLogic::ScriptedFloat = [this](float, float) {
      if (fractions_.empty()) {
        ADD_FAILURE() << "an unexpected fraction draw";
        return 0.0f;
      }
      const float value = fractions_.front();
      fractions_.pop_front();
      return value;
    };
  }
  ~ScriptedDraws() {
    EXPECT_TRUE(ints_.empty()) << ints_.size() << " draws were not made";
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
  }
  // Every Range asked, in order.
  std::vector<std::pair<int32_t, int32_t>> ranges;

 private:
  std::deque<int32_t> ints_;
  std::deque<float> fractions_;
};

}  // namespace tables_test
