/*
 * Turns text into numbers and dates and back by hand-written scanning plus std::from_chars and
 * std::to_chars, so no locale is consulted. The parsers trim blanks, demand that the whole text is
 * used up, and report failure as nullopt. The three integer widths share one template, and float
 * and double share one reader and one formatter that differ only in narrowing and precision. Dates
 * pass through a day count: DaysFromCivil and CivilFromDays are inverses, and the date functions
 * add or split off the seconds of the day.
 */
#include "engine/culture/Culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// The blanks the runtime skips around a number.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// T sets only the limits; the sum itself is held in 64 bits for each width. A lone sign or blank
// text leaves nothing after the sign and gives nullopt, as does a blank between sign and digits.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulate as a negative number so that the type's minimum fits.
  int64_t value = 0;
  const int64_t lowest = std::numeric_limits<T>::min();
  const int64_t highest = std::numeric_limits<T>::max();
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    const int digit = c - '0';
    // Tests before multiplying, so the 64-bit sum cannot overflow. For int16_t and digit 8 the
    // bound is (-32768 + 8) / 10 = -3276, so -3276 may still become -32768; with digit 9 it is
    // -3275 and the same value is refused.
    if (value < (lowest + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    // The minimum has no positive counterpart: "32768" reaches -32768 in the loop and is refused
    // here for int16_t, while "-32768" is kept.
    if (value < -highest) return std::nullopt;
    value = -value;
  }
  return static_cast<T>(value);
}

// Checks the grammar itself and copies only accepted characters, so from_chars never meets a
// leading "+", which it would refuse, or words such as "inf", which it would accept.
std::optional<double> ParseReal(std::string_view text) {
  text = Trim(text);
  // Rebuild the number without group separators for from_chars, which never looks at a locale.
  std::string clean;
  clean.reserve(text.size());
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean.push_back('-');
    ++i;
  }
  int digits = 0;
  int integerDigits = 0;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      clean.push_back(text[i]);
      ++digits;
      ++integerDigits;
    } else if (text[i] == ',' && integerDigits > 0) {
      // a group separator counts only after the first digit
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    clean.push_back('.');
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      clean.push_back(text[i]);
      ++digits;
    }
  }
  // Counts digits on both sides of the point, so "5." and ".5" read but "." and "-" do not.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    const size_t firstDigit = j;
    while (j < text.size() && IsDigit(text[j])) exponent.push_back(text[j++]);
    if (j == firstDigit) return std::nullopt;
    clean += exponent;
    i = j;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to hold reads 0, too large does not read.
    const size_t e = clean.find('e');
    const bool tiny = e != std::string::npos && clean.compare(e, 2, "e-") == 0;
    if (!tiny) return std::nullopt;
    // The sign survives underflow: "-1e-400" gives negative zero.
    return clean.front() == '-' ? -0.0 : 0.0;
  }
  if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return std::nullopt;
  return value;
}

