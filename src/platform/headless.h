#pragma once
// What tools without a display use of the platform: an offscreen renderer, text, and PNG writing.
// This header includes no SDL, so tools need not.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render.h"

namespace platform {

/// A software renderer drawing into a picture of this size; null when it cannot be made.
std::unique_ptr<engine::Renderer> CreateOffscreenRenderer(int width, int height);
/// The fonts of the game ("heading", "body").
std::unique_ptr<engine::TextRasterizer> CreateTextRasterizer();
/// Writes RGBA pixels (4 bytes a pixel, row after row) as a PNG file. False when it cannot.
bool SavePng(const std::string& path, const std::uint8_t* rgba, int width, int height);

}  // namespace platform
