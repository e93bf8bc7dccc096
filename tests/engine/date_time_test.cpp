/*
 * Checks the conversion between milliseconds since 1970 and calendar fields in both directions,
 * along with weekdays, added time, validity and formatting. Fixed instants cover the edges, and a
 * walk over every day of years 1 to 9999 covers the rest.
 */
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include "support/date_time_print.h"

namespace engine {
namespace {

struct Instant {
  std::int64_t millis;
  DateTime time;
};

TEST(DateTime, MillisecondsRoundTripAtKnownInstants) {
  // The instant -1 must round down to the last millisecond of 1969, not toward zero. 29 February
  // 2000 exists because 2000 divides by 400.
  const Instant cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59, 999}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0}},
      {784887151000, {1994, 11, 15, 8, 12, 31, 0}},
      {-14182940000, {1969, 7, 20, 20, 17, 40, 0}},
      {-62135596800000, DateTime::Minimum()},
      {253402300799999, {9999, 12, 31, 23, 59, 59, 999}},
  };
  for (const Instant& c : cases) {
    SCOPED_TRACE(c.millis);
    EXPECT_EQ(DateTime::FromMillis(c.millis), c.time);
    EXPECT_EQ(c.time.ToMillis(), c.millis);
  }
}

TEST(DateTime, EveryDayFromYearOneFollowsTheCalendar) {
  // Walks day by day through the whole range, checking the arithmetic against a plain calendar count.
  DateTime expected = DateTime::Minimum();
  // A time of day other than midnight shows whether the remainder stays right before 1970, where
  // the count is negative.
  expected.hour = 13;
  expected.millisecond = 7;
  int weekday = 1;  // 1 January of year 1 was a Monday
  const std::int64_t first = expected.ToMillis();
  for (std::int64_t day = 0; expected.year < 10000; ++day) {
    const DateTime got = DateTime::FromMillis(first + day * 86'400'000);
    // ASSERT ends the walk at the first wrong day, where EXPECT could report millions.
    ASSERT_EQ(got, expected) << "day " << day;
    ASSERT_EQ(got.Weekday(), weekday) << got.Format();
    ASSERT_TRUE(got.Valid());
    // Runs 1 to 7 and wraps: 7 % 7 + 1 is 1.
    weekday = weekday % 7 + 1;
    if (++expected.day > DaysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
}

TEST(DateTime, WeekdaysRunMondayOneToSundaySeven) {
  EXPECT_EQ((DateTime{2024, 5, 6}).Weekday(), 1);
  EXPECT_EQ((DateTime{2024, 5, 4}).Weekday(), 6);
  EXPECT_EQ((DateTime{2024, 5, 5}).Weekday(), 7);
  EXPECT_EQ((DateTime{1970, 1, 1}).Weekday(), 4);
  EXPECT_EQ((DateTime{1969, 12, 28}).Weekday(), 7);
}

TEST(DateTime, AddingMillisecondsCarriesIntoEveryField) {
  // 59.5 seconds plus 0.6 is 60.1, which carries through minute, hour, day and month into the
  // year.
  EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 59, 500}).AddMillis(600), (DateTime{2024, 1, 1, 0, 0, 0, 100}));
  EXPECT_EQ((DateTime{2024, 2, 28, 23}).AddMillis(3'600'000), (DateTime{2024, 2, 29, 0}));
  EXPECT_EQ((DateTime{2023, 2, 28, 12}).AddMillis(86'400'000), (DateTime{2023, 3, 1, 12}));
  EXPECT_EQ((DateTime{2024, 3, 1}).AddMillis(-1), (DateTime{2024, 2, 29, 23, 59, 59, 999}));
}

TEST(DateTime, ValidRejectsDaysAndTimesThatDoNotExist) {
  EXPECT_TRUE((DateTime{2000, 2, 29}).Valid());
  EXPECT_FALSE((DateTime{1900, 2, 29}).Valid());
  EXPECT_FALSE((DateTime{2023, 4, 31}).Valid());
  EXPECT_FALSE((DateTime{2023, 13, 1}).Valid());
  EXPECT_FALSE((DateTime{2023, 1, 1, 24}).Valid());
  EXPECT_FALSE((DateTime{2023, 1, 1, 0, 0, 60}).Valid());
}

TEST(DateTime, FormatsForTheClock) {
  // Minutes and seconds take two digits; month, day and hour are not padded. The 999 milliseconds
  // are dropped, not rounded up.
  EXPECT_EQ((DateTime{2024, 5, 4, 9, 5, 7, 999}).Format(), "2024/5/4 9:05:07");
  EXPECT_EQ((DateTime{1994, 11, 15, 23, 59, 0}).Format(), "1994/11/15 23:59:00");
}

}  // namespace
}  // namespace engine
