#include "platform/system_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

/// Sets TZ for one test and puts the old value back afterwards.
class TimeZone : public ::testing::Test {
 protected:
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  void Use(const char* zone) { setenv("TZ", zone, 1); }

  DesktopSystemServices services;

 private:
  std::optional<std::string> saved_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(TimeZone, OffsetFollowsTheZoneRulesAtTheInstant) {
  struct Case {
    const char* zone;
    std::int64_t utc_millis;
    int offset_minutes;
  };
  const Case cases[] = {
      {"UTC0", 1705320000000, 0},                          // 2024-01-15 12:00 UTC
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1705320000000, 60},   // winter
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1721044800000, 120},  // 2024-07-15, summer
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1711846799000,
       60},  // 2024-03-31 00:59:59 UTC, a second before the change
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1711846800000, 120},  // 01:00:00 UTC, the change
      {"EST5EDT,M3.2.0,M11.1.0", 1705320000000, -300},
      {"<+0530>-5:30", -14182940000, 330},  // before 1970
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.utc_millis));
    Use(c.zone);
    EXPECT_EQ(services.LocalOffsetMinutes(c.utc_millis), c.offset_minutes);
  }
}

TEST_F(TimeZone, LocalClockIsUniversalTimePlusTheOffset) {
  Use("<+0530>-5:30");
  const auto utc = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const std::int64_t ahead = services.LocalMillis() - utc;
  // Five and a half hours ahead, give or take the moment between the two readings.
  EXPECT_NEAR(static_cast<double>(ahead), 330.0 * 60'000, 60'000);
}

}  // namespace
}  // namespace platform
