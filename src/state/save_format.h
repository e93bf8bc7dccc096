#pragma once
// The bytes of a save file: the record as compact JSON, wrapped as the one string record of an MS-NRBF
// stream (header record, length-prefixed string record, message end).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data.h"
#include "engine/schema.h"

namespace game {

/// The largest save file read; records are a few kilobytes, so anything far larger is not one of ours.
inline constexpr std::size_t kMaxSaveBytes = 1 << 20;
/// The deepest nesting of lists and tables read; records nest two levels.
inline constexpr int kMaxSaveDepth = 16;

/// Wraps a record's text in the binary frame.
std::string WrapSaveText(std::string_view text);
/// The text inside the frame; empty, with the reason in `why`, when the bytes are not a whole frame.
std::optional<std::string> UnwrapSaveText(std::string_view bytes, std::string& why);
/// One JSON table, read with the limits above; empty, with the reason in `why`, when it is not.
std::optional<engine::Data> ParseSaveText(std::string_view text, std::string& why);

/// A record's fields in declared order, compact, as JSON text.
std::string SaveText(const engine::ClassInfo& info, const void* record);
template <class T>
std::string SaveText(const T& record) {
  return SaveText(engine::ValueInfo<T>(), &record);
}

/// The whole file for a record.
template <class T>
std::string SaveBytes(const T& record) {
  return WrapSaveText(SaveText(record));
}

}  // namespace game
