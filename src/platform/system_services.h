#pragma once
// The desktop's clock, time zone and browser.
#include "engine/platform_api.h"

namespace platform {

/// System services of a desktop: the C library's clock and time zone (TZ is honoured) and SDL's link opener.
class DesktopSystemServices : public engine::SystemServices {
 public:
  /// Opens the link with the desktop's handler; false when SDL reports a failure.
  bool OpenLink(const std::string& url) override;
  /// The local wall clock: UTC milliseconds since the epoch plus the local offset at that instant.
  std::int64_t LocalMillis() override;
  /// Local offset from UTC in minutes at a UTC instant, by the current time zone rules.
  int LocalOffsetMinutes(std::int64_t utc_millis) override;
};

}  // namespace platform
