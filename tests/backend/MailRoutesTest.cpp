// The mail boxes on an in-process server: the operators' mail files refused when malformed, the
// read-only entry "Mail" listing what is not yet delivered, the removal of the ids the game has stored,
// and claims answered once from the server's own record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "tests/backend/BackendRoutesTestEnv.h"

namespace {

using nlohmann::json;

class MailRoutesTest : public BackendRoutesTest {
 protected:
  void Configure(backend::BackendConfig& config) override { config.ticketLifetimeSeconds = 3600; }
  void SetUp() override {
    BackendRoutesTest::SetUp();
    if (HasFatalFailure()) return;
    const Account account = LogIn("i1");
    ASSERT_FALSE(account.ticket.empty());
    player_ = account.player;
    ticket_ = account.ticket;
  }
  int AdminMail(const std::string& text, std::string* errors = nullptr) {
    const std::string file = (folder_ / "mails.json").string();
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the command reads it. A later call overwrites the file but adds to the same player's
    // box.
    std::ofstream(file) << text;
    std::ostringstream out, err;
    const int code = backend::BackendAdmin::Run(store_, {"mail", file, "--player", player_}, kStartMs / 1000, out, err);
    if (errors != nullptr) *errors = err.str();
    return code;
  }
  // An answer without "Mail" is read as an empty list. Otherwise the entry's value is a string
  // that itself holds a JSON array, hence the second parse.
  json Listed() {
    auto data = client_->Post("/read-only-data/read", json::object(), ticket_).body["data"];
    if (!data.contains("Mail")) return json::array();
    return json::parse(data["Mail"]["value"].get<std::string>());
  }
  json Function(const std::string& name, json parameter) {
    return client_->Post("/function", json{{"functionName", name}, {"functionParameter", parameter}}, ticket_).body["functionResult"];
  }

  std::string player_, ticket_;
};

TEST_F(MailRoutesTest, AMailFileIsRefusedWholeWhenAnyMailIsMalformed) {
  struct Case {
    const char* what;
    const char* mail;
  } cases[] = {
      {"a reward of two parts", R"({"pMailID": 2, "pMailType": 1, "pMailReward": "1,2"})"},
      {"a reward that is no number", R"({"pMailID": 2, "pMailType": 1, "pMailReward": "1,2,many"})"},
      {"a trailing separator", R"({"pMailID": 2, "pMailType": 1, "pMailReward": "1,2,5;"})"},
      {"a refund outside the refund ids", R"({"pMailID": 2, "pMailType": 2, "pRefundPackID": 201})"},
      {"a refund without a pack", R"({"pMailID": 2, "pMailType": 2})"},
      {"an unknown type", R"({"pMailID": 2, "pMailType": 3})"},
      {"no id", R"({"pMailType": 1})"},
      {"an id the box holds", R"({"pMailID": 1, "pMailType": 1})"},
  };
  // Mail 1 is put in the box first, so that the last case has an id to collide with.
  ASSERT_EQ(AdminMail(R"([{"pMailID": 1, "pMailType": 1, "pMailReward": "1,2,50", "PMailTitle": "Hi", "pMailContent": "Gems"}])"), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string errors;
    // The valid mail goes ahead of the malformed one: a command that added mails as it read them
    // would leave mail 9 in the box, and the list would hold two.
    const std::string good = R"({"pMailID": 9, "pMailType": 2, "pRefundPackID": 602, "pMailReward": ""})";
    EXPECT_EQ(AdminMail("[" + good + "," + c.mail + "]", &errors), 1);
    EXPECT_NE(errors.find("nothing added"), std::string::npos) << errors;
    EXPECT_EQ(Listed().size(), 1u) << "not even the good mail of the file";
  }
  EXPECT_EQ(AdminMail("not json"), 1);
  // The last case sent id 1 again without a reward; the old reward shows that the stored mail was
  // not overwritten.
  EXPECT_EQ(Listed()[0]["pMailReward"], "1,2,50");
}

TEST_F(MailRoutesTest, OnlyTheIdsTheGameStoredLeaveTheListAndAClaimPaysOnce) {
  ASSERT_EQ(AdminMail(R"([{"pMailID": 1, "pMailType": 1, "pMailReward": "1,2,50;1,1,300"},
                          {"pMailID": 2, "pMailType": 2, "pRefundPackID": 602}])"),
            0);
  ASSERT_EQ(Listed().size(), 2u);
  // The game read both, but only mail 1 reached its disk before it was killed.
  EXPECT_EQ(Function("RemovePlayerMailData", {{"ids", {1}}})["Removed"], 1);
  json listed = Listed();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["pMailID"], 2);
  // A mail that arrives after a removal joins what is still listed: {1, 2} loses 1, gains 3, and
  // the next call removes the remaining {2, 3}.
  ASSERT_EQ(AdminMail(R"([{"pMailID": 3, "pMailType": 1}])"), 0);
  EXPECT_EQ(Function("RemovePlayerMailData", {{"ids", {2, 3}}})["Removed"], 2);
  EXPECT_TRUE(Listed().empty());

  // Mail 1 left the list above and can still be claimed: removal ends the delivery, not the right
  // to the reward.
  json claim = Function("ClaimMail", {{"id", 1}});
  EXPECT_EQ(claim["type"], 1);
  // The reward text is split at the semicolon, so "1,2,50;1,1,300" comes back as two strings in
  // the order of the file.
  EXPECT_EQ(claim["rewards"], (json{"1,2,50", "1,1,300"}));
  EXPECT_EQ(Function("ClaimMail", {{"id", 1}})["error"], "already claimed");
  json refund = Function("ClaimMail", {{"id", 2}});
  EXPECT_EQ(refund["type"], 2);
  EXPECT_EQ(refund["refundPackId"], 602);
  // Mail 2 was written without a reward; what it gives back is named by the pack id alone.
  EXPECT_TRUE(refund["rewards"].empty());
  EXPECT_EQ(Function("ClaimMail", {{"id", 77}})["error"], "no such mail");
  // The text "1" is not converted to the number 1, or the answer would be "already claimed" as it
  // was above.
  EXPECT_EQ(Function("ClaimMail", {{"id", "1"}})["error"], "no such mail");
}

}  // namespace
