#pragma once
// A calendar date and time of day without a time zone, on the proleptic Gregorian calendar.
#include <cstdint>
#include <string>

namespace engine {

/// A civil date and time. Which zone it is in is up to whoever holds it.
struct DateTime {
  int year = 1;         ///< Full year, e.g. 2024.
  int month = 1;        ///< 1 to 12.
  int day = 1;          ///< 1 to the month's length.
  int hour = 0;         ///< 0 to 23.
  int minute = 0;       ///< 0 to 59.
  int second = 0;       ///< 0 to 59.
  int millisecond = 0;  ///< 0 to 999.

  /// The earliest date the game knows: 1 January of year 1, 00:00:00.000.
  static DateTime Minimum() { return {}; }
  /// The date and time that lies this many milliseconds after 1970-01-01 00:00:00.000.
  static DateTime FromMillis(std::int64_t millis);
  /// Milliseconds since 1970-01-01 00:00:00.000 (negative before it).
  std::int64_t ToMillis() const;
  /// True when every field is in its range and the day exists in its month.
  bool Valid() const;

  /// This moment moved by the given milliseconds (negative moves back).
  DateTime AddMillis(std::int64_t millis) const { return FromMillis(ToMillis() + millis); }
  /// Day of the week: 1 Monday to 7 Sunday.
  int Weekday() const;
  /// The clock display's text, "yyyy/M/d H:mm:ss", e.g. "2024/5/4 9:05:07".
  std::string Format() const;

  bool operator==(const DateTime&) const = default;
};

/// Days since 1970-01-01 of a civil date (negative before it).
std::int64_t DaysFromCivil(int year, int month, int day);
/// Number of days in a month of a year.
int DaysInMonth(int year, int month);

}  // namespace engine
