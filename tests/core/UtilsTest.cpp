/*
 * Pins down the exact results of the static Utils helpers and of DateTime text handling: clocks
 * and day boundaries, strings and colours, headings, shot spread, wall rebounds, rounding and
 * weighted picks. The time tests run on a fixture that freezes the wall clock, while the seconds
 * since start-up keep running and are added to or taken from expected values. Stored stamps, the
 * protocol time link, the culture's first weekday and the ray caster are state outside the tests,
 * so tests that change them set them up first and several put them back by hand. Tables of cases
 * name the failing row through a trace or message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "src/core/RayCastManager.h"
#include "src/core/Utils.h"
#include "src/core/CoreLinks.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// 2024-03-15 12:34:56 UTC, a Friday.
constexpr int64_t kNowMs = 1710506096000LL;

class UtilsClock : public CoreTest {
 protected:
  void SetUp() override {
    // The base fixture goes up first and down last. The start-up time is reset only after the
    // clock is frozen, so a value taken from it afterwards comes from kNowMs and not from the real
    // date.
    CoreTest::SetUp();
    engine::WallClock::SetFixedUtcMs(kNowMs);
    engine::WallClock::SetLocalOffsetSeconds(3600);
    Utils::ResetStartUpTimeForTest();
  }
  void TearDown() override {
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    engine::WallClock::SetLocalOffsetSeconds(std::nullopt);
    CoreTest::TearDown();
  }
  // Whole seconds since start-up, with the fraction cut off. Freezing the wall clock does not make
  // this zero, so expectations that depend on it must include it.
  static int64_t Elapsed() { return static_cast<int64_t>(Utils::RealtimeSinceStartup()); }
};

TEST_F(UtilsClock, CountdownTexts) {
  // Hours do not roll over into days: 90061 = 25 * 3600 + 61, hence 25:01:01. The two-part form
  // does the same with minutes, so 6000 seconds gives 100:00.
  EXPECT_EQ(Utils::GetSecond3String(90061), "25:01:01");
  EXPECT_EQ(Utils::GetSecond3String(59), "00:00:59");
  EXPECT_EQ(Utils::GetSecond3String(360000), "100:00:00");
  EXPECT_EQ(Utils::GetSecond2String(125), "02:05");
  EXPECT_EQ(Utils::GetSecond2String(6000), "100:00");
}

TEST_F(UtilsClock, DayBoundariesAreUtcMidnights) {
  // 12:34:56 is 45296 seconds into the day, so midnight is 1710506096 - 45296 = 1710460800. The
  // local offset of 3600 set by the fixture must not shift it.
  const int64_t todayMidnight = kNowMs / 1000 - (kNowMs / 1000) % 86400;
  EXPECT_EQ(Utils::GetNextAddDate(0), todayMidnight);
  EXPECT_EQ(Utils::GetNextDate(), Utils::GetNextAddDate(1));
  EXPECT_EQ(Utils::GetNextDate(), todayMidnight + 86400);
  EXPECT_EQ(Utils::GetNextAddDate(7), todayMidnight + 7 * 86400);
}

TEST_F(UtilsClock, ServerDayBoundaryFollowsTheServerClockNotTheDevice) {
  // The coming UTC midnight, 1710547200, which is 41104 seconds after the frozen time. An offset
  // of 41103 therefore still belongs to the old day, and 41104 already starts the new one.
  const int64_t deviceMidnight = kNowMs / 1000 - (kNowMs / 1000) % 86400 + 86400;
  struct Case {
    const char* name;
    int64_t serverOffset;  // server time minus device time, seconds
    int64_t want;
  };
  const Case cases[] = {
      {"no server time: the device's midnight", 0, deviceMidnight},
      {"server a day ahead", 86400, deviceMidnight + 86400},
      {"server a day behind", -86400, deviceMidnight - 86400},
      {"server one second before midnight", deviceMidnight - 1 - kNowMs / 1000, deviceMidnight},
      {"server exactly at midnight: the next one", deviceMidnight - kNowMs / 1000, deviceMidnight + 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An offset of 0 marks the case without a stamp, so the key is removed instead of storing a
    // stamp equal to the device time.
    if (c.serverOffset == 0) {
      engine::Preferences::DeleteKey("ServerTimestamp");
    } else {
      // The stamp is in milliseconds, and reading it adds the seconds since start-up. Taking them
      // off here makes the server time come out at exactly the wanted offset, which the one-second
      // boundary cases need.
      engine::Preferences::SetString("ServerTimestamp", std::to_string(kNowMs + c.serverOffset * 1000 - Elapsed() * 1000));
    }
    EXPECT_EQ(Utils::GetNextDateOfTimeStamp(), c.want);
    EXPECT_EQ(Utils::GetNextDate(), deviceMidnight);
  }
  engine::Preferences::DeleteKey("ServerTimestamp");
}

TEST_F(UtilsClock, ServerTimeFromTheStoredStampOrTheDeviceClock) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: not stored
    int64_t want;        // without the seconds since start-up
  };
  const Case cases[] = {
      {"stored milliseconds", "1700000000999", 1700000000},
      {"missing stamp falls back to the device clock", nullptr, kNowMs / 1000},
      {"a stamp that is not a number falls back too", "soon", kNowMs / 1000},
      {"an empty stamp falls back too", "", kNowMs / 1000},
      {"the offline mark falls back too", "-1", kNowMs / 1000},
      {"a zero stamp falls back too", "0", kNowMs / 1000},
  };
  for (const Case& c : cases) {
    engine::Preferences::DeleteKey("ServerTimestamp");
    if (c.stored) engine::Preferences::SetString("ServerTimestamp", c.stored);
    // Only a usable stamp is moved on by the time since start-up; the device clock fallback is
    // returned as it is. The 999 milliseconds are dropped, not rounded up to the next second.
    const int64_t extra = c.stored && std::string(c.stored) == "1700000000999" ? Elapsed() : 0;
    EXPECT_EQ(Utils::GetTimeStamp(), c.want + extra) << c.name;
  }
}

TEST_F(UtilsClock, SecondClockStartsFromTheProtocolTime) {
  int64_t netTime = 1600000000;  // NetManager.NetTime through the kit's link
  // Captured by reference, so setting netTime to 0 further down changes what the link answers
  // without installing it again.
  CoreLinks::Get().NetTime = [&] { return netTime; };
  EXPECT_EQ(Utils::StartUpTime(), 1600000000);
  EXPECT_EQ(Utils::CurrentTime(), 1600000000 + Elapsed());
  // Without a server time the server clock is taken once: here the device clock (no stored stamp).
  netTime = 0;
  EXPECT_EQ(Utils::StartUpTime(), kNowMs / 1000);
}

TEST_F(UtilsClock, DeviceClockRoundsHalfSecondsToEven) {
  // A tie goes to the even second: 1000.5 gives 1000 and 1001.5 gives 1002. One millisecond past
  // the tie, 1001.501, is ordinary rounding up.
  engine::WallClock::SetFixedUtcMs(1000500);  // 1000.5 s
  EXPECT_EQ(Utils::GetLocalTime(), 1000);
  engine::WallClock::SetFixedUtcMs(1001500);
  EXPECT_EQ(Utils::GetLocalTime(), 1002);
  engine::WallClock::SetFixedUtcMs(1001501);
  EXPECT_EQ(Utils::GetLocalTime(), 1002);
}

TEST_F(UtilsClock, CalendarConversions) {
  // The result is marked Local but still shows the UTC reading, although the fixture sets the
  // local offset to one hour. Converting back therefore returns the same number of seconds.
  DateTime t = Utils::ConvertIntDateTime(1710506096.0);
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-15 12:34:56");
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_DOUBLE_EQ(Utils::ConvertDateTimeInt(t), 1710506096.0);
  EXPECT_EQ(Utils::NormalizeTimpstamp0(1710506096), "2024-03-15");
  DateTime utc(2024, 3, 15, 0, 0, 1, 500, DateTimeKind::Utc);
  EXPECT_EQ(Utils::DateTimeToUnixTimestamp(utc, false), 1710460802);  // 1.5 s rounds to even 2
  EXPECT_EQ(Utils::DateTimeToUnixTimestamp(utc, true), 1710460801500);
  // The result is one day after the 1970 epoch; the 2024 date passed as the first argument does
  // not show in it.
  EXPECT_EQ(Utils::UnixTimestampToDateTime(utc, 86400).ToString("yyyy-MM-dd"), "1970-01-02");
  EXPECT_EQ(Utils::GetTime(3725).Hours(), 1);
  EXPECT_EQ(Utils::GetTime(3725).Minutes(), 2);
}

TEST_F(UtilsClock, WeekStartsOnTheCultureFirstDay) {
  const DateTime friday(2024, 3, 15, 18, 0, 0);
  // Friday the 15th goes back five days to Sunday the 10th and loses its time of day. The last day
  // is six days after the first.
  EXPECT_EQ(Utils::FirstDayOfWeek(friday).ToString("yyyy-MM-dd HH:mm"), "2024-03-10 00:00");  // Sunday
  EXPECT_EQ(Utils::LastDayOfWeek(friday).ToString("yyyy-MM-dd"), "2024-03-16");
  const DateTime sunday(2024, 3, 10, 9, 0, 0);
  EXPECT_EQ(Utils::FirstDayOfWeek(sunday).ToString("yyyy-MM-dd"), "2024-03-10");
  // With Monday first, Sunday the 10th closes the week that began on the 4th, while Friday the
  // 15th belongs to the one from the 11th. The setting is static, so it is returned to Sunday at
  // the end.
  Utils::SetCultureFirstDayOfWeek(DateTime::DayOfWeek::Monday);
  EXPECT_EQ(Utils::FirstDayOfWeek(sunday).ToString("yyyy-MM-dd"), "2024-03-04");
  EXPECT_EQ(Utils::FirstDayOfWeek(friday).ToString("yyyy-MM-dd"), "2024-03-11");
  Utils::SetCultureFirstDayOfWeek(DateTime::DayOfWeek::Sunday);
}

TEST(DateTimeText, EnUsParsingAndPrinting) {
  struct Case {
    const char* text;
    const char* want;  // nullptr: does not parse
  };
  // Slashed dates read month first, so 13/1 fails, and 2/30 is refused rather than carried into
  // March. 12:00:00 AM is hour 0.
  const Case cases[] = {
      {"7/1/2024", "2024-07-01 00:00:00"},
      {"07/01/2024 13:05:09", "2024-07-01 13:05:09"},
      {"7/1/2024 1:05:09 PM", "2024-07-01 13:05:09"},
      {"7/1/2024 12:00:00 AM", "2024-07-01 00:00:00"},
      {"2024-07-01", "2024-07-01 00:00:00"},
      {"2024-07-01T08:30:00", "2024-07-01 08:30:00"},
      {"13/1/2024", nullptr},
      {"2/30/2024", nullptr},
      {"yesterday", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::Parse(c.text);
    if (c.want == nullptr) {
      EXPECT_FALSE(parsed) << c.text;
    } else {
      // ASSERT leaves the test here, because the next line dereferences the optional.
      ASSERT_TRUE(parsed) << c.text;
      EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss"), c.want) << c.text;
    }
  }
  EXPECT_EQ(DateTime(2024, 7, 1, 13, 5, 9).ToString(), "7/1/2024 1:05:09 PM");
  auto exact = DateTime::ParseExact("2024-02-29 23:59:58,125", "yyyy-MM-dd HH:mm:ss,fff");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->Millisecond(), 125);
  EXPECT_FALSE(DateTime::ParseExact("2023-02-29 23:59:58,125", "yyyy-MM-dd HH:mm:ss,fff"));
}

TEST(UtilsText, CutHexAndColours) {
  // The limit counts the three dots: 8 leaves five characters of text. A string exactly as long as
  // the limit stays whole.
  EXPECT_EQ(Utils::CutString("abcdefghij", 8), "abcde...");
  EXPECT_EQ(Utils::CutString("abcdefghij", 10), "abcdefghij");
  EXPECT_EQ(Utils::CutString("日本語のテキスト", 5), "日本...");  // characters, not bytes
  EXPECT_EQ(Utils::ToHexString({0x00, 0xAB, 0x0C}), "00AB0C");
  EXPECT_EQ(Utils::UlongToByte(0x0102030405060708ULL), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  engine::Color red = Utils::HexToColor("#ff0000", 255);
  EXPECT_EQ(red, Utils::HexToColor("ff0000", 255));
  EXPECT_EQ(red, engine::Color(1, 0, 0, 1));
  // Value 2 has its own colour, while 0 and 8 give opaque white.
  EXPECT_EQ(Utils::GetColorByRarity(static_cast<RarityType>(2)), Utils::HexToColor("#80b6ff", 255));  // Rare
  EXPECT_EQ(Utils::GetColorByRarity(static_cast<RarityType>(0)), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(Utils::GetColorByRarity(static_cast<RarityType>(8)), engine::Color(1, 1, 1, 1));
}

TEST(UtilsText, HexBytesNeverReachTheLog) {
  engine::LogCapture log;
  // An odd last digit becomes a byte of its own: "abc" gives AB, then 0C. Spaces between digits
  // are skipped.
  EXPECT_EQ(Utils::strToHexByte("abc"), (std::vector<uint8_t>{0xAB, 0x0C}));
  EXPECT_EQ(Utils::strToHexByte("de ad be ef"), (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
  EXPECT_EQ(log.Text(), "");
  // A bad digit is reported without the text itself.
  EXPECT_TRUE(Utils::strToHexByte("s3cr3tkey").empty());
  EXPECT_TRUE(log.Contains("not a hex digit"));
  EXPECT_FALSE(log.Contains("s3cr3t"));
}

TEST(UtilsText, UniqueIdsHaveThirtySevenCharacters) {
  std::string a = Utils::GenerateUUID(), b = Utils::GenerateUUID();
  EXPECT_EQ(a.size(), 37u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(UtilsGeometry, Headings) {
  struct Case {
    float x, y, want;
  };
  // Angles run clockwise from +y and stay positive, so (-1, 0) is 270 and not -90. The zero vector
  // gives 90.
  const Case cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {0, 0, 90}, {1, -1, 135}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Utils::getAngle(c.x, c.y), c.want) << c.x << "," << c.y;
  // The vector form reads x and z; the height of 5 has no effect.
  EXPECT_FLOAT_EQ(Utils::getAngle(engine::Vector3(-1, 5, 0)), 270);
  engine::Vector3 dir = Utils::GetDirection(90);
  EXPECT_NEAR(dir.x, 1, 1e-6);
  EXPECT_NEAR(dir.z, 0, 1e-6);
}

TEST(UtilsGeometry, ShotSpread) {
  // Three shots over 60 degrees are 60 / (3 - 1) = 30 apart, centred on 0. A full 360 is logged
  // but still computed: two shots lie at -180 and 180.
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(0, 3, 60), -30);
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(1, 3, 60), 0);
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(2, 3, 60), 30);
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(1, 2, 360), 180);
  // The literal is split after \x9A because a hex escape would otherwise swallow the digits of
  // 360.
  EXPECT_TRUE(log.Contains("Utils.GetBulletAngle:allangle\xEF\xBC\x9A" "360 >= 360f!!!"));
}

TEST(UtilsGeometry, WallReboundFaces) {
  // A wall of 2 x 1 cells at the origin.
  WallBox wall;
  wall.position = {0, 0, 0};
  wall.size = {2, 1, 1};
  struct Case {
    const char* name;
    engine::Vector3 hit;
    float want;
  };
  // Front and back faces turn the angle into 180 - 30 = 150; the sides negate it to -30.
  const Case cases[] = {
      {"front face", {0.2f, 0, 0.6f}, 150},
      {"back face", {-0.3f, 0, -0.6f}, 150},
      {"side face", {1.0f, 0, 0.1f}, -30},
      {"other side", {-1.0f, 0, -0.2f}, -30},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Utils::ReboundFromHit(30, c.hit, wall), c.want) << c.name;
  // Exactly on the corner diagonal only the looser test calls it a face.
  const engine::Vector3 corner{2.0f / 1.23f, 0, 1};
  wall.size = {2, 1, 1};
  float ratio = 2.0f / 1.23f;
  engine::Vector3 onDiagonal{ratio * 0.5f, 0, 0.5f};
  EXPECT_FLOAT_EQ(Utils::ReboundFromHit(30, onDiagonal, wall, true), 150);
  (void)corner;
}

TEST(UtilsGeometry, ReboundCastsAgainstTheWallsLayerFromBehind) {
  RecordingCaster caster;
  caster.Install();
  WallBox wall;
  // The wall's own address serves as a unique collider identity to compare with the hits. It
  // points to no real Collider and must not be dereferenced.
  wall.collider = reinterpret_cast<const engine::Collider*>(&wall);
  wall.layer = 12;
  wall.position = {0, 0, 5};
  wall.size = {4, 1, 1};
  // The nearer hit belongs to another collider and must be passed over. The second lies at z 4.4
  // against the wall's centre of 5, a back face, so angle 0 becomes 180.
  caster.hits = {{3.0f, {0, 0, 4.5f}, nullptr}, {4.0f, {0.1f, 0, 4.4f}, wall.collider}};
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(0, {0, 1, 0}, wall), 180);
  EXPECT_NEAR(caster.lastOrigin.z, -3, 1e-5);  // 3 units behind
  EXPECT_FLOAT_EQ(caster.lastOrigin.y, 1);
  EXPECT_EQ(caster.lastMask, 1 << 12);
  EXPECT_FLOAT_EQ(caster.lastLength, 100);
  caster.hits = {{3.0f, {0, 0, 4.5f}, nullptr}};
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall({0, 0, 0}, 30, wall, 0), -30);  // no hit on the wall
  // The short form gives 0, not -angle, when it misses the wall; it casts 2 units from 1 unit behind.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(30, {0, 0, 0}, wall), 0);
  caster.hits = {{1.0f, {0.1f, 0, 4.4f}, wall.collider}};
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(0, {0, 1, 4}, wall), 180);
  EXPECT_NEAR(caster.lastOrigin.z, 3, 1e-5);
  EXPECT_FLOAT_EQ(caster.lastLength, 2);
  // This test has no fixture to tear it down, so it resets the links itself before the local
  // caster goes out of scope.
  CoreLinks::Reset();
}

TEST(UtilsNumbers, TruncationAndWeights) {
  EXPECT_FLOAT_EQ(Utils::GetFloat1(1.29f), 1.2f);
  // Digits are cut toward zero: -1.239 gives -1.23, where rounding down would give -1.24.
  EXPECT_FLOAT_EQ(Utils::GetFloat2(-1.239f), -1.23f);
  EXPECT_FLOAT_EQ(Utils::GetFloat3(2.71828f), 2.718f);
  EXPECT_EQ(Utils::Ceil(1.1f), 2);
  EXPECT_EQ(Utils::Floor(-1.1f), -2);
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomByWeight({0, 0, 5}), 2);
  // When the weights add up to nothing, the last index is returned, so callers still get a valid
  // index.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Utils::RandomByWeight({0, 0, 0}), 2);
}

}  // namespace
