// The game's backend calls against the real backend in the test process: the ticket a log-in answers
// goes with every later call, the backend's errors arrive whole, and no answer is an error too, always
// delivered on the main thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/net/HttpClient.h"
#include "src/online/BackendClient.h"
#include "tests/JsonForTest.h"

namespace {

using test_json::Build;
using json = test_json::Json;
namespace fs = std::filesystem;

// Runs a real backend server over a fresh store for each test and points the game's client at it.
// The server is built on the service and the service on the store, so the members are declared in
// that order and destroyed in reverse.
class BackendClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal clears what an earlier run with the same id left behind.
    folder_ = fs::temp_directory_path() / ("dorvelin-backend-client-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::string error;
    ASSERT_TRUE(store_.Open((folder_ / "backend.sqlite").string(), &error)) << error;
    service_ = std::make_unique<backend::BackendService>(store_, backend::BackendConfig{});
    server_ = std::make_unique<backend::BackendServer>(*service_);
    ASSERT_TRUE(server_->Start({}, &error)) << error;
    // The client's state is static and outlives the fixture, so it is reset here and in TearDown;
    // a ticket left by one test would spoil the check that a call before log-in is refused.
    BackendClient::ResetForTest();
    BackendClient::SetEndpoint(server_->Url(), "dorvelin");
  }
  void TearDown() override {
    engine::HttpClient::Stop();
    BackendClient::ResetForTest();
    server_.reset();
    fs::remove_all(folder_);
  }

  struct Outcome {
    bool answered = false;
    std::string result;
    BackendClient::Error error;
    bool failed = false;
  };
  Outcome Call(const std::string& route, const Build& body) {
    Outcome outcome;
    // Both callbacks write to the local outcome by reference, so the call has to be finished
    // before this function returns.
    BackendClient::Call(
        route, body.dump(),
        [&](const std::string& result) {
          outcome.answered = true;
          outcome.result = result;
        },
        [&](const BackendClient::Error& error) {
          outcome.answered = true;
          outcome.failed = true;
          outcome.error = error;
        });
    // Nothing is answered inside the call itself.
    EXPECT_FALSE(outcome.answered);
    engine::HttpClient::FinishAllForTest();
    EXPECT_TRUE(outcome.answered);
    return outcome;
  }
  Build Install() {
    // The install id and secret are the same on every call, so a second log-in reaches the same
    // account, which the ban test relies on.
    return Build::Object(
        {{"titleId", BackendClient::TitleId()}, {"installId", "client-1"}, {"installSecret", std::string(40, 'c')}});
  }

  fs::path folder_;
  backend::BackendStore store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
};

TEST_F(BackendClientTest, ALogInsTicketGoesWithTheLaterCalls) {
  // No log-in has happened yet, so the call carries no ticket and the backend answers with error
  // 1003.
  EXPECT_EQ(Call("/server-time", Build::Object({})).error.code, 1003);
  auto login = Call("/login/install", Install());
  ASSERT_FALSE(login.failed) << login.error.message;
  EXPECT_EQ(BackendClient::Ticket(), json::parse(login.result)["ticket"]);
  auto stamp = Call("/function", Build::Object({{"functionName", "GetServerTimestamp"}}));
  ASSERT_FALSE(stamp.failed) << stamp.error.message;
  EXPECT_TRUE(json::parse(stamp.result)["functionResult"]["Timestamp"].is_number_integer());
}

TEST_F(BackendClientTest, ABanArrivesWithItsDetailsAndNoAnswerIsAnErrorToo) {
  std::string player = json::parse(Call("/login/install", Install()).result)["playerId"].get<std::string>();
  std::ostringstream out, err;
  ASSERT_EQ(
      backend::BackendAdmin::Run(store_, {"ban", player, "--reason", "CHEAT", "--until", "2027-02-01"}, 0, out, err),
      0);
  // The ban's reason arrives as a key of the details and its end date as that key's only value.
  auto banned = Call("/login/install", Install());
  EXPECT_EQ(banned.error.code, BackendClient::kBanned);
  EXPECT_EQ(banned.error.details, (std::map<std::string, std::vector<std::string>>{{"CHEAT", {"2027-02-01"}}}));

  // With the server stopped, the call must still end in the error callback, with a code and a
  // message.
  server_->Stop();
  auto gone = Call("/login/install", Install());
  EXPECT_EQ(gone.error.code, BackendClient::kNoAnswer);
  EXPECT_FALSE(gone.error.message.empty());
  BackendClient::SetEndpoint("", "dorvelin");
  EXPECT_EQ(Call("/login/install", Install()).error.code, BackendClient::kNoAnswer);
}

}  // namespace
