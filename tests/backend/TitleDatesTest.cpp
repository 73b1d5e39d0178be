// Season dates the operators give as day offsets: served as dates from the server's own day, a plain
// date passed through, a bad offset left out with a report and the other documents served.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/BackendConfig.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "backend/TitleDates.h"

namespace {

using backend::TitleDates;
using nlohmann::json;

// Month, day and year are written without leading zeros, the clock time with two digits
// throughout, all in UTC.
TEST(TitleDatesTest, FormatsMonthDayYearWithTheClockTime) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1/1/1970 00:00:00"},
      {1'800'000'000, "1/15/2027 08:00:00"},
      {1'835'481'599, "2/29/2028 23:59:59"},  // a leap day's last second
      {-1, "12/31/1969 23:59:59"},            // before 1970 the day still starts at midnight
  };
  for (const auto& c : cases) EXPECT_EQ(TitleDates::Format(c.seconds), c.text) << c.seconds;
}

TEST(TitleDatesTest, OffsetsCountFromMidnightOfTodayAndAFixedDateStays) {
  const int64_t now = 1'800'000'000;  // 1/15/2027 08:00 UTC
  std::string out, error;
  // The clock stands at 08:00, but offsets start from 1/15 at 00:00. Three days back is 1/12; 60
  // days on is 16 to the end of January, 28 for February and 16 more, so 3/16. "Note" is already a
  // date text and is left as it is.
  ASSERT_TRUE(TitleDates::Resolve(
      R"({"Season": 4, "StartDate": {"DaysFromToday": -3}, "ExpirationDate": {"DaysFromToday": 60}, "Note": "12/1/2026 00:00:00"})",
      now, &out, &error))
      << error;
  // The operator's member order is kept.
  EXPECT_EQ(out, R"({"Season":4,"StartDate":"1/12/2027 00:00:00","ExpirationDate":"3/16/2027 00:00:00","Note":"12/1/2026 00:00:00"})");

  // A document with an offset is written anew in compact form, as above. One without any must keep
  // its own blanks and line breaks, which this text has so that a rewrite would show.
  const std::string plain = "{\n  \"Season\": 1,\n  \"StartDate\": \"12/1/2026 00:00:00\"\n}";
  ASSERT_TRUE(TitleDates::Resolve(plain, now, &out, &error));
  EXPECT_EQ(out, plain);  // byte for byte

  // Offsets deeper in a document (a list of windows) are written out too.
  ASSERT_TRUE(TitleDates::Resolve(R"([{"From": {"DaysFromToday": 0}}])", now, &out, &error));
  // Offset 0 gives today's midnight, not the current 08:00.
  EXPECT_EQ(out, R"([{"From":"1/15/2027 00:00:00"}])");
}

TEST(TitleDatesTest, ABadOffsetIsRefusedWithItsReason) {
  // An offset must be a whole number within reach and stand alone in its object. An object with a
  // further member beside DaysFromToday is refused, not passed through as ordinary data.
  const struct {
    const char* name;
    const char* document;
  } cases[] = {
      {"a text", R"({"StartDate": {"DaysFromToday": "-3"}})"},
      {"a fraction", R"({"StartDate": {"DaysFromToday": 1.5}})"},
      {"past the reach", R"({"StartDate": {"DaysFromToday": 36501}})"},
      {"a member beside it", R"({"StartDate": {"DaysFromToday": 2, "Hour": 10}})"},
      {"no JSON", R"({"StartDate": )"},
  };
  for (const auto& c : cases) {
    // The output is filled beforehand to show that a refusal leaves the caller's text alone.
    std::string out = "untouched", error;
    EXPECT_FALSE(TitleDates::Resolve(c.document, 0, &out, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(out, "untouched") << c.name;
  }
}

// Calls the service's Handle directly, with no HTTP in between, on a clock the tests can move and
// a log they can read.
class TitleDatesServedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dorvelin-title-dates-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "title");
    std::string error;
    ASSERT_TRUE(store_.Open((folder_ / "backend.sqlite").string(), &error)) << error;
    // The clock is a callback that reads nowMs_ when called, so a test changes the server's day by
    // changing that member.
    service_ = std::make_unique<backend::BackendService>(
        store_, backend::BackendConfig{}, [this] { return nowMs_; }, [this](const std::string& line) { log_ += line + "\n"; });
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Logs in anew on each call, so a test that moves the clock by a day does not depend on an older
  // ticket. The documents in the result are JSON texts, not objects, and are compared as strings.
  json TitleData() {
    auto login = service_->Handle(
        "/login/install", json{{"titleId", "dorvelin"}, {"installId", "install-1"}, {"installSecret", std::string(40, 'a')}}.dump(), "");
    const std::string ticket = json::parse(login.body).value("ticket", "");
    auto answer = service_->Handle("/title-data/read", "{}", ticket);
    EXPECT_EQ(answer.status, 200) << answer.body;
    return json::parse(answer.body)["data"];
  }

  std::filesystem::path folder_;
  int64_t nowMs_ = 1'800'000'000'000;  // 1/15/2027 08:00 UTC
  std::string log_;
  backend::BackendStore store_;
  // Declared last and therefore destroyed first, before the store, the clock and the log it was
  // given.
  std::unique_ptr<backend::BackendService> service_;
};

TEST_F(TitleDatesServedTest, TheServerWritesOffsetsOutFromItsOwnDay) {
  store_.ReplaceTitleData({{"BattlePassSeason", R"({"Season": 1, "StartDate": {"DaysFromToday": -3}})"},
                           {"CollectEventSeason", R"({"EventVersion": "1.0.0", "StartDate": "12/1/2026 00:00:00"})"}});
  json data = TitleData();
  EXPECT_EQ(data["BattlePassSeason"], R"({"Season":1,"StartDate":"1/12/2027 00:00:00"})");
  EXPECT_EQ(data["CollectEventSeason"], R"({"EventVersion": "1.0.0", "StartDate": "12/1/2026 00:00:00"})");
  // A day later the same document names a day later.
  nowMs_ += 24 * 3600 * 1000;
  // The stored document was not touched in between: it keeps its offset, and the date is worked
  // out when the title data is read.
  EXPECT_EQ(TitleData()["BattlePassSeason"], R"({"Season":1,"StartDate":"1/13/2027 00:00:00"})");
}

TEST_F(TitleDatesServedTest, ADocumentWithABadOffsetIsLeftOutAndLogged) {
  store_.ReplaceTitleData({{"BattlePassSeason", R"({"Season": 1, "StartDate": {"DaysFromToday": "soon"}})"},
                           {"LuckyWheelReward", R"({"Chests": []})"}});
  json data = TitleData();
  EXPECT_FALSE(data.contains("BattlePassSeason"));
  EXPECT_EQ(data["LuckyWheelReward"], R"({"Chests": []})");
  // One bad document does not fail the request: the answer is still ok, and the log names what was
  // left out.
  EXPECT_NE(log_.find("/title-data/read ok"), std::string::npos) << log_;
  EXPECT_NE(log_.find("\"BattlePassSeason\" not served"), std::string::npos) << log_;
}

// The operator's files: a bad offset is caught when the server starts, that document alone left out.
TEST_F(TitleDatesServedTest, TheOperatorFolderSkipsADocumentWithABadOffset) {
  // 2.5 is not a whole number of days, so this file must be skipped while the one beside it loads.
  std::ofstream(folder_ / "title" / "BattlePassSeason.json") << R"({"Season": 1, "StartDate": {"DaysFromToday": 2.5}})";
  std::ofstream(folder_ / "title" / "EndlessSeason.json") << R"({"Season": 2, "StartDate": {"DaysFromToday": 0}})";
  backend::OperatorData data;
  std::string error;
  // Load succeeds in spite of the bad file and reports it in skipped. The documents are keyed by
  // file name without ".json".
  ASSERT_TRUE(backend::OperatorData::Load(folder_.string(), &data, &error)) << error;
  EXPECT_EQ(data.titleData.size(), 1u);
  EXPECT_TRUE(data.titleData.count("EndlessSeason"));
  ASSERT_EQ(data.skipped.size(), 1u);
  EXPECT_NE(data.skipped[0].find("BattlePassSeason.json"), std::string::npos) << data.skipped[0];
}

}  // namespace
