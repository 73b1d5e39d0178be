// The backend's log-ins by signed tokens and the moves of an install between accounts, on an in-process
// server driven over HTTP.
#include <gtest/gtest.h>

#include <string>

#include "backend/Credentials.h"
#include "tests/backend/BackendServerTest.h"

namespace {

using backend::Credentials;
using nlohmann::json;

TEST_F(BackendServerTest, SignedTokensLogInAndLinkOnlyWhenGenuineAndFresh) {
  // Token expiry is in seconds, so the fixed clock is divided by 1000; 600 more keeps these tokens
  // valid for the whole test.
  int64_t later = kStartMs / 1000 + 600;
  std::string code = Token("gs-key", {{"id", "gp-1"}, {"email", "p@example.org"}, {"expires", later}});
  struct Case {
    const char* name;
    std::string route;
    json body;
    int status;
    int code;
  };
  // The order matters. The first case finds no account and may not create one, yet it uses up the
  // code, so the second gets 401 although it now asks for creation. The third adds the member n
  // only to make the signed text differ from the used code. The expired token ends exactly at the
  // current second, which shows that the end time itself no longer counts as valid.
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
  // fb-1 is still free at this point, as its only token above was refused as expired.
  std::string social = Token("social-key", {{"id", "fb-1"}, {"expires", later}});
  // This one token serves for both link attempts and the log-in after them, unlike a game services
  // code, which is good for a single use.
  EXPECT_EQ(client_->Post("/link/social", json{{"accessToken", social}}, ticketA).status, 200);
  // The identity already belongs to a, so without force b gets 1006. The log-in that follows still
  // lands in a, so the refused attempt moved nothing.
  EXPECT_EQ(client_->Post("/link/social", json{{"accessToken", social}, {"forceLink", false}}, ticketB).code(), 1006);
  auto viaSocial = client_->Post("/login/social", json{{"titleId", "dorvelin"}, {"accessToken", social}});
  EXPECT_EQ(viaSocial.body["playerId"], a);
  // An id nobody has linked stays in the answer with an empty player id, so each id asked for gets
  // its entry, in the order asked.
  auto ids = client_->Post("/account/ids-for-social", json{{"socialIds", {"fb-1", "fb-9"}}}, ticketB);
  EXPECT_EQ(ids.body["data"],
            (json{{{"socialId", "fb-1"}, {"playerId", a}}, {{"socialId", "fb-9"}, {"playerId", ""}}}));
  // The address came in with the game services code that created the gp-1 account, and is found
  // here with the ticket of a different player.
  auto byEmail = client_->Post("/account/info", json{{"email", "p@example.org"}}, ticketA);
  EXPECT_FALSE(byEmail.body["playerId"].get<std::string>().empty());
  // With an empty body the answer is about the ticket's own account, which by now has both its
  // install and the linked social identity.
  auto info = client_->Post("/account/combined-info", json::object(), ticketA);
  EXPECT_EQ(info.body["accountInfo"]["install"]["installId"], "install-a");
  EXPECT_EQ(info.body["accountInfo"]["social"]["id"], "fb-1");
}

TEST_F(BackendServerTest, AnInstallMovesToAnotherAccountOnlyWithItsSecret) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  // This is the secret of install-a, so it proves nothing about install-b. forceLink settles who
  // gets the install but does not stand in for its secret.
  json wrong = {{"installId", "install-b"}, {"installSecret", kSecretA}, {"forceLink", true}};
  EXPECT_EQ(client_->Post("/link/install", wrong, ticketA).code(), 1001);
  json right = {{"installId", "install-b"}, {"installSecret", kSecretB}, {"forceLink", true}};
  EXPECT_EQ(client_->Post("/link/install", right, ticketA).status, 200);
  // The next start of install-b lands in a's account.
  EXPECT_EQ(LogIn("install-b", kSecretB).first, a);
  // The ticket of b is not what fails here: the answer is 1005, no ticket error. The install now
  // belongs to a, so only a can unlink it.
  EXPECT_EQ(client_->Post("/unlink/install", json{{"installId", "install-b"}}, ticketB).code(), 1005);
  EXPECT_EQ(client_->Post("/unlink/install", json{{"installId", "install-b"}}, ticketA).status, 200);
}

}  // namespace
