/*
 * Converts between milliseconds since 1970 and calendar fields with integer arithmetic alone.
 * FromMillis undoes what DaysFromCivil and ToMillis do, so both directions must keep the same
 * constants and March-based months. Only Valid and DaysInMonth check ranges; the other functions
 * compute with the fields as they are.
 */
#include "engine/date_time.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::int64_t kMillisPerDay = 86'400'000;

/// Floor division, so that instants before 1970 land on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Plain division rounds toward zero, so one is taken off when a remainder is left and the signs
  // differ: -1 / 86'400'000 gives 0, corrected to -1.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// Civil-from-days and days-from-civil count in 400-year eras that start on 1 March, so that the leap
// day falls at the end of each year of the era.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February belong to the year that began the March before: 2024-02-29 has y = 2023.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t year_of_era = y - era * 400;                                             // [0, 399]
  // With March as 0, (153 * m + 2) / 5 is the number of days before the month: 0, 31, 61 and so
  // on.
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era has 146097 days. 1970-01-01 gives era 4 and day 135080, together 719468, so the result
  // is 0.
  return era * 146097 + day_of_era - 719468;
}

int DaysInMonth(int year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

DateTime DateTime::FromMillis(std::int64_t millis) {
  // Flooring keeps the rest non-negative: -1 becomes day -1 with 86'399'999 ms left, which is
  // 1969-12-31 23:59:59.999.
  const std::int64_t days = FloorDiv(millis, kMillisPerDay);
  std::int64_t rest = millis - days * kMillisPerDay;  // [0, kMillisPerDay)

  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t day_of_era = z - era * 146097;  // [0, 146096]
  // Leap days are taken out before dividing by 365. On the era's last day, 146096, the final term
  // turns 146000 into 145999, giving year 399 and not 400.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;  // [0, 399]
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;  // [0, 11], March first

  DateTime result;
  result.day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  result.month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  result.year = static_cast<int>(year_of_era + era * 400 + (result.month <= 2));
  result.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  result.minute = static_cast<int>(rest / 60'000);
  rest %= 60'000;
  result.second = static_cast<int>(rest / 1000);
  result.millisecond = static_cast<int>(rest % 1000);
  return result;
}

std::int64_t DateTime::ToMillis() const {
  return DaysFromCivil(year, month, day) * kMillisPerDay + hour * 3'600'000LL + minute * 60'000LL +
         second * 1000LL + millisecond;
}

bool DateTime::Valid() const {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 &&
         minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int DateTime::Weekday() const {
  // 1970-01-01 was a Thursday (4).
  const std::int64_t from_monday = DaysFromCivil(year, month, day) + 3;
  // Day 0 gives 3, hence 4 for Thursday; flooring keeps earlier days in range, so day -4 gives 7,
  // a Sunday.
  return static_cast<int>(from_monday - FloorDiv(from_monday, 7) * 7) + 1;
}

std::string DateTime::Format() const {
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace engine
