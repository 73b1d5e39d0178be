/*
 * Turns values into text, bytes, dates, headings and colours, mostly as plain functions of their
 * arguments. The formatting calls meet in FormatLocked, which pairs each builder with its own
 * mutex, so the two formatting paths do not wait for each other. Server time flows from
 * GetTimeStamp into StartUpTime, CurrentTime and GetNextDateOfTimeStamp, while GetNextAddDate
 * reads the device clock. Helpers that check their input report what they cannot use through
 * SdkManager and then go on with a fallback value.
 */
#include "src/core/Utils.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/CoreLinks.h"
#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"

namespace {

// The shared builders: each keeps its capacity, so the per-frame texts allocate only their result.
std::mutex mFormatLock;
std::string mFormatStringBudier;
std::mutex mFormatThreadLock;
std::string mFormatStringBudierThread;
// No mutex guards this builder, so GetStringArgs must stay on one thread.
std::string mStringBudier;

// 0 means not taken yet; StartUpTime fills it on first need.
int64_t _startUpTime = 0;
DateTime::DayOfWeek g_firstDayOfWeek = DateTime::DayOfWeek::Sunday;

// 1970-01-01 00:00:00 of a kind.
DateTime Epoch(DateTimeKind kind) { return DateTime(1970, 1, 1, 0, 0, 0, kind); }

const DateTime& dtStart() {
  static const DateTime start = Epoch(DateTimeKind::Local);
  return start;
}

// Formats into the given builder under its lock and returns a copy. On failure the builder may
// hold half a text, so the format itself is returned instead. The report is made after the lock is
// released: std::mutex is not recursive, and a report that formatted text through the same builder
// would lock it twice.
std::string FormatLocked(std::mutex& lock, std::string& builder, std::string_view format, const FormatArg* args,
                         size_t count, const char* name, const char* builderName) {
  std::string result;
  bool ok;
  {
    std::lock_guard<std::mutex> guard(lock);
    builder.clear();
    ok = CompositeFormat::Append(builder, format, args, count);
    // Copied, not moved: a move could give the builder's buffer away and lose its capacity.
    if (ok) result = builder;
  }
  if (!ok) {
    // The tag as a std::string: a plain pointer would pick the (bool, name, message) form.
    SdkManager::Bugly_Report(std::string(name), std::string(builderName) + " try failure!!! string :" + std::string(format),
                             std::string());
    return std::string(format);
  }
  return result;
}

// The value 0 to 15 of a hex digit in either case, or -1, which callers detect by its sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whole Unix seconds since 1970 of a DateTime, rounded halves to even.
double SecondsSince(const DateTime& a, const DateTime& b) { return (a - b).TotalSeconds(); }

// The integer part is taken in double: a 32-bit cast overflows above about 2.1e9 / scale.
float Truncate(float f, float scale) {
  // Cuts toward zero: 1.29 at scale 10 becomes 12.9, then 12, then 1.2, and -1.29 becomes -1.2.
  return static_cast<float>(std::trunc(static_cast<double>(f) * static_cast<double>(scale)) / scale);
}

}  // namespace

// --- Text ---

std::string Utils::FormatStringArgs(std::string_view format, const FormatArg* args, size_t count) {
  return FormatLocked(mFormatLock, mFormatStringBudier, format, args, count, "Utils.FormatString",
                      "mFormatStringBudier");
}

std::string Utils::FormatStringThreadArgs(std::string_view format, const FormatArg* args, size_t count) {
  return FormatLocked(mFormatThreadLock, mFormatStringBudierThread, format, args, count, "Utils.FormatStringThread",
                      "mFormatStringBudierThread");
}

std::string Utils::GetStringArgs(const FormatArg* args, size_t count) {
  mStringBudier.clear();
  for (size_t i = 0; i < count; ++i) args[i].AppendTo(mStringBudier);
  return mStringBudier;
}

