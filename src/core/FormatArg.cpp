/*
 * Turns one FormatArg into text, plain or under a format string, and appends it to the caller's
 * string. AppendFormatted first tries the format as a single letter with an optional precision,
 * and otherwise reads it as a custom digit pattern. Fixed-point output passes through DecimalText,
 * and "G" with a precision on a floating value through Scientific; both are rounded as digit
 * strings, not in floating arithmetic. A refused format returns false before anything is appended,
 * so the caller's string is then unchanged.
 */
#include "src/core/FormatArg.h"

#include "engine/culture/Culture.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A number as decimal digits: the integer part (no leading zeros, "0" for none) and the fraction part.
struct DecimalText {
  // Never set for a zero result: both builders clear it, so -0.001 at two decimals gives 0.00
  // without a sign.
  bool negative = false;
  std::string integer = "0";
  // Holds exactly the number of decimals asked for, until a custom pattern trims its optional
  // trailing zeros.
  std::string fraction;
};

// True for an empty string too, which FixedFromDouble relies on when no decimals are asked for.
bool AllZero(const std::string& s) {
  for (char c : s)
    if (c != '0') return false;
  return true;
}

// Adds one unit in the last place of a digit string; returns the carry out of the first digit.
bool IncrementDigits(std::string& digits) {
  // Runs from the last digit; a 9 turns to 0 and passes the unit on. "199" becomes "200", while
  // "99" becomes "00" and returns true, so the caller must put the leading 1 in front. An empty
  // string also returns true.
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      digits[i]++;
      return false;
    }
  }
  return true;
}

// |v| rounded to `decimals` fraction digits, halves away from zero, on the exact binary value (the
// printer is exact; 30 further digits decide the rounding).
DecimalText FixedFromDouble(double v, int decimals) {
  DecimalText out;
  out.negative = std::signbit(v);
  double a = std::fabs(v);
  // The largest double has 309 integer digits; with the point, the 30 extra digits and the
  // terminator it fits in the added 400.
  std::vector<char> buffer(static_cast<size_t>(decimals) + 400);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals + 30, a);
  std::string text(buffer.data());
  size_t dot = text.find('.');
  std::string integer = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  // The first dropped digit decides. 2.675 at two decimals is stored as 2.67499..., so that digit
  // is 4 and the result stays 2.67.
  bool up = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(decimals);
  if (up) {
    // With no decimals the fraction is empty and the carry goes straight to the integer: 2.5 gives
    // 3. For 9.996 at two decimals, "99" turns to "00", "9" to "0", and the inserted 1 makes
    // 10.00.
    bool carry = IncrementDigits(fraction);
    if (carry && IncrementDigits(integer)) integer.insert(integer.begin(), '1');
  }
  size_t firstNonZero = integer.find_first_not_of('0');
  out.integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
  out.fraction = fraction;
  if (out.integer == "0" && AllZero(out.fraction)) out.negative = false;
  return out;
}

// Integers need no rounding, so the fraction is only zeros; working on the 64-bit magnitude keeps
// digits that a double would lose.
DecimalText FixedFromUnsigned(uint64_t magnitude, bool negative, int decimals) {
  DecimalText out;
  out.negative = negative && magnitude != 0;
  out.integer = std::to_string(magnitude);
  out.fraction.assign(static_cast<size_t>(decimals), '0');
  return out;
}

void AppendGrouped(std::string& out, const std::string& integer) {
  size_t n = integer.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(integer[i]);
    // Digits still to come; a comma follows whenever they form whole groups of three. 1234567 gets
    // commas at 6 and 3 left: 1,234,567.
    size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out.push_back(',');
  }
}

// Scientific digits of a double: value = d.ddd x 10^exponent, `significant` digits rounded halves away
// from zero.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

// Reads printf's "%e" text: "1.250e+03" gives digits "125" and exponent 3. Trailing zeros go, but
// one digit stays, so zero is "0" with exponent 0.
Scientific ParseScientific(const char* text) {
  Scientific s;
  const char* p = text;
  if (*p == '-') ++p;
  for (; *p && *p != 'e' && *p != 'E'; ++p)
    if (*p >= '0' && *p <= '9') s.digits.push_back(*p);
  if (*p) s.exponent = std::atoi(p + 1);
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  return s;
}

