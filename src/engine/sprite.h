#pragma once
// Pictures: a baked PNG (or a part of one) with a pivot, uploaded to the renderer on first use.
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/platform_api.h"
#include "engine/render.h"

namespace engine {

class Picture {
 public:
  static constexpr const char* kKindName = "picture";

  Picture(std::string name, std::string path, int width, int height)
      : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height) {}

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int width() const { return width_; }  ///< pixels
  int height() const { return height_; }
  Vec2 pivot{0.5f, 0.5f};          ///< 0 to 1 from the left and from the bottom
  float pixels_per_unit = 100.0f;  ///< baked pixels per world unit
  /// The texture, loaded through the renderer on first use; null without a renderer or when it fails.
  const Texture* GetTexture(Renderer* renderer) const;

 private:
  std::string name_;
  std::string path_;
  int width_;
  int height_;
  mutable std::unique_ptr<Texture> texture_;
  mutable bool tried_ = false;
};

/// Reads a PNG's size from the first 24 bytes of its file; false when they are not a PNG's.
bool ReadPngHeader(const std::string& header, int& width, int& height);
/// Reads a PNG file's size through the asset store; false when it is missing or not a PNG.
bool ReadPngSize(AssetStore& store, const std::string& path, int& width, int& height);

}  // namespace engine
