// The online services' tests: the real backend in the test process on a free port over its own store,
// the save's test folder (preferences, install identity, records) and the online links' calls up,
// recorded. Settle() delivers every answer, and the answers those answers asked for, until none is due.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/platform/SignInServices.h"
#include "src/online/BackendClient.h"
#include "src/online/FirebaseManager.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabManager.h"
#include "tests/save/SaveTestEnv.h"

class OnlineTest : public SaveTestEnv {
 protected:
  // 2026-12-29 06:00:00 UTC, the backend's clock.
  static constexpr int64_t kServerMs = 1798524000000;

  // Built once in OnlineTestSupport.cpp.
  void SetUp() override;
  void TearDown() override;

  // The operator settings the test's server runs with.
  virtual backend::BackendConfig ServerConfig() const { return {}; }

 public:
  static void Settle() {
    while (engine::HttpClient::Pending() > 0) engine::HttpClient::FinishAllForTest();
  }

 protected:
  // The player id the chain logged in with (the last one shown on the start screen).
  std::string ShownId() const { return shownIds.empty() ? std::string() : shownIds.back(); }

  std::unique_ptr<backend::BackendStore> store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
  std::vector<std::string> starts, bans, shownIds, tips;
  bool launched = false;
};
