// An in-process backend for route tests: a fresh store in a folder of the test's own, the service and
// server over it on a free port, a client, and install log-ins.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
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

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dorvelin-routes-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::string error;
    ASSERT_TRUE(store_.Open((folder_ / "backend.sqlite").string(), &error)) << error;
    config_.titleId = "dorvelin";
    Configure(config_);
    service_ = std::make_unique<backend::BackendService>(store_, config_, [this] { return now_.load(); });
    server_ = std::make_unique<backend::BackendServer>(*service_);
    ASSERT_TRUE(server_->Start({}, &error)) << error;
    client_ = std::make_unique<BackendTestClient>(server_->port());
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A log-in by an install of this id: the account it makes, empty when refused (reported).
  Account LogIn(const std::string& install) {
    auto answer = client_->Post("/login/install", {{"titleId", "dorvelin"}, {"installId", install}, {"installSecret", std::string(40, 'a')}});
    EXPECT_EQ(answer.status, 200) << install;
    return {answer.body.value("playerId", ""), answer.body.value("ticket", "")};
  }

  std::filesystem::path folder_;
  std::atomic<int64_t> now_{kStartMs};  // the server's clock, moved by hand
  backend::BackendStore store_;
  backend::BackendConfig config_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
  std::unique_ptr<BackendTestClient> client_;
};
