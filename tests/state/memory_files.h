#pragma once
// A persistent data folder in memory, for tests: it can refuse writes or refuse to open a file.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform_api.h"

namespace game::testing {

class MemoryFileStore : public engine::FileStore {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  std::set<std::string> unopenable;  ///< paths that exist but cannot be opened
  bool writes_fail = false;          ///< the disk is full: every write fails and changes nothing
  int writes = 0;                    ///< successful writes (renames not counted)
  std::vector<std::string> written;  ///< paths of the successful writes, in order

  engine::FileRead Read(const std::string& path) override {
    if (unopenable.count(path)) return {engine::ReadStatus::Unreadable, {}};
    auto it = files.find(path);
    if (it == files.end()) return {engine::ReadStatus::Missing, {}};
    return {engine::ReadStatus::Ok, it->second};
  }
  bool Exists(const std::string& path) override {
    return files.count(path) || folders.count(path) || unopenable.count(path);
  }
  bool DirectoryExists(const std::string& path) override { return folders.count(path) > 0; }
  bool CreateDirectory(const std::string& path) override {
    if (writes_fail) return false;
    folders.insert(path);
    return true;
  }
  bool WriteAtomic(const std::string& path, const std::string& bytes) override {
    if (writes_fail || unopenable.count(path) || !folders.count(Folder(path))) return false;
    files[path] = bytes;
    ++writes;
    written.push_back(path);
    return true;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    auto it = files.find(from);
    if (it == files.end() || writes_fail) return false;
    files[to] = it->second;
    files.erase(from);
    return true;
  }

  /// Names of the files in a folder, without the folder.
  std::set<std::string> Names(const std::string& folder) const {
    std::set<std::string> out;
    for (const auto& [path, bytes] : files)
      if (Folder(path) == folder) out.insert(path.substr(folder.size() + 1));
    return out;
  }

 private:
  static std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
  }
};

}  // namespace game::testing
