// The backend's server-side functions, player data, pushes and the operator's title data, on an
// in-process server driven over HTTP.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/backend/BackendServerTest.h"

namespace {

using nlohmann::json;

TEST_F(BackendServerTest, ServerSideFunctionsAnswerTheTimestampAndRemoveOnlySeenMail) {
  auto [player, ticket] = LogIn("install-1");
  auto stamp = client_->Post("/function", json{{"functionName", "GetServerTimestamp"}}, ticket);
  ASSERT_EQ(stamp.status, 200);
  EXPECT_EQ(stamp.body["functionResult"]["Timestamp"].get<int64_t>(), kStartMs);
  auto time = client_->Post("/server-time", json::object(), ticket);
  // The test clock stands still at 1,800,000,000,000 ms, which is exactly this moment in UTC. An
  // answer taken from the machine's clock would not match.
  EXPECT_EQ(time.body["time"], "2027-01-15T08:00:00.000Z");
  auto unknown = client_->Post("/function", json{{"functionName", "GrantEverything"}}, ticket);
  EXPECT_EQ(unknown.code(), 1009);

  // A mail the operators add after the player's read survives the removal that follows that read.
  std::string mailFile = (folder_ / "mail.json").string();
  std::ofstream(mailFile) << R"([{"id": "m1"}])";
  // Admin runs the command in this process on the very store the server uses, so the next request
  // already sees the new mail.
  ASSERT_EQ(Admin({"read-only", player, "Mail", mailFile}), 0);
  EXPECT_EQ(client_->Post("/read-only-data/read", json::object(), ticket).body["data"]["Mail"]["value"],
            R"([{"id": "m1"}])");
  std::ofstream(mailFile) << R"([{"id": "m1"}, {"id": "m2"}])";
  ASSERT_EQ(Admin({"read-only", player, "Mail", mailFile}), 0);
  json remove = {{"functionName", "RemovePlayerMailData"}, {"logEvent", true}};
  // The player's last read showed m1 alone, while the store now holds m1 and m2. The removal is
  // therefore turned down and the mail stays.
  EXPECT_FALSE(client_->Post("/function", remove, ticket).body["functionResult"]["Removed"].get<bool>());
  // The 1 counts the Mail entry, not the two mails inside it. This read also has an effect: the
  // player has now seen m2, so the same removal succeeds on the next line.
  EXPECT_EQ(client_->Post("/read-only-data/read", json::object(), ticket).body["data"].size(), 1u);
  EXPECT_TRUE(client_->Post("/function", remove, ticket).body["functionResult"]["Removed"].get<bool>());
  EXPECT_TRUE(client_->Post("/read-only-data/read", json::object(), ticket).body["data"].empty());
  // Both removals carried logEvent, and both were logged, the one that removed nothing included.
  EXPECT_EQ(store_.EventCount(player, "RemovePlayerMailData"), 2);
}

TEST_F(BackendServerTest, PlayerDataKeepSevenSectionsPerPlayer) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  json sections = json::object();
  // Each section's text names its own key, so a value stored under the wrong key would show when
  // localsave is read back.
  for (const char* key : {"localequip", "localhero", "localsave", "localbattlepass", "localdailymission", "localevent",
                          "localrecurringevent"})
    sections[key] = std::string("{\"of\":\"") + key + "\"}";
  ASSERT_EQ(client_->Post("/player-data/update", json{{"data", sections}}, ticketA).status, 200);
  auto read = client_->Post("/player-data/read", json::object(), ticketA);
  ASSERT_EQ(read.body["data"].size(), 7u);
  EXPECT_EQ(read.body["data"]["localsave"]["value"], "{\"of\":\"localsave\"}");
  EXPECT_TRUE(client_->Post("/player-data/read", json::object(), ticketB).body["data"].empty());
  // Naming another player in the body does not widen what a ticket may read: b is refused with
  // 1000 rather than given a's sections or its own.
  EXPECT_EQ(client_->Post("/player-data/read", json{{"playerId", a}}, ticketB).code(), 1000);
}