std::string Utils::Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  // Text of blanks alone ends here, so the search from the back below is sure to find a character.
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string Utils::CutString(const std::string& str, int32_t maxlength) {
  if (maxlength < 3) {
    SdkManager::Bugly_Report("Utils.CutString", FormatString("maxlength {0} is below 3", maxlength));
    // Without this floor, maxlength - 3 would be negative and wrap to a huge size_t below.
    maxlength = 3;
  }
  // Count code points, so that a cut never splits a character.
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the form 10xxxxxx, so each other byte starts a character and its
  // offset is kept.
  for (size_t i = 0; i < str.size(); ++i)
    if ((static_cast<unsigned char>(str[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (static_cast<size_t>(maxlength) >= starts.size()) return str;
  // The dots count toward the limit: "abcdefg" cut to 5 keeps 2 characters and gives "ab...".
  size_t keep = static_cast<size_t>(maxlength - 3);
  std::string head = str.substr(0, keep < starts.size() ? starts[keep] : str.size());
  // The head goes in as an argument, so braces in it are not read as placeholders.
  return FormatString("{0}...", head);
}

std::string Utils::ToHexString(const std::vector<uint8_t>& bytes) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
  return out;
}

// Decodes two digits per byte after removing spaces; other white space counts as a bad digit. One
// bad digit discards the whole result, so an empty vector comes back for bad text as well as for
// empty text.
std::vector<uint8_t> Utils::strToHexByte(const std::string& hexString) {
  std::string clean;
  clean.reserve(hexString.size() + 1);
  for (char c : hexString)
    if (c != ' ') clean.push_back(c);
  // "ABC" becomes "AB0C" and so the bytes AB and 0C. An odd length means at least one character,
  // so end() - 1 is valid, and the even length keeps i + 1 in range in the loop.
  if (clean.size() % 2 != 0) clean.insert(clean.end() - 1, '0');
  std::vector<uint8_t> bytes;
  bytes.reserve(clean.size() / 2);
  for (size_t i = 0; i < clean.size(); i += 2) {
    int hi = HexValue(clean[i]), lo = HexValue(clean[i + 1]);
    if (hi < 0 || lo < 0) {
      // Never the text itself: it may be a key.
      SdkManager::Bugly_Report("Utils.strToHexByte", FormatString("not a hex digit at position {0}", i));
      return {};
    }
    bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return bytes;
}

std::vector<uint8_t> Utils::UlongToByte(uint64_t ul) {
  std::vector<uint8_t> bytes(8);
  // Filled from the back with the lowest byte first, which gives the same order on every platform:
  // 258 ends in the bytes 1, 2.
  for (int i = 7; i >= 0; --i) {
    bytes[i] = static_cast<uint8_t>(ul & 0xFF);
    ul >>= 8;
  }
  return bytes;
}

std::string Utils::GenerateUUID() {
  // Ids must differ across installs, so they come from the device's entropy, not the seeded game random.
  static std::mt19937_64 generator{std::random_device{}()};
  uint64_t hi = generator(), lo = generator();
  // 32 digits and the terminating zero. The %016 padding keeps leading zeros, so the length does
  // not vary with the numbers drawn.
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(hi),
                static_cast<unsigned long long>(lo));
  return FormatString("{0}{1:D5}", std::string_view(hex, 32), GameLogic::Random(0, 100000));
}

// --- Clocks ---

double Utils::RealtimeSinceStartup() { return engine::RealtimeSinceStartup(); }

int64_t Utils::GetTimeStamp() {
  std::optional<int64_t> stored;
  if (engine::Preferences::HasKey("ServerTimestamp"))
    stored = engine::Culture::ParseInt64(engine::Preferences::GetString("ServerTimestamp"));
  // Before the first backend log-in there is no server time: the device clock stands in. So it does for
  // a stamp of 0 or less (the offline mark "-1"), which would put the server clock back in 1970.
  if (!stored || *stored <= 0) return GetLocalTime();
  // Both parts drop their fraction separately: a stored 1700000000500 at 12.9 seconds of running
  // gives 1700000000 + 12.
  return *stored / 1000 + static_cast<int64_t>(RealtimeSinceStartup());
}

int64_t Utils::StartUpTime() {
  // Asked on every call, so a NetTime that turns positive later takes over from the cached start.
  int64_t net = CoreLinks::Get().NetTime();
  if (net > 0) return net;
  // Frozen at the first call: GetTimeStamp itself advances with real time, so a fresh value on
  // each call would make CurrentTime run at double speed.
  if (_startUpTime == 0) _startUpTime = GetTimeStamp();
  return _startUpTime;
}

int32_t Utils::CurrentTime() {
  return static_cast<int32_t>(StartUpTime() + static_cast<int64_t>(RealtimeSinceStartup()));
}

int64_t Utils::GetLocalTime() {
  int64_t ms = engine::WallClock::UtcNowMs();
  int64_t seconds = ms / 1000, rest = ms % 1000;
  // Division truncates toward zero, so a time before 1970 leaves a negative rest. -1 ms becomes
  // second -1 with rest 999, which then rounds to 0.
  if (rest < 0) {
    rest += 1000;
    seconds -= 1;
  }
  // 1500 ms gives 2 and 2500 ms also gives 2, while 2501 ms gives 3.
  if (rest > 500 || (rest == 500 && seconds % 2 != 0)) seconds += 1;
  return seconds;
}

void Utils::ResetStartUpTimeForTest() { _startUpTime = 0; }

// --- Calendar ---

int64_t Utils::GetNextDate() { return GetNextAddDate(1); }

int64_t Utils::GetNextDateOfTimeStamp() {
  constexpr int64_t kDay = 86400;
  const int64_t now = GetTimeStamp();
  // Floor division: a stamp before 1970 still gives the midnight after it.
  const int64_t days = now >= 0 ? now / kDay : -((-now + kDay - 1) / kDay);
  // A stamp exactly on midnight gives the following one: 86400 gives 172800.
  return (days + 1) * kDay;
}

// Midnight UTC, add days from today by the device clock; 0 gives the midnight that began today.
int64_t Utils::GetNextAddDate(int32_t add) {
  DateTime midnight = DateTime::UtcNow().Date().AddDays(add);
  return static_cast<int64_t>(SecondsSince(midnight, Epoch(DateTimeKind::Utc)));
}

DateTime Utils::ConvertIntDateTime(double d) { return dtStart().AddSeconds(d); }

double Utils::ConvertDateTimeInt(const DateTime& time) { return SecondsSince(time, dtStart()); }

// The fields read as UTC although the kind is local. Subtracting another ConvertIntDateTime result
// is sound, since both start from dtStart.
DateTime Utils::GetCurrentDataTime() { return ConvertIntDateTime(static_cast<double>(GetTimeStamp())); }

int64_t Utils::DateTimeToUnixTimestamp(const DateTime& dateTime, bool milliseconds) {
  // The epoch takes the kind of dateTime, so both sides of the subtraction have the same kind.
  TimeSpan span = dateTime - Epoch(dateTime.Kind());
  return static_cast<int64_t>(std::nearbyint(milliseconds ? span.TotalMilliseconds() : span.TotalSeconds()));
}

// Only the kind of target is used; its date and time play no part.
DateTime Utils::UnixTimestampToDateTime(const DateTime& target, int64_t timestamp) {
  return Epoch(target.Kind()).AddSeconds(static_cast<double>(timestamp));
}

DateTime Utils::FirstDayOfWeek(const DateTime& dt) {
  int d = static_cast<int>(dt.GetDayOfWeek());
  int f = static_cast<int>(g_firstDayOfWeek);
  // The days since the week began. With f = 1 and d = 0 the difference is -1, and adding 7 gives 6
  // days back.
  int back = d >= f ? d - f : d - f + 7;
  return dt.Date().AddDays(-back);
}

// The midnight at which the last day starts, not its end.
DateTime Utils::LastDayOfWeek(const DateTime& dt) { return FirstDayOfWeek(dt).AddDays(6); }

std::string Utils::NormalizeTimpstamp0(int64_t timpStamp) {
  return dtStart().AddSeconds(static_cast<double>(timpStamp)).ToString("yyyy-MM-dd");
}

TimeSpan Utils::GetTime(int32_t second) { return TimeSpan(0, 0, second); }

DateTime::DayOfWeek Utils::CultureFirstDayOfWeek() { return g_firstDayOfWeek; }
void Utils::SetCultureFirstDayOfWeek(DateTime::DayOfWeek day) { g_firstDayOfWeek = day; }

// --- Countdown texts ---

std::string Utils::GetSecond3String(int64_t second) {
  // Hours do not wrap into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
  return FormatString("{0:D2}:{1:D2}:{2:D2}", second / 3600, second % 3600 / 60, second % 60);
}

// Minutes do not wrap into hours: 3725 gives "62:05".
std::string Utils::GetSecond2String(int32_t second) { return FormatString("{0:D2}:{1:D2}", second / 60, second % 60); }

// --- Geometry ---

float Utils::getAngle(float x, float y) {
  // Single precision step by step: the rounding of the sum at 360 is what lands the axis directions on
  // whole degrees (0, 90, 180, 270).
  float angle = std::atan2(y, x) * -57.29578f;
  angle = angle + 90.0f;
  // The angle lies between -90 and 270 here; adding 360 makes it positive, so fmod yields a
  // heading from 0 up to but not including 360. For x = 1, y = 0 the steps are 0, 90, 450, 90.
  angle = angle + 360.0f;
  angle = std::fmod(angle, 360.0f);
  // Cut, not rounded, to two decimals: 45.678 becomes 45.67.
  return static_cast<float>(static_cast<int32_t>(angle * 100.0f)) / 100.0f;
}

engine::Vector3 Utils::GetDirection(float angle) {
  // Sine goes to x and cosine to z because headings start at +z: 0 points along +z and 90 along
  // +x.
  float a = angle * 3.1415927f / 180.0f;
  return {std::sin(a), 0.0f, std::cos(a)};
}

float Utils::GetBulletAngle(int32_t current, int32_t count, float allangle) {
  // At 360 the first and last shots, at -180 and 180, would point the same way. This is only
  // reported; the angle is still computed.
  if (allangle >= 360.0f)
    SdkManager::Bugly_Report("Utils.GetBulletAngle", FormatString("allangle\xEF\xBC\x9A{0} >= 360f!!!", allangle));
  // A single shot has no spread, and count - 1 would divide by zero.
  if (count < 2) {
    SdkManager::Bugly_Report("Utils.GetBulletAngle", FormatString("count {0} is below 2", count));
    return 0.0f;
  }
  // Spreads the shots evenly around 0: three shots over 90 degrees get -45, 0 and 45 for current
  // 0, 1 and 2.
  return allangle / static_cast<float>(count - 1) * static_cast<float>(current) - allangle / 2.0f;
}

// --- Numbers ---

float Utils::GetFloat1(float f) { return Truncate(f, 10.0f); }
float Utils::GetFloat2(float f) { return Truncate(f, 100.0f); }
float Utils::GetFloat3(float f) { return Truncate(f, 1000.0f); }
// Casting a float outside the int32 range directly is undefined behaviour, hence SaturateCast.
int32_t Utils::Ceil(float value) { return SaturateCast<int32_t>(std::ceil(value)); }
int32_t Utils::Floor(float value) { return SaturateCast<int32_t>(std::floor(value)); }

// Returns the picked index as a float. With weights 1 and 3 and a random value of 0.5, r starts at
// 2, passes the first entry, becomes 1 and stops at index 1.
float Utils::RandomByWeight(const std::vector<float>& probs) {
  if (probs.empty()) {
    SdkManager::Bugly_Report("Utils.RandomByWeight", "no weights");
    return 0.0f;
  }
  float total = 0.0f;
  for (float p : probs) total += p;
  float r = total * engine::Random::value();
  for (size_t i = 0; i < probs.size(); ++i) {
    if (r < probs[i]) return static_cast<float>(i);
    r -= probs[i];
  }
  // Reached when r is not below the last weight, as rounding in the subtractions can cause; the
  // last index stands in.
  return static_cast<float>(probs.size() - 1);
}

// --- Colour ---

engine::Color Utils::HexToColor(const std::string& hex, uint8_t alpha) {
  // Seven characters are taken as one leading sign and six digits. Of a longer text the first six
  // characters are used.
  std::string digits = hex.size() == 7 ? hex.substr(1) : hex;
  int values[6];
  bool ok = digits.size() >= 6;
  // Stops at the first bad digit, so values is read below only when all six are set.
  for (int i = 0; ok && i < 6; ++i) {
    values[i] = HexValue(digits[i]);
    ok = values[i] >= 0;
  }
  if (!ok) {
    SdkManager::Bugly_Report("Utils.HexToColor", "not a colour: " + hex);
    return engine::Color(1.0f, 1.0f, 1.0f, alpha / 255.0f);
  }
  return engine::Color((values[0] * 16 + values[1]) / 255.0f, (values[2] * 16 + values[3]) / 255.0f,
                       (values[4] * 16 + values[5]) / 255.0f, alpha / 255.0f);
}

engine::Color Utils::GetColorByRarity(RarityType type) {
  static const char* kColours[] = {"#eeeeee", "#80b6ff", "#f093ff", "#ffbb6a", "#fe5a5a", "#ffe970", "#ff0000"};
  const int32_t rarity = static_cast<int32_t>(type);
  // The table is indexed by rarity - 1, so this check also keeps the index within its seven
  // entries.
  if (rarity < 1 || rarity > 7) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  return HexToColor(kColours[rarity - 1], 255);
}
