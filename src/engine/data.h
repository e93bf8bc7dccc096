#pragma once
// Plain data trees: what content files load into and what save files hold.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

/// An ordered JSON value whose numbers are 32-bit floats, as the rules and save files use them.
using Data = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace engine