TEST_F(BackendServerTest, APushIsClaimedOnceAndOnlyForItsPlayers) {
  auto [a, ticketA] = LogIn("install-a");
  auto [b, ticketB] = LogIn("install-b", kSecretB);
  // Without --player the offer goes to everyone; the second push names b and so is for b alone.
  ASSERT_EQ(Admin({"push", "--offer", "all-1", "--rewards", "1_500;2_20", "--text", "PUSH_TEXT", "--title",
                   "PUSH_TITLE", "--duration", "3600", "--type", "remind"}),
            0);
  ASSERT_EQ(Admin({"push", "--offer", "b-only", "--rewards", "3_5", "--text", "T", "--title", "T", "--player", b}), 0);
  // An offer id can be given out once. The repeat ends with 1, and the claims below still pay
  // 1_500;2_20, so it did not replace the first offer.
  EXPECT_EQ(Admin({"push", "--offer", "all-1", "--rewards", "1_1", "--text", "T", "--title", "T"}), 1);

  auto poll = client_->Post("/push/poll", json::object(), ticketA);
  // One message and not two: b-only is not shown to a.
  ASSERT_EQ(poll.body["messages"].size(), 1u);
  // The whole object is compared, so an added or renamed member fails too. Duration is text here,
  // not a number.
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
    // Null for a claim that must be refused; only then is code compared, otherwise the rewards
    // are.
    const char* rewards;
  };
  // The cases share one store and their order matters. The second claim by a gets 1011 because of
  // the first, while b can still claim all-1, since claims are kept per player. For a, the push
  // meant for b answers the same 404 and 1010 as an id that does not exist, so the answer does not
  // reveal it.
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
  // By now a has claimed all-1 and b has claimed both offers, and a claimed offer is not polled
  // again.
  EXPECT_TRUE(client_->Post("/push/poll", json::object(), ticketA).body["messages"].empty());
  EXPECT_TRUE(client_->Post("/push/poll", json::object(), ticketB).body["messages"].empty());
}

TEST_F(BackendServerTest, TitleDataSwitchesStatisticsAndThePushTokenComeFromTheOperators) {
  // The gift codes are the server's own to check: never handed to a player.
  store_.ReplaceTitleData({{"BattlePassSeason", R"({"Season": 1})"}, {"GiftCode", R"([{"CodeID": "FREE"}])"}});
  // The service was built in SetUp, before these replacements, yet the reads below return them.
  // Operator data must therefore reach a running server without a restart.
  store_.ReplaceSwitches({{"refresh_skill_byAds", "true"}});
  auto [a, ticket] = LogIn("install-a");
  // A new account starts in the default offer segment; the operators move it.
  EXPECT_EQ(client_->Post("/statistics/read", json::object(), ticket).body["statistics"],
            (json{{{"name", "PersonalOfferTarget"}, {"value", 0}}}));
  ASSERT_EQ(Admin({"statistic", a, "PersonalOfferTarget", "3"}), 0);
  // "three" is no number, so the command is refused with 2. The statistic read further down is
  // still 3, so the refused command changed nothing.
  EXPECT_EQ(Admin({"statistic", a, "PersonalOfferTarget", "three"}), 2);
  EXPECT_EQ(client_->Post("/title-data/read", json::object(), ticket).body["data"],
            (json{{"BattlePassSeason", R"({"Season": 1})"}}));
  EXPECT_EQ(client_->Post("/switches/read", json::object(), ticket).body["values"],
            (json{{"refresh_skill_byAds", "true"}}));
  EXPECT_EQ(client_->Post("/statistics/read", json::object(), ticket).body["statistics"],
            (json{{{"name", "PersonalOfferTarget"}, {"value", 3}}}));
  EXPECT_EQ(client_->Post("/push/register", json{{"token", "tok-1"}}, ticket).status, 200);
  // The request named no player, so finding the token under a shows that the ticket decides whose
  // token it is.
  EXPECT_EQ(store_.PushToken(a), "tok-1");
}

}  // namespace
