/*
 * Keeps a moment as one count of 100 ns ticks since 0001-01-01 and derives every calendar field
 * from it by division. Dates become ticks through TicksOf and come back through CivilFromDays,
 * both shifted by kDaysTo1970 because the engine's calendar counts its days from 1970. The
 * constructors keep the count between 0 and kMaxTicks, and the field getters rely on that. The
 * parsers check fields with ValidFields before they build ticks, so bad text gives an empty result
 * and no report.
 */
#include "src/core/DateTime.h"

#include <cmath>

#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"

namespace {

constexpr int64_t kDaysTo1970 = 719162;  // days from 0001-01-01 to 1970-01-01
constexpr int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  return engine::Culture::DaysFromCivil(y, static_cast<int>(m), static_cast<int>(d));
}

void CivilFromDays(int64_t z, int32_t& year, int32_t& month, int32_t& day) {
  const engine::Culture::CivilDate date = engine::Culture::CivilFromDays(z);
  year = static_cast<int32_t>(date.year);
  month = date.month;
  day = date.day;
}

// Pulls a count back to the nearer end of the range and reports it. Negative ticks must not get
// through: division and % round toward zero, so the getters would give wrong days and negative
// hours.
int64_t ClampTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) {
    SdkManager::Bugly_Report("DateTime", "ticks out of range: " + std::to_string(ticks));
    return ticks < 0 ? 0 : kMaxTicks;
  }
  return ticks;
}

// The month is tested before the day because the day's limit depends on it. Hour 24 and second 60
// are refused.
bool ValidFields(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s, int32_t ms) {
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, mo) && h >= 0 &&
         h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

// Does not check its fields, so callers validate first. Example: 1970-01-01 00:00 is 719162 days
// of 864,000,000,000 ticks, which makes 621,355,968,000,000,000.
int64_t TicksOf(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s, int32_t ms) {
  return (DaysFromCivil(y, mo, d) + kDaysTo1970) * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour +
         mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

// Reads up to maxDigits digits (at least minDigits).
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int32_t& value) {
  // The upper limit lets fields stand without separators: "20240131" read with widths 4, 2 and 2
  // gives 2024, 1 and 31. On failure pos stays behind the digits already read, so a caller that
  // wants to go on must restore it.
  int count = 0;
  value = 0;
  while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  return count >= minDigits;
}

