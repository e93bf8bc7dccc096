#pragma once
// The date of a web server's Date header, turned into the device's local time.
#include <cstdint>
#include <string_view>

#include "engine/date_time.h"
#include "engine/platform_api.h"

namespace game {

/// A date read from text: the local date and time, or the minimum date when the text was not understood.
struct ParsedDate {
  engine::DateTime time = engine::DateTime::Minimum();  ///< Local date and time.
  bool parsed = false;                                  ///< False when the text could not be read.
};

/// Reads a Date header value ("ddd, dd MMM yyyy HH:mm:ss GMT" or with a "+hhmm" zone) as local time.
/// Other shapes go to a general parser. On failure logs the error and returns the minimum date, unparsed.
ParsedDate FormattingGMT(std::string_view text, engine::SystemServices& services);

/// The network date of a request that started at start_local_ms and answered with header_value:
/// the header's local time plus the time since the start, and then plus its own millisecond part once more.
/// `parsed` is false when the header could not be read; the caller then treats the date as unknown.
ParsedDate NetworkDate(std::string_view header_value, std::int64_t start_local_ms, std::int64_t now_local_ms,
                       engine::SystemServices& services);

}  // namespace game
