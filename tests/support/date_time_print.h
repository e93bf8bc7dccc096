#pragma once
// Shows dates readably in test failures.
#include <fmt/format.h>

#include <ostream>

#include "engine/date_time.h"

namespace engine {

inline void PrintTo(const DateTime& t, std::ostream* out) {
  *out << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", t.year, t.month, t.day, t.hour, t.minute,
                      t.second, t.millisecond);
}

}  // namespace engine
