#pragma once
// Collects log lines while a test runs.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/log.h"

namespace game::testing {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Debug) lines.emplace_back(text);
    });
  }
  ~LogCapture() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view text) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// True when some line holds every one of the words.
  bool Has(std::initializer_list<std::string> words) const {
    for (const auto& line : lines) {
      bool all = true;
      for (const auto& word : words) all = all && line.find(word) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  std::vector<std::string> lines;
};

}  // namespace game::testing
