// Gift codes from the game to the real backend in the test process: a code typed in lower case is
// redeemed and kept in upper case, the server refuses a second redemption, an expired or used-up code,
// another account's redemption leaves the code to this one, a backend that does not answer grants
// nothing, and no code the player has not redeemed reaches a file the game reads or writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/Files.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/tables/LocalModelManager.h"
#include "tests/JsonForTest.h"
#include "tests/online/GiftCodeClientTestEnv.h"

namespace gift_code_client_test {

TEST_F(GiftCodeClientTest, TheServersAnswerIsWhatTheSaveRecordsAndGrants) {
  LogIn();
  LocalSave* save = LocalSave::Instance();
  const int64_t gems = save->GetDiamond();
  // One account of its own uses up the code limited to one redemption first.
  {
    bool created = false;
    const auto other = store_->CreateAccountFor({"install", "someone-else", "", "", ""}, kServerMs / 1000, &created);
    std::string rewards;
    ASSERT_EQ(store_->RedeemGiftCode(other, "FIRSTONLY", kServerMs / 1000, &rewards), backend::BackendStore::RedeemResult::Redeemed);
    ASSERT_EQ(store_->RedeemGiftCode(other, "WELCOME7", kServerMs / 1000, &rewards), backend::BackendStore::RedeemResult::Redeemed);
  }
  struct Case {
    const char* typed;
    Result result;
    int64_t gemsAdded;
  } cases[] = {
      {"welcome7", Result::Granted, 40},  // another account's redemption takes nothing from this one
      {"WELCOME7", Result::Refused, 0},
      {"GONE", Result::Refused, 0},
      {"FIRSTONLY", Result::Refused, 0},
      {"NOSUCHCODE", Result::Refused, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int64_t before = save->GetDiamond();
    EXPECT_EQ(Submit(c.typed), c.result);
    EXPECT_EQ(save->GetDiamond() - before, c.gemsAdded);
  }
  EXPECT_EQ(save->GetDiamond() - gems, 40);
  EXPECT_EQ(save->mGiftCode()->UsedGiftcode, (std::vector<std::string>{"WELCOME7"}));
  while (save->WriterPassForTest() > 0) {
  }
  const std::string record = Json("localsave.txt");
  EXPECT_NE(record.find("WELCOME7"), std::string::npos);
  for (const std::string& text : {record, AllDataFiles()}) {
    EXPECT_EQ(text.find("NEVERTYPED"), std::string::npos);
    EXPECT_EQ(text.find("FIRSTONLY"), std::string::npos);
  }
}

TEST_F(GiftCodeClientTest, TheServersSeedCodesAreInNoFileTheGameReads) {
  const std::filesystem::path content = DORVELIN_CONTENT_DIR;
  std::ifstream seedFile(content / "backend" / "giftcodes.json");
  std::stringstream seedText;
  seedText << seedFile.rdbuf();
  const auto seed = test_json::Json::parse(seedText.str());
  ASSERT_FALSE(seed.empty());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file() || entry.path().string().find("/backend/") != std::string::npos) continue;
    const std::string text = engine::Files::ReadAll(entry.path().string()).value_or("");
    for (const auto& code : seed.items()) {
      const std::string id = code["code"].get<std::string>();
      EXPECT_EQ(text.find(id), std::string::npos) << id << " in " << entry.path();
    }
  }
}

TEST_F(GiftCodeClientTest, AServerThatDoesNotAnswerGrantsNothingAndIsAskedAgain) {
  LogIn();
  LocalModelManager::Instance().GiftCodeModel().GetGiftCodeData();
  Settle();
  EXPECT_TRUE(LocalModelManager::Instance().GiftCodeModel().getDataSuccess());
  server_.reset();
  const int64_t gems = LocalSave::Instance()->GetDiamond();
  EXPECT_EQ(Submit("WELCOME7"), Result::Unreachable);
  EXPECT_EQ(LocalSave::Instance()->GetDiamond(), gems);
  EXPECT_TRUE(LocalSave::Instance()->mGiftCode()->UsedGiftcode.empty());
  EXPECT_FALSE(LocalModelManager::Instance().GiftCodeModel().getDataSuccess());
}

}  // namespace gift_code_client_test
