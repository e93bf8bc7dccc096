/*
 * Reads the game's own files through SDL streams, whole or only their start, and lists folders.
 * Both kinds of read share ReadStream. List prefers the folder's index.txt and walks the disk only
 * when that cannot be opened.
 */
#include "platform/sdl_assets.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace platform {
namespace {

/// Reads up to `most` bytes of a stream (all of it when `most` is 0).
std::optional<std::string> ReadStream(const std::string& path, std::size_t most) {
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (!stream) return std::nullopt;
  std::string out;
  char buffer[16384];
  while (most == 0 || out.size() < most) {
    // For a limit of 20000 the first pass wants 16384 bytes and the second 3616.
    const std::size_t want = most == 0 ? sizeof buffer : std::min(sizeof buffer, most - out.size());
    const std::size_t got = SDL_RWread(stream, buffer, 1, want);
    if (got == 0) break;
    out.append(buffer, got);
  }
  SDL_RWclose(stream);
  return out;
}

}  // namespace

std::optional<std::string> SdlAssetStore::Read(const std::string& path) { return ReadStream(path, 0); }

std::optional<std::string> SdlAssetStore::ReadStart(const std::string& path, std::size_t bytes) {
  // Zero must not reach ReadStream, where it means no limit.
  if (bytes == 0) return std::string();
  return ReadStream(path, bytes);
}

bool SdlAssetStore::Exists(const std::string& path) {
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (!stream) return false;
  SDL_RWclose(stream);
  return true;
}

std::vector<std::string> SdlAssetStore::List(const std::string& folder) {
  if (const auto index = Read(folder + "/index.txt")) {
    std::vector<std::string> out;
    std::istringstream lines(*index);
    std::string line;
    // Blank lines, absolute paths and lines containing ".." are left out, so "../a.png" is not
    // listed.
    while (std::getline(lines, line))
      if (!line.empty() && line.find("..") == std::string::npos && line.front() != '/') out.push_back(line);
    std::sort(out.begin(), out.end());
    return out;
  }
  return folders_.List(folder);
}

}  // namespace platform
