// The operator folder: server settings, title documents and switches, and the shipped folder itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/BackendConfig.h"

namespace {

namespace fs = std::filesystem;

TEST(BackendConfigTest, TheOperatorFolderIsReadOrRefusedWithItsFile) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // path in the folder, text
    bool ok;
    // Looked for anywhere in the reason, so the message may give a longer path.
    std::string faultFile;  // named in the reason when not ok
  };
  const Case cases[] = {
      {"an empty folder keeps the defaults", {}, true, ""},
      {"settings, a title document and switches",
       {{"server.json", R"({"title_id": "t2", "max_body_bytes": 1000})"},
        {"title/BattlePassSeason.json", R"({"Season": 2})"},
        {"title/notes.txt", "not a document"},
        {"switches.json", R"({"refresh_skill_byAds": true, "note": "text"})"}},
       true,
       ""},
      {"settings that are no JSON", {{"server.json", "{title_id"}}, false, "server.json"},
      {"a cap that is not positive", {{"server.json", R"({"max_body_bytes": 0})"}}, false, "server.json"},
      {"a member of the wrong kind", {{"server.json", R"({"title_id": 5})"}}, false, "server.json"},
      {"a title document that is no JSON", {{"title/EndlessSeason.json", "{"}}, false, "EndlessSeason.json"},
      {"switches that are a list", {{"switches.json", "[true]"}}, false, "switches.json"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The process id keeps test programs running side by side apart, and the running number does
    // so for the cases within one program.
    fs::path folder = fs::temp_directory_path() /
                      ("dorvelin-backend-config-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(folder);
    // The title folder is made for every case, because an ofstream creates no folders and would
    // drop the document without a word.
    fs::create_directories(folder / "title");
    // Each temporary stream closes at the end of its statement, so the text is written out before
    // Load reads it.
    for (const auto& [path, text] : c.files) std::ofstream(folder / path) << text;
    backend::BackendConfig config;
    backend::OperatorData data;
    std::string error;
    // The && stops at the first failure, so error keeps the reason of the half that failed and is
    // not touched by the second load.
    bool ok = backend::BackendConfig::Load(folder.string(), &config, &error) &&
              backend::OperatorData::Load(folder.string(), &data, &error);
    EXPECT_EQ(ok, c.ok) << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.faultFile), std::string::npos) << error;
    }
    // Only one case is both accepted and has files, so its values can stand here. Another accepted
    // case with files would be held to the same values.
    if (c.ok && !c.files.empty()) {
      EXPECT_EQ(config.titleId, "t2");
      EXPECT_EQ(config.maxBodyBytes, 1000);
      // A title document is keyed by its file name without .json and keeps its text as written,
      // down to the space after the colon. notes.txt leaves no entry.
      EXPECT_EQ(data.titleData, (std::map<std::string, std::string>{{"BattlePassSeason", R"({"Season": 2})"}}));
      // Switch values are kept as text: the JSON true becomes "true", and the JSON string "text"
      // loses its quotes.
      EXPECT_EQ(data.switches, (std::map<std::string, std::string>{{"note", "text"}, {"refresh_skill_byAds", "true"}}));
    }
    fs::remove_all(folder);
  }
}

TEST(BackendConfigTest, TheShippedOperatorFolderReadsWithKeysForBothTokenKinds) {
  backend::BackendConfig config;
  backend::OperatorData data;
  std::string error;
  const std::string folder = std::string(DORVELIN_CONTENT_DIR) + "/backend";
  ASSERT_TRUE(backend::BackendConfig::Load(folder, &config, &error)) << error;
  ASSERT_TRUE(backend::OperatorData::Load(folder, &data, &error)) << error;
  EXPECT_FALSE(config.gameServicesKey.empty());
  EXPECT_FALSE(config.socialKey.empty());
  EXPECT_TRUE(data.titleData.count("BattlePassSeason"));
  EXPECT_EQ(data.skipped, std::vector<std::string>{});  // every shipped day offset reads
  // at throws for a missing name, so a switch dropped from the shipped folder fails the test just
  // as one turned on does.
  for (const char* name : {"claim_demon_skill_byAds", "claim_angel_skill_byAds", "refresh_skill_byAds",
                           "double_afkreward_byAds", "enable_skill_description"})
    EXPECT_EQ(data.switches.at(name), "false") << name;
}

// The server checks receipts with the key the store stand-in signs them with, and sells what the store
// lists: a product added to one and not the other would be paid for and never granted.
TEST(BackendConfigTest, TheShippedServerChecksReceiptsOfEveryProductTheStoreSells) {
  backend::BackendConfig config;
  std::string error;
  ASSERT_TRUE(backend::BackendConfig::Load(std::string(DORVELIN_CONTENT_DIR) + "/backend", &config, &error)) << error;
  std::ifstream in(std::string(DORVELIN_CONTENT_DIR) + "/settings/store.json");
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, text that does not parse gives a discarded value, which is no object. A
  // store.json that cannot be opened reads as empty text and ends at the same check.
  const nlohmann::json store = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(store.is_object());
  EXPECT_EQ(config.storeSigningKey, store.value("signing_key", std::string()));
  std::vector<std::string> sold;
  // A product without an id still takes its place in the list, as an empty string, and so is not
  // passed over in the comparison.
  for (const auto& product : store.value("products", nlohmann::json::array())) sold.push_back(product.value("id", std::string()));
  // Vectors compare element by element, so the same products in another order fail as well.
  EXPECT_EQ(config.storeProducts, sold);
}

}  // namespace
