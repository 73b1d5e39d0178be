// The cloud copy of the save against the real backend in the test process: a new install with its
// account, save records written as the game writes them, and the pop-ups and time-out stops recorded.
// Compiled once, in CloudSaveTestSupport.cpp; the cases are in CloudSaveTest.cpp and CloudSaveUploadTest.cpp.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/online/OnlineTestSupport.h"

namespace cloud_save_test {

constexpr int64_t kLocalGold = 1000;
constexpr int64_t kCloudGold = 2000;
constexpr const char* kOtherPlayer = "ANOTHERPLAYER";
// A stand-in for the player's own id in the cases.
constexpr const char* kMe = "$me";

// The members of a backend answer the cases read (empty, or -1, when it has none).
struct BackendAnswer {
  std::string playerId;
  std::string ticket;
  int64_t code = -1;
};

class CloudSaveTest : public OnlineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new install with a new account on the backend, holding no player data yet; no save on disk.
  std::string FreshInstall();

  static std::string Id(const char* pfid, const std::string& me) { return std::string(pfid) == kMe ? me : pfid; }
  static std::string MainJson(uint64_t version, const std::string& pfid, int64_t gold);
  static std::string HeroJson(int32_t currentHero);
  // A fresh hero record as the game writes it.
  static std::string NewHeroJson();
  void WriteLocal(const std::string& name, const std::string& jsonText);
  std::string CloudValue(const std::string& player, const std::string& key);
  static int64_t GoldOf(const std::string& mainJson);
  // The files of the one backup folder an import made (empty when none was made).
  std::vector<std::filesystem::path> BackupFiles();
  static void RunChain();

  // The JSON the cases send and read, written and read as the save's records are (no JSON library here).
  using Sections = std::vector<std::pair<std::string, std::string>>;
  // The log-in body of this install.
  static std::string InstallLoginBody();
  // A player-data update of these sections (key, record text).
  static std::string DataUpdateBody(const Sections& data);
  static BackendAnswer ReadAnswer(const std::string& body);

  std::vector<std::string> popups;
  int timeoutsStopped = 0;
};

}  // namespace cloud_save_test
