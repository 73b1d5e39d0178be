// How the game reads and writes numbers and dates: the en-US conventions ("." decimal point, "," digit
// groups, month/day/year dates) that the game's runtime uses on the main thread once the design tables
// have loaded, whatever the machine's locale. Nothing here reads or changes the C or C++ global locale.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Culture {
 public:
  // Whole numbers: optional blanks, an optional "+" or "-", one or more decimal digits, optional blanks.
  // nullopt for anything else, and for a number that does not fit the width.
  static std::optional<int16_t> ParseInt16(std::string_view text);
  static std::optional<int32_t> ParseInt32(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);

  // Real numbers: optional blanks and sign, digits with "," group separators in the integer part (skipped:
  // "1,5" reads 15), at most one ".", an optional exponent ("e" or "E", sign, digits), optional blanks.
  // nullopt for anything else and for a value beyond the type's range; a value too small to hold reads 0.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

  // General format: whole numbers in decimal; float with up to 7 significant digits and double with up
  // to 15, no trailing zeros, scientific from 1E+07 (1E+15) up and below 0.0001 ("1E-05").
  static std::string ToString(int32_t value);
  static std::string ToString(int64_t value);
  static std::string ToString(uint32_t value);
  static std::string ToString(uint64_t value);
  static std::string ToString(float value);
  static std::string ToString(double value);

  // "D<n>": at least minDigits digits, zero-padded after the sign ("05", "-05").
  static std::string ToDecimal(int64_t value, int minDigits);
  // "X<n>": hexadecimal, at least minDigits digits (upper-case unless asked otherwise).
  static std::string ToHex(uint64_t value, int minDigits, bool upperCase = true);
  // "F<n>": fixed number of decimals, rounded half away from zero ("1.50").
  static std::string ToFixed(double value, int decimals);

  // Calendar time as Unix seconds, the clock time counted as UTC.
  // Long pattern "MM/dd/yyyy HH:mm:ss" and short pattern "MM/dd/yyyy".
  static std::string ToLongDate(int64_t unixSeconds);
  static std::string ToShortDate(int64_t unixSeconds);
  // Month/day/year with an optional time of day ("7/1/2024", "07/01/2024 13:05", "7/1/2024 1:05:09 PM"),
  // or the sortable "yyyy-MM-dd" form with an optional "HH:mm:ss" after a blank or "T".
  static std::optional<int64_t> ParseDate(std::string_view text);

  // Proleptic Gregorian calendar arithmetic: days since 1970-01-01 of a date, and back.
  struct CivilDate {
    int64_t year;
    int month;  // 1 to 12
    int day;    // 1 to 31
  };
  static int64_t DaysFromCivil(int64_t year, int month, int day);
  static CivilDate CivilFromDays(int64_t days);
};

}  // namespace engine