void SkipBlanks(std::string_view text, size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

// Leaves pos alone on a mismatch, so it also serves as a test for an optional character.
bool ReadChar(std::string_view text, size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// Pads but never cuts: 5 at width 2 gives "05", while 2024 at width 2 stays "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

// Results of tick arithmetic come through here, so a sum beyond either end of the calendar is
// clamped, not kept.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind_(kind) {
  // An invalid date keeps the kind it was given. The report names only the date, even when the
  // hour or another time field was the wrong one.
  if (!ValidFields(year, month, day, hour, minute, second, millisecond)) {
    SdkManager::Bugly_Report("DateTime", "invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                             std::to_string(day));
    ticks_ = 0;
    return;
  }
  ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::UtcNow() {
  // The clock's milliseconds since 1970 are moved to year 1 before scaling to ticks, so the result
  // has whole milliseconds only.
  return DateTime((engine::WallClock::UtcNowMs() + kDaysTo1970 * 86400000LL) * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// 2024 and 2000 are leap years, 1900 is not.
bool DateTime::IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 has 0 days, which also keeps the table index in bounds.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int32_t DateTime::Year() const {
  int32_t y, m, d;
  // Whole days since year 1, less the shift, give days since 1970; the number is negative for
  // earlier dates.
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
  return y;
}
int32_t DateTime::Month() const {
  int32_t y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
  return m;
}
int32_t DateTime::Day() const {
  int32_t y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
  return d;
}
// Tick 0 is a midnight, so the total of whole hours modulo 24 is the hour of the day; the smaller
// units work the same way.
int32_t DateTime::Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int32_t DateTime::Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

// The 1 added makes day 0 a Monday in a week that starts with Sunday as 0. Check: 1970-01-01 is
// day 719162, and 719163 % 7 is 4, a Thursday.
DateTime::DayOfWeek DateTime::GetDayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from 1: January 1 gives 1, December 31 of a leap year 366.
int32_t DateTime::DayOfYear() const {
  int32_t y = Year();
  return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerDay - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }

DateTime DateTime::AddMilliseconds(double value) const {
  // std::round takes halves away from zero, so 0.5 adds 1 ms and -0.5 takes 1 ms off. The larger
  // units go through here too: AddSeconds(0.0004) adds nothing.
  double ms = std::round(value);
  return AddTicks(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60000.0); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3600000.0); }
// A day is a fixed 24 hours here, whatever the kind.
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86400000.0); }

DateTime DateTime::AddMonths(int32_t months) const {
  int32_t y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
  // Counts months from zero so that division carries the year. January 2024 plus 1 is 2024 * 12 +
  // 0 + 1 = 24289, which splits into year 2024 and remainder 1, February. One month back gives
  // 24287: year 2023, remainder 11, December.
  int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int32_t ny = static_cast<int32_t>(total / 12);
  int32_t nm = static_cast<int32_t>(total % 12) + 1;
  // Has to come before the day is clipped, since a total below zero can also give a month below 1.
  // The date is then returned unchanged.
  if (ny < 1 || ny > 9999) {
    SdkManager::Bugly_Report("DateTime", "AddMonths out of range");
    return *this;
  }
  // January 31, 2024 plus one month becomes February 29. The clipping is not undone by going back:
  // one month less gives January 29.
  int32_t nd = std::min(d, DaysInMonth(ny, nm));
  return DateTime(TicksOf(ny, nm, nd, 0, 0, 0, 0) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// February 29 plus one year gives February 28, through the same clipping.
DateTime DateTime::AddYears(int32_t years) const { return AddMonths(years * 12); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is local time minus UTC: at two hours, 12:00 local is 10:00 UTC. It is asked for
  // without passing the date.
  return DateTime(ticks_ - engine::WallClock::LocalOffsetSeconds() * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // Adds what ToUniversalTime subtracts; the changed kind keeps a second call from shifting the
  // value again.
  return DateTime(ticks_ + engine::WallClock::LocalOffsetSeconds() * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString() const { return ToString("M/d/yyyy h:mm:ss tt"); }

std::string DateTime::ToString(std::string_view pattern) const {
  int32_t y, mo, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, y, mo, d);
  const int32_t h = Hour(), mi = Minute(), s = Second();
  const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;  // in ticks
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // A run of one repeated letter is one field, and its length picks the form.
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y':
        // For 2005, y gives "5", yy gives "05" and yyyy gives "2005".
        if (run <= 2)
          AppendPadded(out, y % 100, static_cast<int>(run));
        else
          AppendPadded(out, y, static_cast<int>(run));
        break;
      case 'M':
        AppendPadded(out, mo, run >= 2 ? 2 : 1);
        break;
      case 'd':
        AppendPadded(out, d, run >= 2 ? 2 : 1);
        break;
      case 'H':
        AppendPadded(out, h, run >= 2 ? 2 : 1);
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int32_t h12 = h % 12 == 0 ? 12 : h % 12;
        AppendPadded(out, h12, run >= 2 ? 2 : 1);
        break;
      }
      case 'm':
        AppendPadded(out, mi, run >= 2 ? 2 : 1);
        break;
      case 's':
        AppendPadded(out, s, run >= 2 ? 2 : 1);
        break;
      case 'f': {
        // Cuts without rounding, to seven digits at most: 1234567 ticks with fff are divided by
        // 10,000 and give "123".
        size_t digits = std::min<size_t>(run, 7);
        int64_t divisor = 1;
        for (size_t k = digits; k < 7; ++k) divisor *= 10;
        AppendPadded(out, fraction / divisor, static_cast<int>(digits));
        break;
      }
      case 't':
        out += h < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
        break;
      case '\'':
      case '"': {
        size_t end = pattern.find(c, i + 1);
        // A quote without its partner takes the rest of the pattern as literal text.
        if (end == std::string_view::npos) end = pattern.size();
        out.append(pattern.substr(i + 1, end - i - 1));
        // Moves past the closing quote and skips the step at the loop's end, because run counted
        // repeated quotes and not the literal's length.
        i = end + 1;
        continue;
      }
      case '\\':
        // A backslash at the very end of the pattern writes nothing.
        if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
        i += 2;
        continue;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  size_t pos = 0;
  SkipBlanks(text, pos);
  int32_t a = 0, b = 0, c = 0;
  int32_t year, month, day;
  if (!ReadNumber(text, pos, 1, 4, a)) return std::nullopt;
  // The year comes first only when it is 1000 or more; otherwise the first number is read as a
  // month.
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '/') && pos >= 4 && a >= 1000) {
    // yyyy-M-d
    char sep = text[pos++];
    // The second separator must equal the first, so "2024-1/5" is refused.
    if (!ReadNumber(text, pos, 1, 2, b) || !ReadChar(text, pos, sep) || !ReadNumber(text, pos, 1, 2, c))
      return std::nullopt;
    year = a;
    month = b;
    day = c;
  } else {
    // M/d/yyyy
    if (!ReadChar(text, pos, '/') || !ReadNumber(text, pos, 1, 2, b) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 4, c))
      return std::nullopt;
    // The year is taken as written: "1/2/24" means the year 24.
    month = a;
    day = b;
    year = c;
  }
  int32_t hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
  int64_t zoneOffsetSeconds = 0;
  bool hasZone = false;
  // Remembers the end of the date, for text after it that turns out not to be a time.
  size_t save = pos;
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    ++pos;
    SkipBlanks(text, pos);
    if (ReadNumber(text, pos, 1, 2, hour) && ReadChar(text, pos, ':') && ReadNumber(text, pos, 2, 2, minute)) {
      if (ReadChar(text, pos, ':')) {
        if (!ReadNumber(text, pos, 2, 2, second)) return std::nullopt;
        if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
          ++pos;
          int64_t scale = TimeSpan::TicksPerSecond;
          int digits = 0;
          while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits after the seventh are read but dropped. Example: ".25" adds 2 * 1,000,000 and
            // 5 * 100,000, together 2,500,000 ticks.
            if (digits < 7) {
              scale /= 10;
              fractionTicks += (text[pos] - '0') * scale;
            }
            ++digits;
            ++pos;
          }
          if (digits == 0) return std::nullopt;
        }
      }
      SkipBlanks(text, pos);
      if (pos + 1 < text.size() && (text[pos] == 'A' || text[pos] == 'a' || text[pos] == 'P' || text[pos] == 'p') &&
          (text[pos + 1] == 'M' || text[pos + 1] == 'm')) {
        bool pm = text[pos] == 'P' || text[pos] == 'p';
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; the check before it refuses hours
        // such as 0 or 13 with a marker.
        hour = hour % 12 + (pm ? 12 : 0);
        pos += 2;
      }
      SkipBlanks(text, pos);
      if (ReadChar(text, pos, 'Z')) {
        hasZone = true;
      } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int sign = text[pos++] == '-' ? -1 : 1;
        int32_t zh = 0, zm = 0;
        if (!ReadNumber(text, pos, 1, 2, zh)) return std::nullopt;
        // The minutes are optional but need the colon: "+02" and "+02:00" pass, while "+0200"
        // leaves "00" unread and fails at the end check.
        if (ReadChar(text, pos, ':') && !ReadNumber(text, pos, 2, 2, zm)) return std::nullopt;
        zoneOffsetSeconds = sign * (zh * 3600 + zm * 60);
        hasZone = true;
      }
    } else {
      // Without this step, "1/2/2024 5" would pass with 5 as its hour; now the leftover text makes
      // the end check refuse it.
      pos = save;
    }
  }
  SkipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  if (!ValidFields(year, month, day, hour, minute, second, 0)) return std::nullopt;
  int64_t ticks = TicksOf(year, month, day, hour, minute, second, 0) + fractionTicks;
  if (!hasZone) return DateTime(ticks, DateTimeKind::Unspecified);
  // The text's offset is subtracted to reach UTC: 12:00 with "+02:00" is 10:00 UTC.
  DateTime utc(ticks - zoneOffsetSeconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
  return utc.ToLocalTime();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // Fields the pattern does not name keep these values, so "HH:mm" gives a time on 0001-01-01.
  int32_t y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
  int64_t fractionTicks = 0;
  size_t pos = 0, i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    int width = static_cast<int>(run);
    int32_t value = 0;
    switch (c) {
      case 'y':
      case 'M':
      case 'd':
      case 'H':
      case 'm':
      case 's': {
        // A single letter accepts one or two digits; a longer run needs exactly its own length.
        int minDigits = width == 1 ? 1 : width;
        int maxDigits = width == 1 ? 2 : width;
        if (!ReadNumber(text, pos, minDigits, maxDigits, value)) return std::nullopt;
        (c == 'y' ? y : c == 'M' ? mo : c == 'd' ? d : c == 'H' ? h : c == 'm' ? mi : s) = value;
        break;
      }
      case 'f': {
        if (!ReadNumber(text, pos, width, width, value)) return std::nullopt;
        int64_t scale = TimeSpan::TicksPerSecond;
        // Turns the digits into ticks: "250" with fff has a scale of 10,000 and gives 2,500,000.
        for (int k = 0; k < width; ++k) scale /= 10;
        fractionTicks = value * scale;
        break;
      }
      default:
        for (size_t k = 0; k < run; ++k)
          if (!ReadChar(text, pos, c)) return std::nullopt;
        break;
    }
    i += run;
  }
  // Text left over after the pattern is refused, as are fields that form no real date.
  if (pos != text.size() || !ValidFields(y, mo, d, h, mi, s, 0)) return std::nullopt;
  return DateTime(TicksOf(y, mo, d, h, mi, s, 0) + fractionTicks, DateTimeKind::Unspecified);
}
