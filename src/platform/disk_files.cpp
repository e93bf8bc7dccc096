/*
 * Reads and writes files below a root folder with POSIX calls and reports failure through a status
 * or a bool. Each operation joins its path to the root through Full. New contents go to a
 * temporary file that is flushed before a rename puts it in place, and operations that change a
 * folder's entries flush the folder afterwards. Descriptor closes an opened file on every way out.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  /// Closes now; false when closing reports an error (a write that did not reach the disk).
  bool Close() {
    // The member is cleared first so that the destructor does not close the same number again,
    // which could by then belong to another file.
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than offered: if 4096 of 10000 go out, the next pass offers the
    // remaining 5904.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// "save/a.dat" gives "save", "a.dat" gives "." and "/a.dat" gives "/".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

/// Flushes a folder's entries, so that a rename in it survives a power cut.
void SyncFolder(const std::string& folder) {
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

// "data//" becomes "data", but a lone "/" stays, because Full takes an empty root to mean that
// paths are used as they are.
DiskFileStore::DiskFileStore(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string DiskFileStore::Full(const std::string& path) const {
  return root_.empty() ? path : root_ + "/" + path;
}

engine::FileRead DiskFileStore::Read(const std::string& path) {
  engine::FileRead out;
  Descriptor file(OpenRetrying(Full(path).c_str(), O_RDONLY));
  if (file.get() < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    out.status =
        errno == ENOENT || errno == ENOTDIR ? engine::ReadStatus::Missing : engine::ReadStatus::Unreadable;
    return out;
  }
  struct stat info {};
  // Opening a folder for reading succeeds, so anything but a regular file is turned away here.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    out.status = engine::ReadStatus::Unreadable;
    return out;
  }
  char buffer[16384];
  // A save file is small: past this much the rest is not read, and the reader refuses it as not a save.
  constexpr std::size_t kMostBytes = std::size_t{16} << 20;
  for (;;) {
    // The size is checked before each read, so the result can pass the limit by at most one buffer
    // and still has status Ok.
    if (out.bytes.size() > kMostBytes) break;
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.status = engine::ReadStatus::Unreadable;
      out.bytes.clear();
      return out;
    }
    if (n == 0) break;
    out.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  out.status = engine::ReadStatus::Ok;
  return out;
}

bool DiskFileStore::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(Full(path).c_str(), &info) == 0;
}

bool DiskFileStore::DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(Full(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DiskFileStore::CreateDirectory(const std::string& path) {
  if (::mkdir(Full(path).c_str(), 0755) == 0) {
    SyncFolder(FolderOf(Full(path)));
    return true;
  }
  // A folder that is there already counts as success; a file of that name does not.
  return errno == EEXIST && DirectoryExists(path);
}

bool DiskFileStore::WriteAtomic(const std::string& path, const std::string& bytes) {
  const std::string target = Full(path);
  const std::string temporary = target + ".tmp";
  Descriptor file(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (file.get() < 0) return false;
  const bool written = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  // Close stands first so that it runs even after a failed write. The rename is tried only when
  // everything before it succeeded, so until then the old file stays whole.
  if (!file.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

bool DiskFileStore::Rename(const std::string& from, const std::string& to) {
  if (::rename(Full(from).c_str(), Full(to).c_str()) != 0) return false;
  SyncFolder(FolderOf(Full(to)));
  return true;
}

}  // namespace platform
