/*
 * Turns a record into the bytes of a save file and back into a JSON table, in two layers. Going
 * out, SaveText dumps the fields as JSON and WrapSaveText puts the frame around the text. Coming
 * back, UnwrapSaveText checks the frame and hands out the text, which ParseSaveText turns into a
 * table. Both readers stop at the first thing that does not fit, return nothing and put the reason
 * in `why`; on success `why` is left untouched.
 */
#include "state/save_format.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game {
namespace {

// Serialization header (root id 1, header id -1, version 1.0), then a string record with object id 1.
constexpr std::array<unsigned char, 22> kHead = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};
constexpr unsigned char kMessageEnd = 0x0B;
constexpr int kMaxLengthBytes = 5;  // a 7-bit length of a 32-bit count

}  // namespace

std::string WrapSaveText(std::string_view text) {
  std::string out(reinterpret_cast<const char*>(kHead.data()), kHead.size());
  // Length: 7 bits a byte, low bits first, the high bit set on every byte but the last.
  auto length = static_cast<std::uint32_t>(text.size());
  // The body runs at least once, so an empty text still gets a length byte of 0. A length of 300
  // gives 0xAC (44 with the high bit set), then 0x02.
  do {
    unsigned char byte = length & 0x7F;
    length >>= 7;
    if (length != 0) byte |= 0x80;
    out.push_back(static_cast<char>(byte));
  } while (length != 0);
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

std::optional<std::string> UnwrapSaveText(std::string_view bytes, std::string& why) {
  if (bytes.size() > kMaxSaveBytes) {
    why = "too large (" + std::to_string(bytes.size()) + " bytes)";
    return std::nullopt;
  }
  // The size is tested first because std::equal reads 22 bytes without knowing where `bytes` ends.
  if (bytes.size() < kHead.size() ||
      !std::equal(kHead.begin(), kHead.end(), reinterpret_cast<const unsigned char*>(bytes.data()))) {
    why = "no save file header";
    return std::nullopt;
  }
  std::size_t at = kHead.size();
  // Five groups of 7 bits make 35 bits, so the sum needs more than 32.
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (at >= bytes.size() || shift >= 7 * kMaxLengthBytes) {
      why = "the text's length is cut short or malformed";
      return std::nullopt;
    }
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  // The 1 is the end mark. The match must be exact, so extra bytes are refused as well as missing
  // ones, and back() and substr below stay in range.
  if (length + 1 != bytes.size() - at) {
    why = "the text's length says " + std::to_string(length) + " bytes but " +
          std::to_string(bytes.size() - at) + " follow, with the end mark";
    return std::nullopt;
  }
  if (static_cast<unsigned char>(bytes.back()) != kMessageEnd) {
    why = "no end mark";
    return std::nullopt;
  }
  return std::string(bytes.substr(at, static_cast<std::size_t>(length)));
}

std::optional<engine::Data> ParseSaveText(std::string_view text, std::string& why) {
  // Measure the nesting first, so that a deep text is refused before it is built.
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      // A backslash covers just the next character: \" does not end the string, and in \\" the
      // quote does. Brackets inside strings are not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Counted before the test, so 16 open levels pass and the 17th is refused.
      if (++depth > kMaxSaveDepth) {
        why = "nested deeper than " + std::to_string(kMaxSaveDepth) + " levels";
        return std::nullopt;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  // With exceptions off, a syntax error comes back as a discarded value, tested next.
  engine::Data data = engine::Data::parse(text, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  if (!data.is_object()) {
    why = "not a JSON table";
    return std::nullopt;
  }
  return data;
}

std::string SaveText(const engine::ClassInfo& info, const void* record) {
  return engine::WriteFields(info, record).dump(-1, ' ', false, engine::Data::error_handler_t::replace);
}

}  // namespace game