Scientific SignificantDigits(double v, int significant) {
  std::vector<char> buffer(static_cast<size_t>(significant) + 100);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", significant - 1 + 30, std::fabs(v));
  Scientific all = ParseScientific(buffer.data());
  // ParseScientific has stripped trailing zeros, so 5 arrives as just "5"; padding makes the
  // rounding digit at index `significant` exist.
  all.digits.resize(static_cast<size_t>(significant) + 30, '0');
  bool up = all.digits[significant] >= '5';
  all.digits.resize(significant);
  // All nines overflowed: 9.96 at two digits goes from "99" to "00", then "100", cut back to "10"
  // with the exponent raised to 1, which prints as 10.
  if (up && IncrementDigits(all.digits)) {
    all.digits.insert(all.digits.begin(), '1');
    all.digits.pop_back();
    all.exponent++;
  }
  while (all.digits.size() > 1 && all.digits.back() == '0') all.digits.pop_back();
  return all;
}

// The general form of .NET-style "G": plain digits unless the exponent is at least `maxDigits` or below -4,
// then "d.dddE+XX".
void AppendGeneral(std::string& out, bool negative, const Scientific& s, int maxDigits, char expChar) {
  if (negative && !(s.digits == "0")) out.push_back('-');
  // Number of digits before the decimal point, zero or negative for values below 0.1. With two
  // digits, 1234 has digits "12" and digPos 4, above the limit, so it prints 1.2E+03.
  int digPos = s.exponent + 1;
  int limit = std::max<int>(maxDigits, static_cast<int>(s.digits.size()));
  if (digPos > limit || digPos < -3) {
    out.push_back(s.digits[0]);
    if (s.digits.size() > 1) {
      out.push_back('.');
      out.append(s.digits, 1, std::string::npos);
    }
    out.push_back(expChar);
    out.push_back(s.exponent < 0 ? '-' : '+');
    int e = std::abs(s.exponent);
    if (e < 10) out.push_back('0');
    out += std::to_string(e);
    return;
  }
  // 0.0001 has exponent -4 and digPos -3, so three zeros go between "0." and the digit; 0.00001
  // has already taken the exponent form.
  if (digPos <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-digPos), '0');
    out += s.digits;
    return;
  }
  if (static_cast<size_t>(digPos) >= s.digits.size()) {
    out += s.digits;
    out.append(static_cast<size_t>(digPos) - s.digits.size(), '0');
  } else {
    out.append(s.digits, 0, digPos);
    out.push_back('.');
    out.append(s.digits, digPos, std::string::npos);
  }
}

// Accepts one ASCII letter and at most two digits, so the precision is 0 to 99, or -1 when none is
// given. Whether the letter is supported is left to the caller.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || format.size() > 3) return false;
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      if (format[i] < '0' || format[i] > '9') return false;
      precision = precision * 10 + (format[i] - '0');
    }
  }
  letter = c;
  return true;
}

}  // namespace

void FormatArg::AppendTo(std::string& out) const {
  switch (kind_) {
    case Kind::Int32:
    case Kind::Int64:
      out += std::to_string(i_);
      return;
    case Kind::UInt32:
    case Kind::UInt64:
      out += std::to_string(u_);
      return;
    case Kind::Bool:
      out += i_ ? "True" : "False";
      return;
    case Kind::Char:
      out.push_back(static_cast<char>(i_));
      return;
    case Kind::Text:
      out.append(text_.data(), text_.size());
      return;
    case Kind::Float:
      // The value was widened to double when stored; casting back gives the same float and selects
      // the float text form, with its shorter digit limit.
      out += engine::Culture::ToString(static_cast<float>(d_));
      return;
    case Kind::Double:
      out += engine::Culture::ToString(d_);
      return;
  }
}

std::string FormatArg::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

