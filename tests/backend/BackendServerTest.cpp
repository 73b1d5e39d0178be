// The backend's routes on an in-process server (port 0), driven over HTTP as the game drives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "backend/Credentials.h"
#include "tests/backend/BackendRoutesTestEnv.h"

namespace {

using backend::Credentials;
using nlohmann::json;

const std::string kSecretA(40, 'a');
const std::string kSecretB(40, 'b');

class BackendServerTest : public BackendRoutesTest {
 protected:
  void Configure(backend::BackendConfig& config) override {
    config.maxBodyBytes = 64 * 1024;
    config.maxValueBytes = 16 * 1024;
    config.ticketLifetimeSeconds = 3600;
    config.gameServicesKey = "gs-key";
    config.socialKey = "social-key";
  }

  json Install(const std::string& id, const std::string& secret) {
    return {{"titleId", "dorvelin"}, {"installId", id}, {"installSecret", secret}};
  }
  // Logs the install in and returns (player id, ticket).
  std::pair<std::string, std::string> LogIn(const std::string& id, const std::string& secret = kSecretA) {
    auto answer = client_->Post("/login/install", Install(id, secret));
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    if (answer.status != 200) return {};
    return {answer.body["playerId"], answer.body["ticket"]};
  }
  std::string Token(const std::string& key, json payload) { return Credentials::SignToken(payload.dump(), key); }
  int Admin(std::vector<std::string> args) {
    std::ostringstream out, err;
    return backend::BackendAdmin::Run(store_, args, now_ / 1000, out, err);
  }

};

TEST_F(BackendServerTest, AnInstallCreatesItsAccountAndReturnsToItOnlyWithItsSecret) {
  auto first = client_->Post("/login/install", Install("install-1", kSecretA));
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  std::string player = first.body["playerId"];
  EXPECT_EQ(player.size(), 16u);
  EXPECT_EQ(first.body["ticketExpiresAt"].get<int64_t>(), kStartMs / 1000 + 3600);

  struct Case {
    const char* name;
    json body;
    int status;
    int code;  // 0: a log-in into the first account
  };
  json wrongTitle = Install("install-1", kSecretA);
  wrongTitle["titleId"] = "another";
  const Case cases[] = {
      {"the same install again", Install("install-1", kSecretA), 200, 0},
      {"the install id with another secret", Install("install-1", kSecretB), 401, 1001},
      {"a secret too short to be one", Install("install-1", "short"), 400, 1000},
      {"another title", wrongTitle, 400, 1007},
      {"no install id", json{{"titleId", "dorvelin"}, {"installSecret", kSecretA}}, 400, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = client_->Post("/login/install", c.body);
    EXPECT_EQ(answer.status, c.status) << answer.body.dump();
    if (c.code == 0) {
      EXPECT_EQ(answer.body["playerId"], player);
      EXPECT_FALSE(answer.body["newlyCreated"].get<bool>());
      EXPECT_NE(answer.body["ticket"], first.body["ticket"]);
    } else {
      EXPECT_EQ(answer.code(), c.code);
      EXPECT_TRUE(answer.body["details"].is_object());
      EXPECT_FALSE(answer.body.contains("playerId"));
    }
  }
  // The store keeps hashes, never the secret or the ticket themselves.
  auto identity = store_.FindIdentity("install", "install-1");
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->secretHash, Credentials::Sha256Hex(kSecretA));
  EXPECT_FALSE(store_.FindTicket(first.body["ticket"].get<std::string>()));
  EXPECT_TRUE(store_.FindTicket(Credentials::Sha256Hex(first.body["ticket"].get<std::string>())));
}

TEST_F(BackendServerTest, ABanRefusesTheLogInWithItsReasonAndTimeOrWithNoDetails) {
  struct Case {
    const char* name;
    std::vector<std::string> ban;
    json details;
  };
  const Case cases[] = {
      {"with reason and end",
       {"--reason", "CHEATING", "--until", "2027-01-31T00:00:00Z"},
       json{{"CHEATING", {"2027-01-31T00:00:00Z"}}}},
      {"without details", {}, json::object()},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [player, ticket] = LogIn("banned-" + std::to_string(n++));
    std::vector<std::string> args = {"ban", player};
    args.insert(args.end(), c.ban.begin(), c.ban.end());
    ASSERT_EQ(Admin(args), 0);

    auto refused = client_->Post("/login/install", Install("banned-" + std::to_string(n - 1), kSecretA));
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.code(), 1002);
    EXPECT_EQ(refused.body["details"], c.details);
    // The ban ends the tickets the player held.
    EXPECT_NE(client_->Post("/player-data/read", json::object(), ticket).status, 200);

    ASSERT_EQ(Admin({"unban", player}), 0);
    EXPECT_EQ(client_->Post("/login/install", Install("banned-" + std::to_string(n - 1), kSecretA)).status, 200);
  }
  EXPECT_EQ(Admin({"ban", "NOSUCHPLAYER"}), 1);
  EXPECT_EQ(Admin({"ban", "X", "--reason", "only a reason"}), 2);
}

TEST_F(BackendServerTest, EveryRouteButTheLogInsNeedsALiveTicket) {
  auto [player, ticket] = LogIn("install-1");
  struct Case {
    const char* name;
    std::string ticket;
    int64_t laterSeconds;
    int status;
    int code;
  };
  const Case cases[] = {
      {"no ticket", "", 0, 401, 1003},
      {"a ticket the server never gave", std::string(64, 'f'), 0, 401, 1003},
      {"the ticket itself", ticket, 0, 200, 0},
      {"the ticket a second before its end", ticket, 3599, 200, 0},
      {"the ticket at its end", ticket, 3600, 401, 1004},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    now_ = kStartMs + c.laterSeconds * 1000;
    for (const auto& route : backend::BackendService::Routes()) {
      if (route.rfind("/login/", 0) == 0 || route == "/switches/read") continue;
      auto answer = client_->Post(route, json::object(), c.ticket);
      if (c.code != 0) {
        EXPECT_EQ(answer.status, c.status) << route;
        EXPECT_EQ(answer.code(), c.code) << route;
      } else {
        // Past the ticket, a route may still refuse the empty body, but never for the ticket.
        EXPECT_NE(answer.code(), 1003) << route;
        EXPECT_NE(answer.code(), 1004) << route;
      }
    }
  }
}

TEST_F(BackendServerTest, MalformedAndOversizeRequestsAnswerAnErrorAndServingGoesOn) {
  auto [player, ticket] = LogIn("install-1");
  struct Case {
    const char* name;
    std::string route;
    std::string body;
    int status;
    int code;
  };
  const Case cases[] = {
      {"not JSON", "/player-data/update", "{\"data\": ", 400, 1000},
      {"JSON but no object", "/player-data/update", "[1, 2]", 400, 1000},
      {"no data member", "/player-data/update", "{}", 400, 1000},
      {"a value that is no text", "/player-data/update", R"({"data": {"localsave": 5}})", 400, 1000},
      {"a value over the value cap", "/player-data/update",
       json{{"data", {{"localsave", std::string(16 * 1024 + 1, 'x')}}}}.dump(), 400, 1000},
      {"a body over the body cap", "/player-data/update",
       json{{"data", {{"localsave", std::string(64 * 1024, 'x')}}}}.dump(), 413, 1008},
      {"an unknown route", "/player-data/delete", "{}", 404, 1000},
      {"a parameter nested far too deep", "/function",
       R"({"functionName": "GetServerTimestamp", "functionParameter": )" + std::string(30000, '[') +
           std::string(30000, ']') + "}",
       400, 1000},
      {"a mistyped flag", "/function", R"({"functionName": "GetServerTimestamp", "logEvent": "yes"})", 400, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = client_->PostText(c.route, c.body, ticket);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    EXPECT_TRUE(answer.body.contains("message"));
    EXPECT_TRUE(answer.body["details"].is_object());
    // The next request is served as ever.
    auto next = client_->Post("/player-data/update", json{{"data", {{"localhero", "{}"}}}}, ticket);
    EXPECT_EQ(next.status, 200);
  }
  // None of the refused updates left anything.
  auto data = client_->Post("/player-data/read", json::object(), ticket);
  EXPECT_EQ(data.body["data"].size(), 1u);
}

TEST_F(BackendServerTest, ServerSideFunctionsAnswerTheTimestampAndRemoveOnlySeenMail) {
  auto [player, ticket] = LogIn("install-1");
  auto stamp = client_->Post("/function", json{{"functionName", "GetServerTimestamp"}}, ticket);
  ASSERT_EQ(stamp.status, 200);
  EXPECT_EQ(stamp.body["functionResult"]["Timestamp"].get<int64_t>(), kStartMs);
  auto time = client_->Post("/server-time", json::object(), ticket);
  EXPECT_EQ(time.body["time"], "2027-01-15T08:00:00.000Z");
  auto unknown = client_->Post("/function", json{{"functionName", "GrantEverything"}}, ticket);
  EXPECT_EQ(unknown.code(), 1009);

  // A mail the operators add after the player's read survives the removal that follows that read.
  std::string mailFile = (folder_ / "mail.json").string();
  std::ofstream(mailFile) << R"([{"id": "m1"}])";
  ASSERT_EQ(Admin({"read-only", player, "Mail", mailFile}), 0);
  EXPECT_EQ(client_->Post("/read-only-data/read", json::object(), ticket).body["data"]["Mail"]["value"],
            R"([{"id": "m1"}])");
  std::ofstream(mailFile) << R"([{"id": "m1"}, {"id": "m2"}])";
  ASSERT_EQ(Admin({"read-only", player, "Mail", mailFile}), 0);
  json remove = {{"functionName", "RemovePlayerMailData"}, {"logEvent", true}};
  EXPECT_FALSE(client_->Post("/function", remove, ticket).body["functionResult"]["Removed"].get<bool>());
  EXPECT_EQ(client_->Post("/read-only-data/read", json::object(), ticket).body["data"].size(), 1u);
  EXPECT_TRUE(client_->Post("/function", remove, ticket).body["functionResult"]["Removed"].get<bool>());
  EXPECT_TRUE(client_->Post("/read-only-data/read", json::object(), ticket).body["data"].empty());
  EXPECT_EQ(store_.EventCount(player, "RemovePlayerMailData"), 2);
}

TEST_F(BackendServerTest, PlayerDataKeepSevenSectionsPerPlayer) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  json sections = json::object();
  for (const char* key : {"localequip", "localhero", "localsave", "localbattlepass", "localdailymission", "localevent",
                          "localrecurringevent"})
    sections[key] = std::string("{\"of\":\"") + key + "\"}";
  ASSERT_EQ(client_->Post("/player-data/update", json{{"data", sections}}, ticketA).status, 200);
  auto read = client_->Post("/player-data/read", json::object(), ticketA);
  ASSERT_EQ(read.body["data"].size(), 7u);
  EXPECT_EQ(read.body["data"]["localsave"]["value"], "{\"of\":\"localsave\"}");
  EXPECT_TRUE(client_->Post("/player-data/read", json::object(), ticketB).body["data"].empty());
  EXPECT_EQ(client_->Post("/player-data/read", json{{"playerId", a}}, ticketB).code(), 1000);
}

TEST_F(BackendServerTest, APushIsClaimedOnceAndOnlyForItsPlayers) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  ASSERT_EQ(Admin({"push", "--offer", "all-1", "--rewards", "1_500;2_20", "--text", "PUSH_TEXT", "--title",
                   "PUSH_TITLE", "--duration", "3600", "--type", "remind"}),
            0);
  ASSERT_EQ(Admin({"push", "--offer", "b-only", "--rewards", "3_5", "--text", "T", "--title", "T", "--player", b}), 0);
  EXPECT_EQ(Admin({"push", "--offer", "all-1", "--rewards", "1_1", "--text", "T", "--title", "T"}), 1);

  auto poll = client_->Post("/push/poll", json::object(), ticketA);
  ASSERT_EQ(poll.body["messages"].size(), 1u);
  EXPECT_EQ(poll.body["messages"][0], (json{{"Type", "remind"},
                                            {"OfferId", "all-1"},
                                            {"Duration", "3600"},
                                            {"Rewards", "1_500;2_20"},
                                            {"Text", "PUSH_TEXT"},
                                            {"Title", "PUSH_TITLE"}}));

  struct Case {
    const char* name;
    std::string ticket;
    std::string offer;
    int status;
    int code;
    const char* rewards;
  };
  const Case cases[] = {
      {"a claims the push for all", ticketA, "all-1", 200, 0, "1_500;2_20"},
      {"a claims it again", ticketA, "all-1", 409, 1011, nullptr},
      {"a forged offer id", ticketA, "all-2", 404, 1010, nullptr},
      {"a claims b's push", ticketA, "b-only", 404, 1010, nullptr},
      {"b claims the push for all", ticketB, "all-1", 200, 0, "1_500;2_20"},
      {"b claims its own", ticketB, "b-only", 200, 0, "3_5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = client_->Post("/push/claim", json{{"offerId", c.offer}}, c.ticket);
    EXPECT_EQ(answer.status, c.status);
    if (c.rewards) {
      EXPECT_EQ(answer.body["rewards"], c.rewards);
    } else {
      EXPECT_EQ(answer.code(), c.code);
    }
  }
  EXPECT_TRUE(client_->Post("/push/poll", json::object(), ticketA).body["messages"].empty());
  EXPECT_TRUE(client_->Post("/push/poll", json::object(), ticketB).body["messages"].empty());
}

TEST_F(BackendServerTest, SignedTokensLogInAndLinkOnlyWhenGenuineAndFresh) {
  int64_t later = kStartMs / 1000 + 600;
  std::string code = Token("gs-key", {{"id", "gp-1"}, {"email", "p@example.org"}, {"expires", later}});
  struct Case {
    const char* name;
    std::string route;
    json body;
    int status;
    int code;
  };
  const Case cases[] = {
      {"an unknown player without account creation", "/login/game-services",
       json{{"titleId", "dorvelin"}, {"serverAuthCode", code}, {"createAccount", false}}, 404, 1005},
      {"the same code once more creates", "/login/game-services",
       json{{"titleId", "dorvelin"}, {"serverAuthCode", code}, {"createAccount", true}}, 401, 1001},
      {"a fresh code creates", "/login/game-services",
       json{{"titleId", "dorvelin"},
            {"serverAuthCode",
             Token("gs-key", {{"id", "gp-1"}, {"email", "p@example.org"}, {"expires", later}, {"n", 2}})},
            {"createAccount", true}},
       200, 0},
      {"a code signed with another key", "/login/game-services",
       json{{"titleId", "dorvelin"},
            {"serverAuthCode", Token("not-the-key", {{"id", "gp-2"}, {"expires", later}})},
            {"createAccount", true}},
       401, 1001},
      {"an expired social token", "/login/social",
       json{{"titleId", "dorvelin"},
            {"accessToken", Token("social-key", {{"id", "fb-1"}, {"expires", kStartMs / 1000}})},
            {"createAccount", true}},
       401, 1001},
      {"a social token that is no token", "/login/social",
       json{{"titleId", "dorvelin"}, {"accessToken", "abc"}, {"createAccount", true}}, 401, 1001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = client_->Post(c.route, c.body);
    EXPECT_EQ(answer.status, c.status) << answer.body.dump();
    EXPECT_EQ(answer.code(), c.code);
  }

  // Linking: the social identity goes to the account that links it first; a second account needs force.
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  std::string social = Token("social-key", {{"id", "fb-1"}, {"expires", later}});
  EXPECT_EQ(client_->Post("/link/social", json{{"accessToken", social}}, ticketA).status, 200);
  EXPECT_EQ(client_->Post("/link/social", json{{"accessToken", social}, {"forceLink", false}}, ticketB).code(), 1006);
  auto viaSocial = client_->Post("/login/social", json{{"titleId", "dorvelin"}, {"accessToken", social}});
  EXPECT_EQ(viaSocial.body["playerId"], a);
  auto ids = client_->Post("/account/ids-for-social", json{{"socialIds", {"fb-1", "fb-9"}}}, ticketB);
  EXPECT_EQ(ids.body["data"],
            (json{{{"socialId", "fb-1"}, {"playerId", a}}, {{"socialId", "fb-9"}, {"playerId", ""}}}));
  auto byEmail = client_->Post("/account/info", json{{"email", "p@example.org"}}, ticketA);
  EXPECT_FALSE(byEmail.body["playerId"].get<std::string>().empty());
  auto info = client_->Post("/account/combined-info", json::object(), ticketA);
  EXPECT_EQ(info.body["accountInfo"]["install"]["installId"], "install-a");
  EXPECT_EQ(info.body["accountInfo"]["social"]["id"], "fb-1");
}

TEST_F(BackendServerTest, AnInstallMovesToAnotherAccountOnlyWithItsSecret) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  json wrong = {{"installId", "install-b"}, {"installSecret", kSecretA}, {"forceLink", true}};
  EXPECT_EQ(client_->Post("/link/install", wrong, ticketA).code(), 1001);
  json right = {{"installId", "install-b"}, {"installSecret", kSecretB}, {"forceLink", true}};
  EXPECT_EQ(client_->Post("/link/install", right, ticketA).status, 200);
  // The next start of install-b lands in a's account.
  EXPECT_EQ(LogIn("install-b", kSecretB).first, a);
  EXPECT_EQ(client_->Post("/unlink/install", json{{"installId", "install-b"}}, ticketB).code(), 1005);
  EXPECT_EQ(client_->Post("/unlink/install", json{{"installId", "install-b"}}, ticketA).status, 200);
}

