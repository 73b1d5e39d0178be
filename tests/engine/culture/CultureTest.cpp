/*
 * Checks how Culture turns numbers and dates into text and back, comparing results with literal
 * expected values, in tables where many inputs share one rule. The parsers return an optional, so
 * a refused text equals std::nullopt and good and bad inputs sit side by side. Parsed reals are
 * compared for equality, not within a tolerance, so an error in the last bit fails. The last test
 * swaps the process-wide C++ locale and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <sstream>

#include "engine/culture/Culture.h"

using engine::Culture;

namespace {

struct IntCase {
  const char* text;
  std::optional<int32_t> expected;
};

TEST(Culture, WholeNumbersAcceptBlanksAndOneSignOnly) {
  // "007" gives 7, so a leading zero does not mean octal, and "1,000" is refused here although
  // ParseDouble skips group commas. 2147483648 is one past the top of the range and must be
  // refused, not wrapped to a negative.
  const IntCase cases[] = {
      {"12", 12},         {" 12 ", 12},        {"+7", 7},      {"-0", 0},          {"\t-42\r", -42},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
      {"5.0", std::nullopt}, {"word", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
      {"+", std::nullopt},  {"1 2", std::nullopt}, {"--1", std::nullopt}, {"1,000", std::nullopt},
      {"007", 7},
  };
  for (const IntCase& c : cases) {
    // The quotes in the message tell an empty text from one made of blanks.
    EXPECT_EQ(Culture::ParseInt32(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(Culture, WholeNumberWidthsHaveTheirOwnRange) {
  EXPECT_EQ(Culture::ParseInt16("32767"), int16_t{32767});
  EXPECT_EQ(Culture::ParseInt16("32768"), std::nullopt);
  EXPECT_EQ(Culture::ParseInt16("-32768"), int16_t{-32768});
  EXPECT_EQ(Culture::ParseInt64("9223372036854775807"), INT64_MAX);
  // The digits alone are one more than INT64_MAX, so reading them as a positive int64_t and then
  // negating would lose this valid value.
  EXPECT_EQ(Culture::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Culture::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(Culture::ParseInt64("-9223372036854775809"), std::nullopt);
}

struct RealCase {
  const char* text;
  std::optional<double> expected;
};

TEST(Culture, RealNumbersUseDotAndSkipGroupCommas) {
  // A comma is skipped once a digit has come and before the dot: "1,5" is 15 and "1," is 1, while
  // ",5" and "1.5,0" are refused. Too small a number becomes 0, but too large a one is refused.
  const RealCase cases[] = {
      {"0.5", 0.5},     {"1e3", 1000},   {"1,5", 15},     {"1,000.25", 1000.25}, {" -2.5 ", -2.5},
      {".5", 0.5},      {"5.", 5},       {"+3E-2", 0.03}, {"1,,5", 15},          {"1,", 1},
      {",5", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"1e-400", 0.0}, {"1e400", std::nullopt},
      {"1.5,0", std::nullopt},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(Culture::ParseDouble(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(Culture::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(Culture::ParseFloat("1e39"), std::nullopt);  // beyond float, though a double holds it
  EXPECT_EQ(Culture::ParseFloat("3.4e38"), 3.4e38f);
}

struct FloatText {
  float value;
  const char* text;
};

TEST(Culture, FloatsPrintWithSevenSignificantDigits) {
  // Plain notation holds up to seven whole digits: 9999999 stays as it is, 1e7 becomes "1E+07". On
  // the small side 0.0001 is plain and 0.00001 is not. The product 2.1f * 100 falls just short of
  // 210 as a float, and rounding to seven digits hides that. Negative zero loses its sign.
  const FloatText cases[] = {
      {0.5f, "0.5"},           {10.0f, "10"},           {-25.0f, "-25"},     {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"}, {2.1f * 100, "210"},     {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},         {0.0001f, "0.0001"},     {0.00001f, "1E-05"}, {0.0f, "0"},
      {-0.0f, "0"},            {1.5e-10f, "1.5E-10"},   {9999999.0f, "9999999"}, {123.456f, "123.456"},
  };
  for (const FloatText& c : cases) EXPECT_EQ(Culture::ToString(c.value), c.text) << c.text;
  EXPECT_EQ(Culture::ToString(std::nanf("")), "NaN");
  EXPECT_EQ(Culture::ToString(-INFINITY), "-Infinity");
}

TEST(Culture, DoublesPrintWithFifteenSignificantDigits) {
  // The sum is really 0.30000000000000004; the error lies beyond the fifteenth digit and is
  // rounded off.
  EXPECT_EQ(Culture::ToString(0.1 + 0.2), "0.3");
  EXPECT_EQ(Culture::ToString(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(Culture::ToString(1e15), "1E+15");
  EXPECT_EQ(Culture::ToString(123456789012345.0), "123456789012345");
  // The cast picks the double overload, which shows digits the float overload would round to
  // "0.1".
  EXPECT_EQ(Culture::ToString(static_cast<double>(0.1f)), "0.100000001490116");
}

TEST(Culture, PaddedDecimalHexAndFixed) {
  EXPECT_EQ(Culture::ToDecimal(5, 2), "05");
  // The width counts digits, not the sign, and is a minimum: 123 at width 2 is not cut.
  EXPECT_EQ(Culture::ToDecimal(-5, 2), "-05");
  EXPECT_EQ(Culture::ToDecimal(123, 2), "123");
  EXPECT_EQ(Culture::ToDecimal(INT64_MIN, 1), "-9223372036854775808");
  EXPECT_EQ(Culture::ToDecimal(42, 5), "00042");
  EXPECT_EQ(Culture::ToHex(0xAB, 2), "AB");
  EXPECT_EQ(Culture::ToHex(0x0C, 2), "0C");
  EXPECT_EQ(Culture::ToHex(255, 1, false), "ff");
  EXPECT_EQ(Culture::ToFixed(1.5, 2), "1.50");
  // Ties go away from zero. 2.5 and -0.125 are exact in binary, so rounding to even would give "2"
  // and "-0.12" instead.
  EXPECT_EQ(Culture::ToFixed(2.5, 0), "3");
  EXPECT_EQ(Culture::ToFixed(-0.125, 2), "-0.13");
  // A value that rounds to zero drops its minus sign.
  EXPECT_EQ(Culture::ToFixed(-0.001, 2), "0.00");
  EXPECT_EQ(Culture::ToFixed(9.996, 2), "10.00");
  EXPECT_EQ(Culture::ToString(-12), "-12");
  EXPECT_EQ(Culture::ToString(uint64_t{18446744073709551615ull}), "18446744073709551615");
}

TEST(Culture, DatesReadAndWriteMonthFirst) {
  const int64_t julyFirst = 1719792000;  // 2024-07-01 00:00:00 UTC
  EXPECT_EQ(Culture::ToLongDate(julyFirst + 13 * 3600 + 5 * 60 + 9), "07/01/2024 13:05:09");
  EXPECT_EQ(Culture::ToShortDate(julyFirst), "07/01/2024");
  // A time before 1970 must round down to the previous day; plain integer division of -1 by 86400
  // gives day 0 with a negative remainder.
  EXPECT_EQ(Culture::ToLongDate(-1), "12/31/1969 23:59:59");
  EXPECT_EQ(Culture::ParseDate("7/1/2024"), julyFirst);
  EXPECT_EQ(Culture::ParseDate("07/01/2024 13:05:09"), julyFirst + 13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(Culture::ParseDate("7/1/2024 1:05 PM"), julyFirst + 13 * 3600 + 5 * 60);
  EXPECT_EQ(Culture::ParseDate("7/1/2024 12:00:00 AM"), julyFirst);
  EXPECT_EQ(Culture::ParseDate("2024-07-01T13:05:09"), julyFirst + 13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(Culture::ParseDate("2/29/2023"), std::nullopt);
  EXPECT_EQ(Culture::ParseDate("13/1/2024"), std::nullopt);
  // The date part is valid as January 7, so the hour 25 is what gets this refused.
  EXPECT_EQ(Culture::ParseDate("1/7/2024 25:00"), std::nullopt);
  EXPECT_EQ(Culture::ParseDate("01.07.2024"), std::nullopt);
  EXPECT_EQ(Culture::ParseDate(""), std::nullopt);
}

// A C++ global locale with a decimal comma (what a machine set to German would have) changes nothing.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds sizes as char values, so this is a group of three, not the character
  // '3'.
  std::string do_grouping() const override { return "\3"; }
};

TEST(Culture, MachineLocaleDoesNotMatter) {
  // The new locale owns the facet and deletes it, so there is no delete here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // A stream takes the global locale when it is built, so the probe must come after the switch.
  std::ostringstream probe;
  probe << 0.5;
  EXPECT_EQ(probe.str(), "0,5");  // the locale is really in force
  EXPECT_EQ(Culture::ParseFloat("0.5"), 0.5f);
  EXPECT_EQ(Culture::ToString(0.5f), "0.5");
  EXPECT_EQ(Culture::ToFixed(1234.5, 1), "1234.5");
  // The checks above are EXPECT, which carry on after a failure, so the old locale still comes
  // back for later tests.
  std::locale::global(previous);
}

}  // namespace
