/*
 * Loads a picture's texture on demand, and learns a PNG's pixel size from its first bytes without
 * decoding the image.
 */
#include "engine/sprite.h"

#include "engine/log.h"

namespace engine {

const Texture* Picture::GetTexture(Renderer* renderer) const {
  if (!renderer) return nullptr;
  // Marked as tried before loading, so a failure is logged once and later calls return null
  // without another attempt.
  if (!tried_) {
    tried_ = true;
    texture_ = renderer->LoadTexture(path_);
    if (!texture_) Log::Warning("picture {} could not be loaded from {}", name_, path_);
  }
  return texture_.get();
}

bool ReadPngHeader(const std::string& header_bytes, int& width, int& height) {
  if (header_bytes.size() < 24) return false;
  const auto* header = reinterpret_cast<const unsigned char*>(header_bytes.data());
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (int i = 0; i < 8; ++i)
    if (header[i] != signature[i]) return false;
  // PNG stores sizes with the high byte first: bytes 0, 0, 1, 0 make 256. A set top bit gives a
  // negative size, refused below.
  auto be32 = [&](int at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

bool ReadPngSize(AssetStore& store, const std::string& path, int& width, int& height) {
  const auto header = store.ReadStart(path, 24);
  return header && ReadPngHeader(*header, width, height);
}

}  // namespace engine
