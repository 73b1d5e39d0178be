// Gift codes on an in-process server: redeemed once per account in upper case, refused when unknown,
// expired or used up, never served in the title data, and the operators' seed and admin command refused
// whole when malformed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "backend/GiftCodeRoutes.h"
#include "tests/backend/BackendRoutesTestEnv.h"

namespace {

using nlohmann::json;

// The admin command and the expiry times count in seconds, the test clock in milliseconds.
constexpr int64_t kNow = BackendRoutesTest::kStartMs / 1000;

class GiftCodeRoutesTest : public BackendRoutesTest {
 protected:
  void SetUp() override {
    BackendRoutesTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone; without this check the
    // log-ins would run on a half-built fixture.
    if (HasFatalFailure()) return;
    ticket_ = LogIn("i1").ticket;
    other_ = LogIn("i2").ticket;
  }
  // Runs the command on the store the server answers from, so a code it adds can be redeemed by
  // the next request. The result is the command's exit code.
  int Admin(std::vector<std::string> args, std::string* errors = nullptr) {
    args.insert(args.begin(), "giftcode");
    std::ostringstream out, err;
    const int code = backend::BackendAdmin::Run(store_, args, kNow, out, err);
    if (errors != nullptr) *errors = err.str();
    return code;
  }
  // The code is taken as JSON, not as a string, so that a test can also send a number. A success
  // carries "rewards", a refusal "error".
  json Redeem(const json& code, const std::string& ticket) {
    return client_->Post("/function", json{{"functionName", "RedeemGiftCode"}, {"functionParameter", {{"code", code}}}}, ticket)
        .body["functionResult"];
  }

  std::string ticket_, other_;
};

TEST_F(GiftCodeRoutesTest, ACodeIsRedeemedOncePerAccountInUpperCase) {
  ASSERT_EQ(Admin({"Spring26", "--rewards", "1,2,50;1,1,300"}), 0);
  json first = Redeem("spring26", ticket_);
  EXPECT_EQ(first["code"], "SPRING26");
  EXPECT_EQ(first["rewards"], (json{"1,2,50", "1,1,300"}));
  EXPECT_EQ(Redeem("SPRING26", ticket_)["error"], backend::GiftCodeRoutes::kAlreadyRedeemed);
  // Another account's redemption takes nothing from this one.
  EXPECT_EQ(Redeem("Spring26", other_)["rewards"], (json{"1,2,50", "1,1,300"}));
  // Three attempts were made, but the refused repeat does not count as a use.
  EXPECT_EQ(store_.FindGiftCode("SPRING26")->used, 2);
}

TEST_F(GiftCodeRoutesTest, UnknownExpiredAndUsedUpCodesAreRefused) {
  // OLD and SOON pin the boundary: a code is already expired in the second its expiry names, and
  // still good one second before it.
  ASSERT_EQ(Admin({"OLD", "--rewards", "1,2,5", "--expires", std::to_string(kNow)}), 0);
  ASSERT_EQ(Admin({"SOON", "--rewards", "1,2,5", "--expires", std::to_string(kNow + 1)}), 0);
  ASSERT_EQ(Admin({"ONCE", "--rewards", "1,2,5", "--limit", "1"}), 0);
  // The other account takes the single use, so that ticket_ later meets the used-up answer and not
  // the one for a repeat.
  ASSERT_TRUE(Redeem("ONCE", other_).contains("rewards"));
  struct Case {
    json code;
    const char* error;
  } cases[] = {
      {"NOPE", backend::GiftCodeRoutes::kNotFound},
      {" ONCE", backend::GiftCodeRoutes::kNotFound},  // a blank is never trimmed into a code
      {42, backend::GiftCodeRoutes::kNotFound},
      {"OLD", backend::GiftCodeRoutes::kExpired},
      {"ONCE", backend::GiftCodeRoutes::kExhausted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.dump());
    json answer = Redeem(c.code, ticket_);
    EXPECT_EQ(answer["error"], c.error);
    EXPECT_FALSE(answer.contains("rewards"));
  }
  EXPECT_TRUE(Redeem("soon", ticket_).contains("rewards"));
  // A refused redemption is not recorded: the code stays redeemable once it is fixed.
  ASSERT_EQ(Admin({"OLD", "--rewards", "1,2,5"}), 0);
  // Giving OLD again replaced its terms: without --expires it no longer ends at kNow.
  EXPECT_TRUE(Redeem("OLD", ticket_).contains("rewards"));
}

TEST_F(GiftCodeRoutesTest, SeedsAndAdminCommandsAreCheckedWhole) {
  const std::string seed = (folder_ / "giftcodes.json").string();
  std::string error;
  // A seed file that does not exist counts as nothing to import, not as an error.
  EXPECT_TRUE(backend::GiftCodeRoutes::ImportSeed(store_, (folder_ / "none.json").string(), &error));
  // A reward has three parts, so "1,2" is malformed. The sound code stands first: an import that
  // stored codes as it read them would leave GOOD behind.
  std::ofstream(seed) << R"([{"code": "good", "rewards": ["1,2,5"]}, {"code": "BAD", "rewards": ["1,2"]}])";
  EXPECT_FALSE(backend::GiftCodeRoutes::ImportSeed(store_, seed, &error));
  EXPECT_NE(error.find("1,2"), std::string::npos) << error;
  EXPECT_FALSE(store_.FindGiftCode("GOOD")) << "not even the good code of the file";
  std::ofstream(seed) << R"([{"code": "good", "rewards": ["1,2,5"], "limit": 3, "expiresAt": 0}])";
  ASSERT_TRUE(backend::GiftCodeRoutes::ImportSeed(store_, seed, &error)) << error;
  EXPECT_EQ(store_.FindGiftCode("GOOD")->useLimit, 3);

  // Exit code 2 is for arguments that cannot be read: no --rewards, or a limit that is no number.
  // Exit code 1 is for values that are read and then refused: a bad reward, an empty one after the
  // last separator, a blank in the code, a negative limit.
  struct Case {
    std::vector<std::string> args;
    int exit;
  } cases[] = {
      {{"X1"}, 2},
      {{"X1", "--rewards", "1,2,x"}, 1},
      {{"X1", "--rewards", "1,2,5;"}, 1},
      {{"X 1", "--rewards", "1,2,5"}, 1},
      {{"X1", "--rewards", "1,2,5", "--limit", "ten"}, 2},
      {{"X1", "--rewards", "1,2,5", "--limit", "-1"}, 1},
  };
  for (const Case& c : cases) {
    // The first case has one argument, so there is no reward text to show for it.
    SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : c.args[0]);
    EXPECT_EQ(Admin(c.args), c.exit);
  }
  EXPECT_FALSE(store_.FindGiftCode("X1"));
  // GOOD is in the store by now, so its absence from the title data means something.
  EXPECT_FALSE(client_->Post("/title-data/read", json::object(), ticket_).body.dump().find("GOOD") != std::string::npos);
}

}  // namespace
