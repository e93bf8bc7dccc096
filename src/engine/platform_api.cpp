/*
 * Reads, probes and lists ordinary disk files for the asset interface, and searches response
 * headers by name. File calls keep no state between them.
 */
#include "engine/platform_api.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> FolderAssetStore::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> FolderAssetStore::ReadStart(const std::string& path, std::size_t bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string out(bytes, '\0');
  file.read(out.data(), static_cast<std::streamsize>(bytes));
  // Reaching the end early sets the stream's fail bit, but gcount still tells how much arrived:
  // asking for 64 bytes of a 10-byte file gives 10 bytes, not nullopt.
  out.resize(static_cast<std::size_t>(file.gcount()));
  return out;
}

bool FolderAssetStore::Exists(const std::string& path) {
  // With an error code, a missing path gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::vector<std::string> FolderAssetStore::List(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file())
      out.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
  }
  // Directory iteration has no fixed order, so sort to keep results repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> WebResponse::Header(const std::string& name) const {
  auto same = [](const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // tolower needs an unsigned char value; a negative char would be undefined.
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const auto& [key, value] : headers) {
    if (same(key, name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine
