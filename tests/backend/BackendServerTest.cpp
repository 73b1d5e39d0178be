// The backend's log-ins, bans, tickets and malformed requests on an in-process server (port 0), driven
// over HTTP as the game drives them, and a server that will not start off loopback without TLS.
#include <gtest/gtest.h>

#include "backend/Credentials.h"
#include "tests/backend/BackendServerTest.h"

namespace {

using backend::Credentials;
using nlohmann::json;

TEST_F(BackendServerTest, AnInstallCreatesItsAccountAndReturnsToItOnlyWithItsSecret) {
  auto first = client_->Post("/login/install", Install("install-1", kSecretA));
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  std::string player = first.body["playerId"];
  EXPECT_EQ(player.size(), 16u);
  // The clock counts milliseconds and the expiry seconds: 1,800,000,000,000 / 1000 + 3600 gives
  // 1,800,003,600, one hour after the log-in.
  EXPECT_EQ(first.body["ticketExpiresAt"].get<int64_t>(), kStartMs / 1000 + 3600);

  struct Case {
    const char* name;
    json body;
    int status;
    int code;  // 0: a log-in into the first account
  };
  // Id and secret are right here, so only the title can cause the refusal with 1007.
  json wrongTitle = Install("install-1", kSecretA);
  wrongTitle["titleId"] = "another";
  // A 40-character secret that does not match is a failed log-in, 401 with 1001. The five
  // characters of "short" make the request itself malformed, 400 with 1000, although the install
  // exists.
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
      // Every return to the account hands out a ticket of its own instead of repeating the first
      // one.
      EXPECT_NE(answer.body["ticket"], first.body["ticket"]);
    } else {
      EXPECT_EQ(answer.code(), c.code);
      // details is an object even when there is nothing to tell, so a client can read it without
      // checking its kind first.
      EXPECT_TRUE(answer.body["details"].is_object());
      EXPECT_FALSE(answer.body.contains("playerId"));
    }
  }
  // The store keeps hashes, never the secret or the ticket themselves.
  auto identity = store_.FindIdentity("install", "install-1");
  // Has to stop the test when nothing is found, because the next line dereferences the identity.
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->secretHash, Credentials::Sha256Hex(kSecretA));
  EXPECT_FALSE(store_.FindTicket(first.body["ticket"].get<std::string>()));
  EXPECT_TRUE(store_.FindTicket(Credentials::Sha256Hex(first.body["ticket"].get<std::string>())));
}

TEST_F(BackendServerTest, ABanRefusesTheLogInWithItsReasonAndTimeOrWithNoDetails) {
  struct Case {
    const char* name;
    std::vector<std::string> ban;
    // The expected details map the reason to a list holding the end time; a ban without both flags
    // gives an empty object.
    json details;
  };
  const Case cases[] = {
      {"with reason and end",
       {"--reason", "CHEATING", "--until", "2027-01-31T00:00:00Z"},
       json{{"CHEATING", {"2027-01-31T00:00:00Z"}}}},
      {"without details", {}, json::object()},
  };
  // Each case bans an install of its own. n moves on inside the LogIn call, which is why the same
  // install is named with n - 1 further down.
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
  // An unknown player ends with 1. A reason without an end time is a malformed command and ends
  // with 2, and as X is no player either, the flags are evidently checked before the player is
  // looked up.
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
  // The end of a ticket is exclusive: given at the start of the clock for 3600 seconds, it still
  // passes at 3599 and is refused at 3600. An expired ticket answers 1004, while a missing or
  // unknown one answers 1003.
  const Case cases[] = {
      {"no ticket", "", 0, 401, 1003},
      {"a ticket the server never gave", std::string(64, 'f'), 0, 401, 1003},
      {"the ticket itself", ticket, 0, 200, 0},
      {"the ticket a second before its end", ticket, 3599, 200, 0},
      {"the ticket at its end", ticket, 3600, 401, 1004},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The service asks for the time through the function passed in SetUp, so setting now_ ages the
    // ticket without any waiting.
    now_ = kStartMs + c.laterSeconds * 1000;
    // The list comes from the service itself, so a route added there is checked here without a
    // change to the test.
    for (const auto& route : backend::BackendService::Routes()) {
      // rfind from position 0 is a prefix test. /switches/read is passed over along with the
      // log-ins, so this test says nothing about it.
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
  // The sizes are chosen so that one limit at a time is hit. 16 * 1024 + 1 characters are one over
  // the value cap but far below the body cap of 65536, hence 400. A value of 65536 characters goes
  // over the body cap once the JSON around it is added, hence 413 with 1008. The 30000 brackets
  // each way come to some 60,000 bytes, still under the body cap, so that case is refused for its
  // depth and not its size.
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
    // Sent as raw text, because the broken bodies could not be built as a json value.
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
  // The one section is localhero, written again by the follow-up request of each case. A localsave
  // let through from a refused body would make it two.
  EXPECT_EQ(data.body["data"].size(), 1u);
}

// Needs no fixture: Start has to fail before any request could reach the service, so the store is
// not even opened.
TEST(BackendServerStartTest, OffLoopbackNeedsTls) {
  backend::BackendStore store;
  backend::BackendService service(store, {});
  struct Case {
    const char* name;
    backend::BackendServer::Options options;
  };
  // The middle case is on loopback and still refused, so a certificate without its key is an error
  // by itself. The last one shows that missing files make Start fail rather than serve without
  // TLS.
  const Case cases[] = {
      {"any address without TLS", {"0.0.0.0", 0, "", ""}},
      {"half a TLS setting", {"127.0.0.1", 0, "cert.pem", ""}},
      {"TLS files that are not there", {"0.0.0.0", 0, "/nonexistent/cert.pem", "/nonexistent/key.pem"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new server, so nothing left by a failed Start can carry over into the next.
    backend::BackendServer server(service);
    std::string error;
    EXPECT_FALSE(server.Start(c.options, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
