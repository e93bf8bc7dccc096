#include "state/network_date.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/log.h"

namespace game {
namespace {

using engine::DateTime;

constexpr std::array<std::string_view, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

/// Index (from 1) of a name in the list, by its first three letters or, when full_names is set, whole.
int FindName(std::string_view word, const auto& names, bool full_names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (SameIgnoringCase(word, names[i].substr(0, 3)) || (full_names && SameIgnoringCase(word, names[i]))) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

/// Reads text left to right; each step either consumes what it asks for or reports false.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

  bool Literal(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  /// One or more spaces or tabs.
  bool Spaces() {
    const size_t start = at_;
    while (Peek() == ' ' || Peek() == '\t') ++at_;
    return at_ > start;
  }
  /// min_digits to max_digits decimal digits, as many as there are up to the maximum; their count in *count.
  std::optional<int> Digits(int min_digits, int max_digits, int* count = nullptr) {
    const size_t start = at_;
    int value = 0;
    while (Peek() >= '0' && Peek() <= '9' && static_cast<int>(at_ - start) < max_digits) {
      value = value * 10 + (text_[at_] - '0');
      ++at_;
    }
    const int taken = static_cast<int>(at_ - start);
    if (taken < min_digits) {
      at_ = start;
      return std::nullopt;
    }
    if (count != nullptr) *count = taken;
    return value;
  }
  /// A run of ASCII letters (possibly empty).
  std::string_view Word() {
    const size_t start = at_;
    while ((Peek() >= 'A' && Peek() <= 'Z') || (Peek() >= 'a' && Peek() <= 'z')) ++at_;
    return text_.substr(start, at_ - start);
  }

  size_t position() const { return at_; }
  void Rewind(size_t position) { at_ = position; }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

/// A date read from text: its wall-clock fields, the zone offset when the text names one, the weekday named.
struct Reading {
  DateTime wall;
  std::optional<int> offset_minutes;  ///< Minutes ahead of UTC, when the text gives a zone.
  int weekday = 0;                    ///< 1 Monday to 7 Sunday when the text names one, else 0.
};

/// The exact form's zone: a sign, hours of one or two digits, an optional colon, two digits of minutes
/// ("+08:00", "+0800", "-5:30").
std::optional<int> ExactZone(Scanner& in) {
  int sign = 1;
  if (in.Literal('-')) {
    sign = -1;
  } else if (!in.Literal('+')) {
    return std::nullopt;
  }
  const std::optional<int> hours = in.Digits(1, 2);
  in.Literal(':');
  const std::optional<int> minutes = in.Digits(2, 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  return sign * (*hours * 60 + *minutes);
}

/// The exact form "ddd, dd MMM yyyy HH:mm:ss " followed by the literal "GMT" or by a numeric zone.
/// Day and month names are the English abbreviations, in any case.
std::optional<Reading> ParseExact(std::string_view text, bool literal_gmt) {
  Scanner in(text);
  Reading reading;
  DateTime& t = reading.wall;
  reading.weekday = FindName(in.Word(), kDayNames, false);
  if (reading.weekday == 0 || !in.Literal(", ")) return std::nullopt;
  const auto day = in.Digits(2, 2);
  if (!day || !in.Literal(' ')) return std::nullopt;
  t.month = FindName(in.Word(), kMonthNames, false);
  if (t.month == 0 || !in.Literal(' ')) return std::nullopt;
  const auto year = in.Digits(4, 4);
  if (!year || !in.Literal(' ')) return std::nullopt;
  const auto hour = in.Digits(2, 2);
  if (!hour || !in.Literal(':')) return std::nullopt;
  const auto minute = in.Digits(2, 2);
  if (!minute || !in.Literal(':')) return std::nullopt;
  const auto second = in.Digits(2, 2);
  if (!second || !in.Literal(' ')) return std::nullopt;
  if (literal_gmt) {
    if (!in.Literal("GMT")) return std::nullopt;
    reading.offset_minutes = 0;
  } else {
    reading.offset_minutes = ExactZone(in);
    if (!reading.offset_minutes) return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  t.day = *day;
  t.year = *year;
  t.hour = *hour;
  t.minute = *minute;
  t.second = *second;
  return reading;
}

// ---------------------------------------------------------------- the general parser

/// A year of two digits is taken as 1950 to 2049.
int FullYear(int year, int digits) {
  if (digits > 2) return year;
  return year < 50 ? 2000 + year : 1900 + year;
}

/// A zone after a time: "GMT", "UT", "UTC" or "Z" (any case), or "+hh", "+hhmm", "+hh:mm".
std::optional<int> GeneralZone(Scanner& in) {
  const size_t start = in.position();
  const std::string_view word = in.Word();
  if (!word.empty()) {
    if (SameIgnoringCase(word, "GMT") || SameIgnoringCase(word, "UT") || SameIgnoringCase(word, "UTC") ||
        SameIgnoringCase(word, "Z")) {
      return 0;
    }
    in.Rewind(start);
    return std::nullopt;
  }
  int sign = 1;
  if (in.Literal('-')) {
    sign = -1;
  } else if (!in.Literal('+')) {
    return std::nullopt;
  }
  int digits = 0;
  const auto value = in.Digits(2, 4, &digits);
  int hours = 0;
  int minutes = 0;
  if (value && digits == 2) {
    hours = *value;
    if (in.Literal(':')) {
      const auto more = in.Digits(2, 2);
      if (!more) return std::nullopt;
      minutes = *more;
    }
  } else if (value && digits == 4) {
    hours = *value / 100;
    minutes = *value % 100;
  } else {
    in.Rewind(start);
    return std::nullopt;
  }
  if (hours > 23 || minutes > 59) return std::nullopt;
  return sign * (hours * 60 + minutes);
}

/// "HH:mm[:ss[.fff]]" with one- or two-digit hours.
bool GeneralTime(Scanner& in, DateTime& t) {
  const auto hour = in.Digits(1, 2);
  if (!hour || !in.Literal(':')) return false;
  const auto minute = in.Digits(2, 2);
  if (!minute) return false;
  t.hour = *hour;
  t.minute = *minute;
  if (in.Literal(':')) {
    const auto second = in.Digits(2, 2);
    if (!second) return false;
    t.second = *second;
    if (in.Literal('.') || in.Literal(',')) {
      int digits = 0;
      const auto fraction = in.Digits(1, 9, &digits);
      if (!fraction) return false;
      int millis = *fraction;
      for (; digits > 3; --digits) millis /= 10;
      for (; digits < 3; ++digits) millis *= 10;
      t.millisecond = millis;
    }
  }
  return true;
}

/// An optional zone after spaces; false when something other than a zone follows.
bool TrailingZone(Scanner& in, Reading& reading) {
  const size_t before = in.position();
  in.Spaces();
  if (in.AtEnd()) return true;
  reading.offset_minutes = GeneralZone(in);
  if (!reading.offset_minutes) in.Rewind(before);
  return reading.offset_minutes.has_value();
}

/// An optional leading weekday name with an optional comma, as in "Sun, " or "Sunday, ".
bool LeadingWeekday(Scanner& in, Reading& reading) {
  const std::string_view word = in.Word();
  if (word.empty()) return true;
  reading.weekday = FindName(word, kDayNames, true);
  if (reading.weekday == 0) return false;
  in.Literal(',');
  in.Spaces();
  return true;
}

/// "[Sun, ]6 Nov 1994 08:49:37 [zone]" and the same with dashes: "Sunday, 06-Nov-94 08:49:37 GMT".
std::optional<Reading> ParseNamedMonth(std::string_view text) {
  Scanner in(text);
  Reading reading;
  DateTime& t = reading.wall;
  if (!LeadingWeekday(in, reading)) return std::nullopt;
  const auto day = in.Digits(1, 2);
  if (!day) return std::nullopt;
  const bool dashes = in.Literal('-');
  if (!dashes && !in.Spaces()) return std::nullopt;
  t.month = FindName(in.Word(), kMonthNames, true);
  if (t.month == 0) return std::nullopt;
  if (dashes ? !in.Literal('-') : !in.Spaces()) return std::nullopt;
  int digits = 0;
  const auto year = in.Digits(2, 4, &digits);
  if (!year || digits == 3 || !in.Spaces() || !GeneralTime(in, t) || !TrailingZone(in, reading) ||
      !in.AtEnd()) {
    return std::nullopt;
  }
  t.day = *day;
  t.year = FullYear(*year, digits);
  return reading;
}

/// The C library's fixed form: "Sun Nov  6 08:49:37 1994".
std::optional<Reading> ParseAsctime(std::string_view text) {
  Scanner in(text);
  Reading reading;
  DateTime& t = reading.wall;
  reading.weekday = FindName(in.Word(), kDayNames, true);
  if (reading.weekday == 0 || !in.Spaces()) return std::nullopt;
  t.month = FindName(in.Word(), kMonthNames, true);
  if (t.month == 0 || !in.Spaces()) return std::nullopt;
  const auto day = in.Digits(1, 2);
  if (!day || !in.Spaces() || !GeneralTime(in, t) || !in.Spaces()) return std::nullopt;
  const auto year = in.Digits(4, 4);
  if (!year || !TrailingZone(in, reading) || !in.AtEnd()) return std::nullopt;
  t.day = *day;
  t.year = *year;
  return reading;
}

/// ISO 8601 calendar dates: "1994-11-06", "1994-11-06T08:49:37.5Z", "1994-11-06 08:49+08:00".
std::optional<Reading> ParseIso(std::string_view text) {
  Scanner in(text);
  Reading reading;
  DateTime& t = reading.wall;
  const auto year = in.Digits(4, 4);
  if (!year || !in.Literal('-')) return std::nullopt;
  const auto month = in.Digits(2, 2);
  if (!month || !in.Literal('-')) return std::nullopt;
  const auto day = in.Digits(2, 2);
  if (!day) return std::nullopt;
  t.year = *year;
  t.month = *month;
  t.day = *day;
  if (in.AtEnd()) return reading;
  if (!in.Literal('T') && !in.Literal('t') && !in.Spaces()) return std::nullopt;
  if (!GeneralTime(in, t)) return std::nullopt;
  if (!in.AtEnd()) {
    const size_t before = in.position();
    in.Spaces();
    reading.offset_minutes = GeneralZone(in);
    if (!reading.offset_minutes) in.Rewind(before);
  }
  if (!in.AtEnd()) return std::nullopt;
  return reading;
}

std::optional<Reading> ParseGeneral(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (auto reading = ParseIso(text)) return reading;
  if (auto reading = ParseNamedMonth(text)) return reading;
  return ParseAsctime(text);
}

// ---------------------------------------------------------------- checks and conversion

constexpr int kLastYear = 9999;

/// Why a reading cannot stand, or nothing when it can.
std::optional<std::string> Problem(const Reading& reading) {
  const DateTime& t = reading.wall;
  if (t.year < 1 || t.year > kLastYear || !t.Valid()) return "no such date or time";
  if (reading.weekday != 0 && reading.weekday != t.Weekday()) {
    return "the day of the week does not match the date";
  }
  return std::nullopt;
}

/// The reading as local time: a zoned reading is moved to UTC, then to the device's zone.
std::optional<DateTime> ToLocal(const Reading& reading, engine::SystemServices& services) {
  if (!reading.offset_minutes) return reading.wall;
  const std::int64_t utc = reading.wall.ToMillis() - *reading.offset_minutes * std::int64_t{60'000};
  const std::int64_t first = DateTime::Minimum().ToMillis();
  const std::int64_t last = DateTime{kLastYear, 12, 31, 23, 59, 59, 999}.ToMillis();
  if (utc < first || utc > last) return std::nullopt;
  const std::int64_t local = utc + services.LocalOffsetMinutes(utc) * std::int64_t{60'000};
  return DateTime::FromMillis(std::clamp(local, first, last));
}

}  // namespace

ParsedDate FormattingGMT(std::string_view text, engine::SystemServices& services) {
  // Which form to read: a "+0" zone drops every "GMT" beside it, in one pass; a remaining "GMT" in any
  // case asks for the literal form; anything else goes to the general reader.
  enum class Form { General, NumericZone, LiteralGmt } form = Form::General;
  std::string cleaned(text);
  if (text.find("+0") != std::string_view::npos) {
    cleaned.clear();
    for (size_t at = 0; at < text.size();) {
      if (text.substr(at, 3) == "GMT") {
        at += 3;
      } else {
        cleaned += text[at++];
      }
    }
    form = Form::NumericZone;
  }
  std::string upper = cleaned;
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  if (upper.find("GMT") != std::string::npos) form = Form::LiteralGmt;

  std::optional<Reading> reading =
      form == Form::General ? ParseGeneral(cleaned) : ParseExact(cleaned, form == Form::LiteralGmt);
  std::optional<std::string> problem;
  if (!reading) {
    problem = form == Form::General      ? "not a date in any known form"
              : form == Form::LiteralGmt ? "not in the form \"ddd, dd MMM yyyy HH:mm:ss GMT\""
                                         : "not in the form \"ddd, dd MMM yyyy HH:mm:ss +hh:mm\"";
  } else {
    problem = Problem(*reading);
  }
  std::optional<DateTime> local;
  if (!problem) {
    local = ToLocal(*reading, services);
    if (!local) problem = "the date lies outside the years 1 to 9999 in universal time";
  }
  if (problem) {
    engine::Log::Warning("Date text {:?}: {}", std::string(text), *problem);
    engine::Log::Warning("时间转换错误...");
    return {};
  }
  return {.time = *local, .parsed = true};
}

ParsedDate NetworkDate(std::string_view header_value, std::int64_t start_local_ms, std::int64_t now_local_ms,
                       engine::SystemServices& services) {
  ParsedDate date = FormattingGMT(header_value, services);
  const DateTime t = date.time.AddMillis(now_local_ms - start_local_ms);
  date.time = t.AddMillis(t.millisecond);
  return date;
}

}  // namespace game
