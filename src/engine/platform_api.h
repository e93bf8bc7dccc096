#pragma once
// The narrow interfaces that the platform implements, so that the same game runs in a window,
// without a display, or under a test's clock and disk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// ---------------------------------------------------------------- files

/// What reading a file gave.
enum class ReadStatus {
  Ok,         ///< The bytes are in the result.
  Missing,    ///< No such file.
  Unreadable  ///< The file exists but could not be opened or read.
};

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
};

/// The app's persistent data folder. Paths are relative to it, with '/' separators.
class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual FileRead Read(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  virtual bool CreateDirectory(const std::string& path) = 0;
  /// Replaces the file whole: writes a temporary file, flushes it to disk and renames it over the old one.
  /// On failure the old file is left as it was and the result is false.
  virtual bool WriteAtomic(const std::string& path, const std::string& bytes) = 0;
  /// Renames a file; false when it fails.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
};

// ---------------------------------------------------------------- the game's own files

/// The game's read-only files: content sources and baked assets, by path. On a phone they live inside the
/// app's package, so they are read as streams, never walked as folders on disk.
class AssetStore {
 public:
  virtual ~AssetStore() = default;
  /// The whole file, or nothing when it is missing or unreadable.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  /// At most the first `bytes` bytes (a picture's header), or nothing.
  virtual std::optional<std::string> ReadStart(const std::string& path, std::size_t bytes) = 0;
  virtual bool Exists(const std::string& path) = 0;
  /// Every file below a folder, as paths relative to it with '/' separators, sorted.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
};

/// Files in folders on this machine (tools, tests, and the desktop game).
class FolderAssetStore : public AssetStore {
 public:
  std::optional<std::string> Read(const std::string& path) override;
  std::optional<std::string> ReadStart(const std::string& path, std::size_t bytes) override;
  bool Exists(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
};

// ---------------------------------------------------------------- web

/// One HTTP response, or why there is none.
struct WebResponse {
  bool ok = false;                                           ///< The request completed (any status code).
  long status = 0;                                           ///< HTTP status code.
  std::string error;                                         ///< Transport error text when not ok.
  std::vector<std::pair<std::string, std::string>> headers;  ///< In arrival order, names as sent.

  /// The first header with this name, compared without regard to case.
  std::optional<std::string> Header(const std::string& name) const;
};

/// A request in flight. It progresses only when the client is polled.
class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual bool Done() const = 0;
  virtual const WebResponse& Response() const = 0;
};

/// Non-blocking HTTPS client, polled once per frame.
class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
  /// Advances every request in flight without blocking.
  virtual void Poll() = 0;
};

// ---------------------------------------------------------------- system

/// What the operating system offers beyond files: links, the wall clock.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  /// Opens a link in the system browser. False when nothing could open it.
  virtual bool OpenLink(const std::string& url) = 0;
  /// Local wall-clock time in milliseconds since the Unix epoch.
  virtual std::int64_t LocalMillis() = 0;
  /// Offset of local time from UTC in minutes at the given UTC instant (ms since epoch).
  virtual int LocalOffsetMinutes(std::int64_t utc_millis) = 0;
};

// ---------------------------------------------------------------- display

/// The window (or nothing, without a display).
class Display {
 public:
  virtual ~Display() = default;
  virtual void ToggleFullscreen() = 0;
  virtual bool fullscreen() const = 0;
};

}  // namespace engine
