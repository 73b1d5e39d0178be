/*
 * Builds a complete backend inside the test process for each test and takes it down again. SetUp
 * opens an empty store, lets the derived fixture change the settings through Configure, and only
 * then builds the service from them, the server on the service and the client on the server's
 * port. LogIn goes through that client.
 */
#include "tests/backend/BackendRoutesTestEnv.h"

#include <unistd.h>

void BackendRoutesTest::SetUp() {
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

void BackendRoutesTest::TearDown() {
  // Taken down in reverse: the server refers to the service, which lives on until the fixture
  // itself is destroyed.
  client_.reset();
  server_.reset();
  std::filesystem::remove_all(folder_);
}

BackendRoutesTest::Account BackendRoutesTest::LogIn(const std::string& install) {
  auto answer = client_->Post("/login/install", {{"titleId", "dorvelin"}, {"installId", install}, {"installSecret", std::string(40, 'a')}});
  EXPECT_EQ(answer.status, 200) << install;
  return {answer.body.value("playerId", ""), answer.body.value("ticket", "")};
}
