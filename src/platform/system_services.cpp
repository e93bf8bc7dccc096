#include "platform/system_services.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

namespace platform {

bool DesktopSystemServices::OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::int64_t DesktopSystemServices::LocalMillis() {
  const std::int64_t utc = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  return utc + LocalOffsetMinutes(utc) * std::int64_t{60'000};
}

int DesktopSystemServices::LocalOffsetMinutes(std::int64_t utc_millis) {
  // Whole seconds, rounded down, so that instants before 1970 fall in the right second.
  std::int64_t seconds = utc_millis / 1000;
  if (utc_millis % 1000 < 0) --seconds;
  const std::time_t instant = static_cast<std::time_t>(seconds);
  tzset();  // localtime_r need not notice a changed TZ by itself
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  // The local fields read back as if they were UTC differ from the instant by the offset.
  return static_cast<int>((timegm(&local) - instant) / 60);
}

}  // namespace platform
