/*
 * Sends every message through one shared sink, which writes to stderr until SetSink replaces it.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

LogSink& Sink() {
  static LogSink sink = [](LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  };
  return sink;
}

}  // namespace

void Log::SetSink(LogSink sink) { Sink() = std::move(sink); }

void Log::Write(LogLevel level, std::string_view text) {
  // An empty sink drops the message.
  if (Sink()) Sink()(level, text);
}

}  // namespace engine
