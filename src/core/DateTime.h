// A calendar date and time with 100 ns resolution and a kind (UTC, local or unspecified), as the game's
// daily and weekly rules, offers and seasons use it. Subtraction, addition and comparison ignore the kind;
// only the conversions to and from the device clock look at it. Texts follow the en-US conventions.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/core/TimeSpan.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  // Sunday 0 to Saturday 6.
  enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Out-of-range fields give 0001-01-01 with a report; the game only builds valid dates.
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t millisecond, DateTimeKind kind);

  // The device clock (engine::WallClock): UTC now, and local now with the device's zone offset.
  static DateTime UtcNow();
  static DateTime Now();
  static bool IsLeapYear(int32_t year);
  static int32_t DaysInMonth(int32_t year, int32_t month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const;
  int32_t Minute() const;
  int32_t Second() const;
  int32_t Millisecond() const;
  DayOfWeek GetDayOfWeek() const;
  int32_t DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  DateTime AddTicks(int64_t ticks) const;
  // Fractions are rounded to the nearest millisecond, as the platform's calendar does.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Keeps the day, clipped to the last day of the target month.
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const;
  // The same instant seen in the other zone (the device's offset); Unspecified counts as local for ToUniversalTime
  // and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // en-US general form "M/d/yyyy h:mm:ss tt".
  std::string ToString() const;
  // Custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, quoted or backslash literals, other
  // characters as they stand.
  std::string ToString(std::string_view pattern) const;

  // Reads a date as the en-US culture does: "M/d/yyyy" or "yyyy-M-d" (also with "/"), an optional time
  // "H:mm", "H:mm:ss" or "H:mm:ss.fff" with an optional AM/PM, separated by a blank or "T". A trailing "Z" or
  // "+hh:mm" zone converts the instant to the device's local time (kind Local); otherwise the kind is Unspecified.
  static std::optional<DateTime> Parse(std::string_view text);
  // Exactly the pattern (the same letters as ToString); kind Unspecified.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
