// The save's mail calls against the real backend in the test process: the fetch answers the mails not
// yet delivered, the removal takes only the ids named, a claim is answered once from the server's record,
// and a backend that does not answer leaves the claim to a later try.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/net/HttpClient.h"
#include "src/online/BackendClient.h"
#include "src/online/MailClient.h"
#include "src/save/SaveLinks.h"
#include "tests/JsonForTest.h"

namespace {

using test_json::Build;
using json = test_json::Json;
namespace fs = std::filesystem;
using Answer = SaveLinks::MailClaimAnswer;

class MailClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; a
    // leftover folder under the same id is emptied first.
    folder_ = fs::temp_directory_path() / ("dorvelin-mail-client-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::string error;
    ASSERT_TRUE(store_.Open((folder_ / "backend.sqlite").string(), &error)) << error;
    service_ = std::make_unique<backend::BackendService>(store_, backend::BackendConfig{});
    server_ = std::make_unique<backend::BackendServer>(*service_);
    ASSERT_TRUE(server_->Start({}, &error)) << error;
    BackendClient::ResetForTest();
    BackendClient::SetEndpoint(server_->Url(), "dorvelin");
    // The reset clears links left by an earlier test, so it has to come before the mail links are
    // installed, not after.
    SaveLinks::Reset();
    InstallMailLinks();
    Build install = Build::Object({{"titleId", "dorvelin"}, {"installId", "mail-1"}, {"installSecret", std::string(40, 'm')}});
    // The player id from this log-in is what AddMails addresses its mails to. The error callback
    // is empty because a failed log-in shows as an empty player_ in the check below, once the
    // pending requests have finished.
    BackendClient::Call("/login/install", install.dump(), [this](const std::string& r) { player_ = json::parse(r)["playerId"].get<std::string>(); },
                        [](const BackendClient::Error&) {});
    engine::HttpClient::FinishAllForTest();
    ASSERT_FALSE(player_.empty());
  }
  void TearDown() override {
    // The client stops before the server is destroyed, so no request is still running against it.
    // A test may already have reset server_; resetting it again does nothing.
    engine::HttpClient::Stop();
    BackendClient::ResetForTest();
    SaveLinks::Reset();
    server_.reset();
    fs::remove_all(folder_);
  }
  void AddMails(const std::string& text) {
    const std::string file = (folder_ / "mails.json").string();
    std::ofstream(file) << text;
    std::ostringstream out, err;
    ASSERT_EQ(backend::BackendAdmin::Run(store_, {"mail", file, "--player", player_}, 1800000000, out, err), 0) << err.str();
  }
  SaveLinks::MailFetchAnswer Fetch() {
    SaveLinks::MailFetchAnswer got;
    SaveLinks::Get().GetMailData([&](const SaveLinks::MailFetchAnswer& a) { got = a; });
    engine::HttpClient::FinishAllForTest();
    return got;
  }
  Answer Claim(int32_t id) {
    Answer got;
    // Preset so that a callback that never runs is told apart from a real answer in the failure
    // message.
    got.error = "not answered";
    SaveLinks::Get().ClaimMail(id, [&](const Answer& a) { got = a; });
    engine::HttpClient::FinishAllForTest();
    return got;
  }

  fs::path folder_;
  // Members are destroyed in reverse order: the server goes before the service it was built on,
  // and the service before the store.
  backend::BackendStore store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
  std::string player_;
};

TEST_F(MailClientTest, AFetchedMailStaysUntilItsIdIsAcknowledgedAndIsPaidOnce) {
  AddMails(R"([{"pMailID": 1, "pMailType": 1, "pMailReward": "1,2,50"},
               {"pMailID": 2, "pMailType": 2, "pRefundPackID": 602, "pMailReward": ""}])");
  SaveLinks::MailFetchAnswer first = Fetch();
  ASSERT_TRUE(first.ok) << first.error;
  ASSERT_TRUE(first.mail.has_value());
  EXPECT_EQ(json::parse(*first.mail).size(), 2u);
  // A game killed before its writer's pass acknowledges nothing: the same mails come again.
  EXPECT_EQ(json::parse(*Fetch().mail).size(), 2u);
  // Only id 1 is named, so mail 2 must still be fetched. The removal has to finish before the next
  // fetch, or that fetch could still show both.
  SaveLinks::Get().RemovePlayerMailData({1});
  engine::HttpClient::FinishAllForTest();
  json left = json::parse(*Fetch().mail);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["pMailID"], 2);

  // Mail 1 is no longer delivered but can still be claimed: acknowledging a mail ends its
  // delivery, not the right to its reward.
  Answer paid = Claim(1);
  EXPECT_EQ(paid.result, Answer::Result::Granted) << paid.error;
  EXPECT_EQ(paid.type, 1);
  EXPECT_EQ(paid.rewards, std::vector<std::string>{"1,2,50"});
  EXPECT_EQ(Claim(1).result, Answer::Result::AlreadyClaimed);
  // An empty reward text is no reason to refuse: this mail's content is its refund pack id, 602.
  Answer refund = Claim(2);
  EXPECT_EQ(refund.result, Answer::Result::Granted);
  EXPECT_EQ(refund.refundPackId, 602);
  // An id without a mail is Refused, which differs from AlreadyClaimed.
  EXPECT_EQ(Claim(99).result, Answer::Result::Refused);

  server_.reset();
  // Mail 2 was granted above, yet the answer is Unreachable rather than AlreadyClaimed: the
  // claim's state comes from the server, not from a copy in the client.
  EXPECT_EQ(Claim(2).result, Answer::Result::Unreachable);
  EXPECT_FALSE(Fetch().ok);
}

}  // namespace