// General format with the given number of significant digits.
std::string General(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  char buffer[64];
  // One digit stands before the point, so precision - 1 decimals give precision significant
  // digits. The exponent is taken after this rounding: at 15 digits 999999999999999.9 becomes
  // 1.00000000000000e+15 and so prints as "1E+15".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  // text is "[-]d.ddddde[+-]xx"
  const bool negative = text.front() == '-';
  const size_t ePos = text.find('e');
  std::string digits;
  for (char c : text.substr(0, ePos)) {
    if (IsDigit(c)) digits.push_back(c);
  }
  int exponent = 0;
  // from_chars takes a "-" but no "+", so a plus sign is stepped over.
  std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // digits holds the significant digits without a point, and exponent places it. 0.00012 has
  // digits "12" and exponent -4, giving "0." plus three zeros plus "12"; 1234.5 has "12345" and
  // exponent 3, giving four digits before the point.
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      const size_t integerDigits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, integerDigits);
        out += '.';
        out += digits.substr(integerDigits);
      }
    }
    return out;
  }
  out += digits.front();
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// month must be 1 to 12, since it indexes the table unchecked; ParseDate tests it first.
int DaysInMonth(int64_t year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// Reads up to maxDigits digits at text[pos]; false when there is none.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int& out) {
  // Stopping at maxDigits is not a failure: further digits stay at pos, where the caller's next
  // separator check rejects them.
  const size_t start = pos;
  out = 0;
  while (pos < text.size() && IsDigit(text[pos]) && static_cast<int>(pos - start) < maxDigits) {
    out = out * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

bool ReadChar(std::string_view text, size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::optional<int16_t> Culture::ParseInt16(std::string_view text) { return ParseWhole<int16_t>(text); }
std::optional<int32_t> Culture::ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> Culture::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> Culture::ParseFloat(std::string_view text) {
  // Read as a double and narrowed, as the runtime does; a finite double beyond the float range does not read.
  const std::optional<double> value = ParseReal(text);
  if (!value) return std::nullopt;
  const float narrow = static_cast<float>(*value);
  // ParseReal yields finite values only, so an infinity here comes from narrowing: "1e39" reads as
  // a double but not as a float.
  if (std::isinf(narrow)) return std::nullopt;
  return narrow;
}

std::optional<double> Culture::ParseDouble(std::string_view text) { return ParseReal(text); }

std::string Culture::ToString(int32_t value) { return std::to_string(value); }
std::string Culture::ToString(int64_t value) { return std::to_string(value); }
std::string Culture::ToString(uint32_t value) { return std::to_string(value); }
std::string Culture::ToString(uint64_t value) { return std::to_string(value); }
std::string Culture::ToString(float value) { return General(static_cast<double>(value), 7); }
std::string Culture::ToString(double value) { return General(value, 15); }

std::string Culture::ToDecimal(int64_t value, int minDigits) {
  const bool negative = value < 0;
  // Written from the unsigned magnitude so that the lowest value has a magnitude too.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

// A negative signed argument is widened to 64 bits before it arrives, so -1 prints sixteen F
// digits whatever its own width. The loop runs at least once, so that 0 gives "0".
std::string Culture::ToHex(uint64_t value, int minDigits, bool upperCase) {
  const char* alphabet = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), alphabet[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return digits;
}

std::string Culture::ToFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (decimals < 0) decimals = 0;
  if (decimals > 99) decimals = 99;
  // Round half away from zero on the decimal digits (to_chars alone would round half to even).
  char buffer[512];
  // Three spare decimals let the next digit decide the rounding. 1.005 is stored slightly below
  // its written value, but prints as 1.00500 here and so becomes "1.01" at two decimals. The
  // buffer holds the longest case: 309 integer digits, the point and 102 decimals.
  const auto wide = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals + 3);
  std::string text(buffer, wide.ptr);
  const size_t point = text.find('.');
  std::string kept = text.substr(0, point + 1 + static_cast<size_t>(decimals));
  const bool roundUp = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (decimals == 0) kept.pop_back();  // the "."
  if (roundUp) {
    // Carries leftwards through nines, stepping over the point: 9.996 to two decimals keeps
    // "9.99", turns it into "0.00" and gains a leading 1, giving "10.00".
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '.') continue;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  // A value that rounds to nothing loses its sign: -0.004 to two decimals gives "0.00".
  bool allZero = true;
  for (char c : kept) allZero = allZero && (c == '0' || c == '.');
  return value < 0 && !allZero ? "-" + kept : kept;
}

std::string Culture::ToLongDate(int64_t unixSeconds) {
  // Rounds down, where plain division would round towards zero, so that secondOfDay stays within 0
  // to 86399. For -1 this gives day -1 and second 86399, printed as 12/31/1969 23:59:59.
  const int64_t days = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400;
  const int64_t secondOfDay = unixSeconds - days * 86400;
  const Culture::CivilDate date = Culture::CivilFromDays(days);
  return ToDecimal(date.month, 2) + "/" + ToDecimal(date.day, 2) + "/" + ToDecimal(date.year, 4) + " " +
         ToDecimal(secondOfDay / 3600, 2) + ":" + ToDecimal(secondOfDay % 3600 / 60, 2) + ":" +
         ToDecimal(secondOfDay % 60, 2);
}

// Ten characters are the whole date as long as the year takes four.
std::string Culture::ToShortDate(int64_t unixSeconds) { return ToLongDate(unixSeconds).substr(0, 10); }

std::optional<int64_t> Culture::ParseDate(std::string_view text) {
  text = Trim(text);
  size_t pos = 0;
  int year = 0, month = 0, day = 0;
  int a = 0;
  // The first separator tells what this number was: a year before "-", a month otherwise, which is
  // why up to four digits are read. The year is taken as written, so "7/1/24" means the year 24.
  if (!ReadNumber(text, pos, 4, a)) return std::nullopt;
  if (ReadChar(text, pos, '-')) {
    year = a;
    if (!ReadNumber(text, pos, 2, month) || !ReadChar(text, pos, '-') || !ReadNumber(text, pos, 2, day)) return std::nullopt;
  } else {
    month = a;
    if (!ReadChar(text, pos, '/') || !ReadNumber(text, pos, 2, day) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 4, year)) {
      return std::nullopt;
    }
  }
  // The month test must come before DaysInMonth, which relies on it.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;

  int hour = 0, minute = 0, second = 0;
  if (pos < text.size()) {
    if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) ++pos;
    if (!ReadNumber(text, pos, 2, hour) || !ReadChar(text, pos, ':') || !ReadNumber(text, pos, 2, minute)) {
      return std::nullopt;
    }
    // Seconds may be left out, but a second colon must be followed by a digit.
    if (ReadChar(text, pos, ':') && !ReadNumber(text, pos, 2, second)) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const std::string_view marker = text.substr(pos);
    if (marker == "AM" || marker == "am" || marker == "PM" || marker == "pm") {
      if (hour < 1 || hour > 12) return std::nullopt;
      const bool pm = marker[0] == 'P' || marker[0] == 'p';
      // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
      hour = hour % 12 + (pm ? 12 : 0);
    } else if (!marker.empty()) {
      return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  return Culture::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// Counts years from March, so that a leap day falls at the end of its year and shifts no later
// month. Month and day are not checked. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy
// 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
int64_t Culture::DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days before the month, counted from 1 March: 0 for March, 31 for April, 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil step by step; day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10,
// hence 1 January, and the year moves on by one to 1970.
Culture::CivilDate Culture::CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters only on the final day of
  // an era, doe 146096, which would otherwise fall in year 400 instead of 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

}  // namespace engine
