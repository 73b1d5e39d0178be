// The shared text, time and geometry helpers every subsystem uses: composite formatting under a lock
// (one for the main thread, one for the save writer), the two server clocks, calendar and day
// boundaries, countdown texts, headings in degrees, wall rebounds, shot spreads, hex and colours.
// Static; the only state is the shared text builders and one cached start time.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "src/core/DateTime.h"
#include "src/core/FormatArg.h"
#include "src/core/TimeSpan.h"

namespace engine {
class Transform;
}
class RayCastManager;
struct WallBox;
enum class RarityType : int32_t;

class Utils {
 public:
  // --- Text ---
  // Composite formatting into the main thread's shared builder. A malformed format (or a placeholder
  // beyond the arguments) is reported and the format itself comes back.
  template <typename... Args>
  static std::string FormatString(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return FormatStringArgs(format, list, sizeof...(Args));
  }
  static std::string FormatStringArgs(std::string_view format, const FormatArg* args, size_t count);
  // The same with the save writer's builder and lock.
  template <typename... Args>
  static std::string FormatStringThread(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return FormatStringThreadArgs(format, list, sizeof...(Args));
  }
  static std::string FormatStringThreadArgs(std::string_view format, const FormatArg* args, size_t count);
  // The text forms of all arguments joined without separator (main thread only).
  template <typename... Args>
  static std::string GetString(const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return GetStringArgs(list, sizeof...(Args));
  }
  static std::string GetStringArgs(const FormatArg* args, size_t count);
  // The text without the spaces, tabs and line ends around it.
  static std::string Trim(const std::string& s);
  // str itself when it fits; otherwise its first maxlength - 3 characters (UTF-8 code points) and "...".
  static std::string CutString(const std::string& str, int32_t maxlength);
  static std::string ToHexString(const std::vector<uint8_t>& bytes);
  // Hex text to bytes: blanks removed, an odd length gets "0" before its last digit. Key material passes
  // through here, so nothing of it is logged.
  static std::vector<uint8_t> strToHexByte(const std::string& hexString);
  // The eight bytes, most significant first.
  static std::vector<uint8_t> UlongToByte(uint64_t ul);
  // 32 lower-case hex digits of a random 128-bit id followed by five digits: 37 characters.
  static std::string GenerateUUID();

  // --- Clocks (Unix seconds, UTC) ---
  // Server time: the stored backend time "ServerTimestamp" (ms) / 1000 plus the whole seconds of real time
  // since the app started. Before any backend log-in stored it (missing, not a number, or 0 or less, as the
  // offline mark "-1"), the device clock.
  static int64_t GetTimeStamp();
  // The second clock's start: NetManager::NetTime when above 0, else GetTimeStamp() taken once.
  static int64_t StartUpTime();
  // StartUpTime plus the whole seconds of real time since the app started.
  static int32_t CurrentTime();
  // The device clock, rounded to the nearest second (halves to even).
  static int64_t GetLocalTime();

  // --- Calendar ---
  static int64_t GetNextDate();
  // The next UTC midnight after the server-anchored now (GetTimeStamp). Day boundaries that are checked
  // against GetTimeStamp take theirs from here: a device clock a day off the server would otherwise give
  // a boundary already passed (a new day at every start) or one a day too late.
  static int64_t GetNextDateOfTimeStamp();
  static int64_t GetNextAddDate(int32_t add);
  // dtStart (1970-01-01, kind local, fields not shifted) plus d seconds.
  static DateTime ConvertIntDateTime(double d);
  static double ConvertDateTimeInt(const DateTime& time);
  static DateTime GetCurrentDataTime();
  static int64_t DateTimeToUnixTimestamp(const DateTime& dateTime, bool milliseconds);
  static DateTime UnixTimestampToDateTime(const DateTime& target, int64_t timestamp);
  static DateTime FirstDayOfWeek(const DateTime& dt);
  static DateTime LastDayOfWeek(const DateTime& dt);
  static std::string NormalizeTimpstamp0(int64_t timpStamp);
  static TimeSpan GetTime(int32_t second);
  // The first day of the week of the device's culture (en-US: Sunday). Settable for tests of other cultures.
  static DateTime::DayOfWeek CultureFirstDayOfWeek();
  static void SetCultureFirstDayOfWeek(DateTime::DayOfWeek day);

  // --- Countdown texts ---
  static std::string GetSecond3String(int64_t second);
  static std::string GetSecond2String(int32_t second);
  static std::string GetSecond2HourAndMinutes(int64_t second);
  static std::string GetSecond2DayAndHour(int64_t second);
  static std::string GetTimeGo(int64_t d);

  // --- Geometry (headings in degrees in the ground plane, from +z toward +x) ---
  static float getAngle(float x, float y);
  static float getAngle(engine::Vector2 dir) { return getAngle(dir.x, dir.y); }
  static float getAngle(engine::Vector3 dir) { return getAngle(dir.x, dir.z); }
  static engine::Vector3 GetDirection(float angle);
  static engine::Vector3 World2Screen(engine::Vector3 worldpos);
  static float GetBulletAngle(int32_t current, int32_t count, float allangle);
  // The new heading of something at position with heading angle that meets the box wall o. The ray runs
  // from position + dir x offsetdir for 100 units against o's layer only; without a hit on o, -angle.
  static float ExcuteReboundWall(engine::Vector3 position, float angle, const WallBox& o, float offsetdir);
  static float ExcuteReboundWallRedLine(const engine::Transform& transform, const WallBox& o);
  static float ExcuteReboundWallSkill(float angle, engine::Vector3 position, const WallBox& o);
  // The short form: a 2-unit ray from 1 unit behind pos against o's layer, the looser face test, and 0
  // (not -angle) when the ray does not meet o.
  static float ExcuteReboundWall(float angle, engine::Vector3 pos, const WallBox& o);
  // The face test behind the rebounds, given where the ray met the wall: 180 - angle off the front or
  // back face (z flips), -angle off a side face (x flips). lessOrEqual is the looser test of the form
  // that takes a scene object.
  static float ReboundFromHit(float angle, engine::Vector3 hitPoint, const WallBox& wall, bool lessOrEqual = false);

  // --- Numbers ---
  static float GetFloat1(float f);
  static float GetFloat2(float f);
  static float GetFloat3(float f);
  static int32_t Ceil(float value);
  static int32_t Floor(float value);
  static float RandomByWeight(const std::vector<float>& probs);

  // --- Colour ---
  static engine::Color HexToColor(const std::string& hex, uint8_t alpha);
  // Opaque white for a value outside the seven rarities.
  static engine::Color GetColorByRarity(RarityType rarity);

  // Real time since start-up in seconds, the clock behind GetTimeStamp and CurrentTime.
  static double RealtimeSinceStartup();
  // Forgets the cached start time (tests).
  static void ResetStartUpTimeForTest();
};