TEST_F(BackendServerTest, TitleDataSwitchesStatisticsAndThePushTokenComeFromTheOperators) {
  // The gift codes are the server's own to check: never handed to a player.
  store_.ReplaceTitleData({{"BattlePassSeason", R"({"Season": 1})"}, {"GiftCode", R"([{"CodeID": "FREE"}])"}});
  store_.ReplaceSwitches({{"refresh_skill_byAds", "true"}});
  auto [a, ticket] = LogIn("install-a");
  // A new account starts in the default offer segment; the operators move it.
  EXPECT_EQ(client_->Post("/statistics/read", json::object(), ticket).body["statistics"],
            (json{{{"name", "PersonalOfferTarget"}, {"value", 0}}}));
  ASSERT_EQ(Admin({"statistic", a, "PersonalOfferTarget", "3"}), 0);
  EXPECT_EQ(Admin({"statistic", a, "PersonalOfferTarget", "three"}), 2);
  EXPECT_EQ(client_->Post("/title-data/read", json::object(), ticket).body["data"],
            (json{{"BattlePassSeason", R"({"Season": 1})"}}));
  EXPECT_EQ(client_->Post("/switches/read", json::object(), ticket).body["values"],
            (json{{"refresh_skill_byAds", "true"}}));
  EXPECT_EQ(client_->Post("/statistics/read", json::object(), ticket).body["statistics"],
            (json{{{"name", "PersonalOfferTarget"}, {"value", 3}}}));
  EXPECT_EQ(client_->Post("/push/register", json{{"token", "tok-1"}}, ticket).status, 200);
  EXPECT_EQ(store_.PushToken(a), "tok-1");
}

TEST(BackendServerStartTest, OffLoopbackNeedsTls) {
  backend::BackendStore store;
  backend::BackendService service(store, {});
  struct Case {
    const char* name;
    backend::BackendServer::Options options;
  };
  const Case cases[] = {
      {"any address without TLS", {"0.0.0.0", 0, "", ""}},
      {"half a TLS setting", {"127.0.0.1", 0, "cert.pem", ""}},
      {"TLS files that are not there", {"0.0.0.0", 0, "/nonexistent/cert.pem", "/nonexistent/key.pem"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend::BackendServer server(service);
    std::string error;
    EXPECT_FALSE(server.Start(c.options, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