bool FormatArg::AppendFormatted(std::string& out, std::string_view format) const {
  if (format.empty()) {
    AppendTo(out);
    return true;
  }
  if (kind_ == Kind::Text || kind_ == Kind::Char || kind_ == Kind::Bool) {
    // Texts, characters and flags ignore format strings.
    AppendTo(out);
    return true;
  }
  const bool integral = kind_ != Kind::Float && kind_ != Kind::Double;
  const bool isSigned = kind_ == Kind::Int32 || kind_ == Kind::Int64;
  const bool negative = integral ? (isSigned && i_ < 0) : std::signbit(d_);
  // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose positive
  // counterpart does not fit in int64_t.
  const uint64_t magnitude = !integral ? 0 : (isSigned ? (i_ < 0 ? 0 - static_cast<uint64_t>(i_) : i_) : u_);
  // NaN and the infinities have no digits to lay out, so they take the plain form before either
  // kind of format is tried.
  if (!integral && (std::isnan(d_) || std::isinf(d_))) {
    AppendTo(out);
    return true;
  }
  auto fixed = [&](int decimals) {
    return integral ? FixedFromUnsigned(magnitude, negative, decimals) : FixedFromDouble(d_, decimals);
  };

  char letter = 0;
  int precision = -1;
  if (ParseStandard(format, letter, precision)) {
    switch (letter) {
      case 'D':
      case 'd': {
        if (!integral) return false;
        std::string digits = std::to_string(magnitude);
        if (negative) out.push_back('-');
        if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
        out += digits;
        return true;
      }
      case 'X':
      case 'x': {
        if (!integral) return false;
        uint64_t bits = isSigned ? static_cast<uint64_t>(i_) : u_;
        // A negative Int32 is held sign-extended to 64 bits; without the mask -1 would print
        // sixteen F digits instead of eight.
        if (kind_ == Kind::Int32) bits &= 0xFFFFFFFFull;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
        std::string digits(buffer);
        if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
        out += digits;
        return true;
      }
      case 'F':
      case 'f':
      case 'N':
      case 'n': {
        DecimalText t = fixed(precision < 0 ? 2 : precision);
        if (t.negative) out.push_back('-');
        if (letter == 'N' || letter == 'n')
          AppendGrouped(out, t.integer);
        else
          out += t.integer;
        if (!t.fraction.empty()) {
          out.push_back('.');
          out += t.fraction;
        }
        return true;
      }
      case 'G':
      case 'g': {
        // Integers ignore the precision here, and floating values without a positive one keep
        // their plain form.
        if (integral || precision <= 0) {
          AppendTo(out);
          return true;
        }
        Scientific s = SignificantDigits(d_, precision);
        AppendGeneral(out, negative, s, precision, letter == 'G' ? 'E' : 'e');
        return true;
      }
      default:
        return false;
    }
  }

  // A custom pattern of '0' (a digit always shown), '#' (a digit when there is one), '.', ',' (digit
  // groups) and '%' (times 100); other characters before and after the digits are copied.
  std::string prefix, suffix;
  // The required integer digits, then the least and most decimals: "0.0##" gives 1, 1 and 3.
  int intZeros = 0, fracMin = 0, fracMax = 0;
  bool grouping = false, percent = false, seenDot = false, seenDigit = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '0' || c == '#') {
      seenDigit = true;
      if (!suffix.empty()) return false;  // digits after a literal tail: not a shape the game uses
      if (seenDot) {
        ++fracMax;
        // A '0' makes every decimal place up to its own required, including an earlier '#'.
        if (c == '0') fracMin = fracMax;
      } else if (c == '0') {
        ++intZeros;
      }
    } else if (c == '.' && !seenDot) {
      seenDot = true;
    } else if (c == ',' && !seenDot && seenDigit) {
      grouping = true;
    } else if (c == '%') {
      percent = true;
      (seenDigit ? suffix : prefix).push_back(c);
    } else if (c == '\\' && i + 1 < format.size()) {
      (seenDigit ? suffix : prefix).push_back(format[++i]);
    } else {
      (seenDigit ? suffix : prefix).push_back(c);
    }
  }
  if (!seenDigit) {
    out += format;  // a pattern without digits prints itself
    return true;
  }
  DecimalText t;
  if (percent) {
    // Scaling comes before rounding, so 0.125 under "0%" becomes 12.5 and prints 13%.
    double scaled = (integral ? (isSigned ? static_cast<double>(i_) : static_cast<double>(u_)) : d_) * 100.0;
    t = FixedFromDouble(scaled, fracMax);
  } else {
    t = fixed(fracMax);
  }
  while (static_cast<int>(t.fraction.size()) > fracMin && t.fraction.back() == '0') t.fraction.pop_back();
  // A zero integer part counts as no digits; only '0' places bring it back. 0.5 prints .5 under
  // "#.0" and 0.5 under "0.0".
  std::string integer = t.integer == "0" ? std::string() : t.integer;
  if (static_cast<int>(integer.size()) < intZeros) integer.insert(0, intZeros - integer.size(), '0');
  // The sign goes ahead of the literal prefix: -5 under "$0" prints -$5.
  if (t.negative && !(integer.empty() && AllZero(t.fraction))) out.push_back('-');
  out += prefix;
  if (grouping)
    AppendGrouped(out, integer);
  else
    out += integer;
  if (!t.fraction.empty()) {
    out.push_back('.');
    out += t.fraction;
  }
  out += suffix;
  return true;
}
