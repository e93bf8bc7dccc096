#pragma once
// The persistent data folder on disk, through POSIX calls (which a phone offers too).
#include <string>

#include "engine/platform_api.h"

namespace platform {

/// A folder on disk; paths are relative to it, with '/' between names.
class DiskFileStore : public engine::FileStore {
 public:
  explicit DiskFileStore(std::string root);

  engine::FileRead Read(const std::string& path) override;
  bool Exists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool CreateDirectory(const std::string& path) override;
  /// Writes "<path>.tmp", flushes it to the disk, renames it over the file and flushes the folder.
  bool WriteAtomic(const std::string& path, const std::string& bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;

  const std::string& root() const { return root_; }

 private:
  std::string Full(const std::string& path) const;
  std::string root_;
};

}  // namespace platform
