/*
 * Checks how the text of an HTTP Date header becomes a date on the device's own clock.
 * FormattingGMT parses the text and shifts it by the zone offset; game::NetworkDate gives that
 * date with the duration of the request added. FakeSystem supplies the offset, so results do not
 * depend on the machine's zone, and the fixture collects log lines because a refused text must be
 * reported as well as flagged. The last test takes the header from a real exchange with a local
 * server.
 */
#include "state/network_date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "platform/web_curl.h"
#include "support/date_time_print.h"
#include "support/https_test_server.h"

namespace game {
namespace {

using engine::DateTime;

/// A device whose zone is a fixed offset, optionally changing to another at a UTC instant.
class FakeSystem : public engine::SystemServices {
 public:
  // Both offsets start equal, so the zone is fixed until a test sets offset_after and change_at.
  explicit FakeSystem(int offset_minutes) : offset_before(offset_minutes), offset_after(offset_minutes) {}

  bool OpenLink(const std::string&) override { return false; }
  std::int64_t LocalMillis() override { return 0; }
  int LocalOffsetMinutes(std::int64_t utc_millis) override {
    // The instant of change itself already has the new offset.
    return utc_millis < change_at ? offset_before : offset_after;
  }

  int offset_before;
  int offset_after;
  std::int64_t change_at = std::numeric_limits<std::int64_t>::max();
};

/// Captures the log lines of a test.
class NetworkDate : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  void TearDown() override {
    // The sink from SetUp points at this fixture, so it is replaced before the fixture goes away.
    engine::Log::SetSink([](engine::LogLevel, std::string_view text) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
  }
  bool Logged(std::string_view text) const {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  std::vector<std::string> lines;
};

TEST_F(NetworkDate, ReadsHeaderTextsAsLocalTime) {
  struct Case {
    const char* text;
    std::optional<DateTime> local;  ///< Nothing when the text must be refused.
  };
  const DateTime eight_hours_on{1994, 11, 15, 16, 12, 31};
  // Worked examples: 17:42:31 +0930 is 08:12:31 UTC, and the device's eight hours make it
  // 16:12:31. Half past midnight on the first day of year 1 at +0100 would be 23:30 UTC the day
  // before, earlier than DateTime's minimum, so it is refused. A weekday that does not match the
  // date is refused too.
  const Case cases[] = {
      // The exact forms, with names in any case; the device is eight hours ahead of UTC.
      {"Tue, 15 Nov 1994 08:12:31 GMT", eight_hours_on},
      {"tue, 15 NOV 1994 08:12:31 GMT", eight_hours_on},
      {"Tue, 15 Nov 1994 08:12:31 +0000", eight_hours_on},
      {"Tue, 15 Nov 1994 08:12:31 GMT+0000", eight_hours_on},
      {"Tue, 15 Nov 1994 16:12:31 +08:00", eight_hours_on},
      {"Tue, 15 Nov 1994 17:42:31 +0930", eight_hours_on},
      {"Tue, 31 Dec 2024 23:59:59 GMT", DateTime{2025, 1, 1, 7, 59, 59}},
      // The exact forms refuse anything else.
      {"Tue, 15 Nov 1994 08:12:31 gmt", std::nullopt},
      {"Wed, 15 Nov 1994 08:12:31 GMT", std::nullopt},
      {"Tue, 15 Noe 1994 08:12:31 GMT", std::nullopt},
      {"Tuesday, 15 Nov 1994 08:12:31 GMT", std::nullopt},
      {"Tue, 15 Nov 1994 8:12:31 GMT", std::nullopt},
      {"Tue, 15 Nov 94 08:12:31 GMT", std::nullopt},
      {"Sun, 31 Nov 1994 08:12:31 GMT", std::nullopt},
      {"Tue, 15 Nov 1994 08:12:60 GMT", std::nullopt},
      {"Tue, 15 Nov 1994 08:12:31 +0060", std::nullopt},
      {"Mon, 01 Jan 0001 00:30:00 +0100", std::nullopt},
      {" Tue, 15 Nov 1994 08:12:31 GMT", std::nullopt},
      // Other shapes go to the general reader: a zone is honoured, a bare time is taken as it stands.
      {"Tue, 15 Nov 1994 03:12:31 -0500", eight_hours_on},
      {"Tuesday, 15-Nov-94 08:12:31 UTC", eight_hours_on},
      {"Tue Nov 15 08:12:31 1994", DateTime{1994, 11, 15, 8, 12, 31}},
      {"Sun Nov  6 08:49:37 1994", DateTime{1994, 11, 6, 8, 49, 37}},
      {"1994-11-15T08:12:31Z", eight_hours_on},
      {"1994-11-15T03:12:31.250-05:00", DateTime{1994, 11, 15, 16, 12, 31, 250}},
      {"1994-11-15 08:12:31", DateTime{1994, 11, 15, 8, 12, 31}},
      {"1994-11-15", DateTime{1994, 11, 15}},
      {"Wed Nov 15 08:12:31 1994", std::nullopt},
      {"1994-02-30", std::nullopt},
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"Garbled, 99 Foo 20x4 ::", std::nullopt},
  };
  FakeSystem device(8 * 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The sink gathers lines across cases, so earlier ones would spoil the count of two below.
    lines.clear();
    const ParsedDate date = FormattingGMT(c.text, device);
    EXPECT_EQ(date.parsed, c.local.has_value());
    EXPECT_EQ(date.time, c.local.value_or(DateTime::Minimum()));
    EXPECT_EQ(Logged("时间转换错误..."), !c.local.has_value());
    if (!c.local) {
      EXPECT_EQ(lines.size(), 2u) << "the error and the line that tells of it";
    }
  }
}

TEST_F(NetworkDate, LocalOffsetIsTakenAtTheUniversalInstant) {
  // The device moves from one hour ahead to two at 01:00 UTC, as central Europe does in spring.
  FakeSystem device(60);
  device.offset_after = 120;
  device.change_at = DateTime{2024, 3, 31, 1, 0, 0}.ToMillis();
  EXPECT_EQ(FormattingGMT("Sun, 31 Mar 2024 00:59:59 GMT", device).time, (DateTime{2024, 3, 31, 1, 59, 59}));
  EXPECT_EQ(FormattingGMT("Sun, 31 Mar 2024 01:00:00 GMT", device).time, (DateTime{2024, 3, 31, 3, 0, 0}));
  // 02:29:59 at +0130 is 00:59:59 UTC, still before the change. Comparing the header's own clock
  // time with the change would add two hours instead of one.
  EXPECT_EQ(FormattingGMT("Sun, 31 Mar 2024 02:29:59 +0130", device).time,
            (DateTime{2024, 3, 31, 1, 59, 59}));
}

TEST_F(NetworkDate, AddsTheRequestTimeAndThenItsMillisecondsOnceMore) {
  struct Case {
    const char* header;
    std::int64_t elapsed_ms;
    DateTime expected;
    int weekday;
  };
  // For 1234 ms the clock goes from 31 s to 32.234 s, and the 234 ms are then added again: 32.468
  // s. Whole seconds are added once. In the weekday column 2 is Tuesday and 3 is Wednesday.
  const Case cases[] = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", 0, {1994, 11, 15, 8, 12, 31, 0}, 2},
      {"Tue, 15 Nov 1994 08:12:31 GMT", 1234, {1994, 11, 15, 8, 12, 32, 468}, 2},
      {"Tue, 15 Nov 1994 08:12:31 GMT", 1750, {1994, 11, 15, 8, 12, 33, 500}, 2},
      // The second helping of milliseconds can turn the day, and with it the weekday.
      {"Tue, 15 Nov 1994 23:59:59 GMT", 900, {1994, 11, 16, 0, 0, 0, 800}, 3},
  };
  FakeSystem device(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed_ms);
    // A start other than zero shows that the difference counts, not the end time.
    const std::int64_t start = 5'000'000;
    // The qualifier is needed: inside a test the plain name means the fixture class, not the
    // function.
    const ParsedDate date = game::NetworkDate(c.header, start, start + c.elapsed_ms, device);
    EXPECT_TRUE(date.parsed);
    EXPECT_EQ(date.time, c.expected);
    EXPECT_EQ(date.time.Weekday(), c.weekday);
  }
}

TEST_F(NetworkDate, AnUnreadableHeaderIsFlaggedAndCountsFromTheMinimumDate) {
  FakeSystem device(8 * 60);
  const ParsedDate date = game::NetworkDate("Tue, 15 Nov 1994 08:12:31 gmt", 100, 1334, device);
  EXPECT_FALSE(date.parsed);
  // The minimum date is not shifted by the device's eight hours; the 1234 ms are added to it as
  // usual, which gives 1.468 s. Callers must therefore look at parsed, since time alone still
  // holds a value.
  EXPECT_EQ(date.time, (DateTime{1, 1, 1, 0, 0, 1, 468}));
  EXPECT_TRUE(Logged("时间转换错误..."));
}

TEST_F(NetworkDate, DateOfALoopbackServerThroughTheRealClient) {
  using namespace std::chrono_literals;
  struct Case {
    const char* header;
    bool parsed;
  };
  for (const Case& c :
       {Case{"Tue, 15 Nov 1994 08:12:31 GMT", true}, Case{"Tue, 15 Nov 1994 08:12:31 gmt", false}}) {
    SCOPED_TRACE(c.header);
    test_support::HttpsTestServer server({.date = c.header});
    platform::CurlWebClient client(server.CaFile());
    const auto request = client.Get(server.Url());
    for (int i = 0; i < 5000 && !request->Done(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request->Done());
    const auto value = request->Response().Header("DATE");
    // Fatal, because the value is dereferenced below.
    ASSERT_TRUE(value);
    FakeSystem device(8 * 60);
    const ParsedDate date = game::NetworkDate(*value, 0, 250, device);
    EXPECT_EQ(date.parsed, c.parsed);
    if (c.parsed) {
      // 08:12:31 plus eight hours, then 250 ms added twice.
      EXPECT_EQ(date.time, (DateTime{1994, 11, 15, 16, 12, 31, 500}));
    }
  }
}

}  // namespace
}  // namespace game
