// A fresh, empty data folder per test, the real save settings, the links at their defaults and the save
// writer run by hand; the save object is dropped after each test. The steps are in SaveTestEnv.cpp, built once
// for every program that uses them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"

// The save's clock in the tests: Unix seconds the device clock is frozen at. With no server time stored
// the save reads the device clock (Utils::GetTimeStamp).
class TestClock {
 public:
  explicit TestClock(int64_t seconds) { *this = seconds; }
  TestClock& operator=(int64_t seconds) {
    seconds_ = seconds;
    engine::WallClock::SetFixedUtcMs(seconds * 1000);
    return *this;
  }
  TestClock& operator+=(int64_t seconds) { return *this = seconds_ + seconds; }
  operator int64_t() const { return seconds_; }  // NOLINT(google-explicit-constructor)

 private:
  int64_t seconds_ = 0;
};

class SaveTestEnv : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string SaveFile(const std::string& name) const { return (dir_ / "Save" / name).string(); }
  std::string Raw(const std::string& name) const { return engine::Files::ReadAll(SaveFile(name)).value_or(""); }
  // The JSON a record file holds.
  std::string Json(const std::string& name) const { return FileUtils::GetXmlFileString(name); }
  // Runs the writer until nothing is due.
  void DrainWriter();
  // A restart: what is waiting is lost, the next Instance() reads the files again.
  // The next start of the game, as a new process: the save read again, the run time from 0.
  void Restart();

  std::filesystem::path dir_;
};
