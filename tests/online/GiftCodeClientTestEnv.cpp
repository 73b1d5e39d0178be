/*
 * Fills the test backend's store with four gift codes and drives the game's side of a redemption.
 * SetUp creates the codes through the admin command; a test then calls LogIn, since the rewards
 * need an account and a loaded save, and redeems with Submit. AllDataFiles gathers the text that
 * the leak checks search.
 */
#include "tests/online/GiftCodeClientTestEnv.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "backend/BackendAdmin.h"
#include "engine/base/Files.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"

namespace gift_code_client_test {

void GiftCodeClientTest::SetUp() {
  OnlineTest::SetUp();
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"giftcode", "WELCOME7", "--rewards", "1,2,40"},
           {"giftcode", "GONE", "--rewards", "1,2,40", "--expires", std::to_string(kServerMs / 1000)},
           {"giftcode", "FIRSTONLY", "--rewards", "1,2,40", "--limit", "1"},
           {"giftcode", "NEVERTYPED", "--rewards", "1,2,999"}}) {
    std::ostringstream out, err;
    // GONE expires at the very second passed here as the current time, so it counts as expired
    // from the start.
    ASSERT_EQ(backend::BackendAdmin::Run(*store_, args, kServerMs / 1000, out, err), 0) << err.str();
  }
}

void GiftCodeClientTest::LogIn() {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  ASSERT_FALSE(PlayFabManager::Instance().PlayfabId().empty());
  LocalSave::Instance()->InitData();  // the wallet the rewards go to
}

std::optional<Result> GiftCodeClientTest::Submit(const std::string& code) {
  // Stays empty if no answer comes. The callback writes to this local, so Settle has to run before
  // the return.
  std::optional<Result> got;
  LocalModelManager::Instance().GiftCodeModel().Submit(code, [&](Result r) { got = r; });
  Settle();
  return got;
}

std::string GiftCodeClientTest::AllDataFiles() const {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
    // The prefix test also skips files SQLite puts beside the database; the database rightly holds
    // each code.
    if (!entry.is_regular_file() || entry.path().filename() == "backend.sqlite" ||
        entry.path().filename().string().rfind("backend.sqlite", 0) == 0)
      continue;
    all += engine::Files::ReadAll(entry.path().string()).value_or("");
  }
  return all;
}

}  // namespace gift_code_client_test
