// An in-process backend for route tests: a fresh store in a folder of the test's own, the service and
// server over it on a free port, a client, and install log-ins.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "tests/backend/BackendTestClient.h"

class BackendRoutesTest : public ::testing::Test {
 public:
  static constexpr int64_t kStartMs = 1'800'000'000'000;  // the server's clock

 protected:
  struct Account {
    std::string player, ticket;
  };

  // Settings of the server before it starts; the title id is "dorvelin" already.
  virtual void Configure(backend::BackendConfig& /*config*/) {}

  // These steps are in BackendRoutesTestEnv.cpp, built once for every route test file.
  void SetUp() override;
  void TearDown() override;

  // A log-in by an install of this id: the account it makes, empty when refused (reported).
  Account LogIn(const std::string& install);

  std::filesystem::path folder_;
  std::atomic<int64_t> now_{kStartMs};  // the server's clock, moved by hand
  backend::BackendStore store_;
  backend::BackendConfig config_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
  std::unique_ptr<BackendTestClient> client_;
};
