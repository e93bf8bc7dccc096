#pragma once
// The game's own files through SDL's streams, which also read inside a phone's app package.
#include "engine/platform_api.h"

namespace platform {

class SdlAssetStore : public engine::AssetStore {
 public:
  std::optional<std::string> Read(const std::string& path) override;
  std::optional<std::string> ReadStart(const std::string& path, std::size_t bytes) override;
  bool Exists(const std::string& path) override;
  /// A package has no folders to walk: it ships "index.txt" in each listed folder, a path a line. On a
  /// desktop without one, the folder itself is walked.
  std::vector<std::string> List(const std::string& folder) override;

 private:
  engine::FolderAssetStore folders_;
};

}  // namespace platform
