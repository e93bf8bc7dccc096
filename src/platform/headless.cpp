/*
 * Offers the offscreen renderer and the text rasteriser through engine interfaces, and saves raw
 * pixels as a PNG with SDL_image.
 */
#include "platform/headless.h"

#include <SDL_image.h>

#include "platform/sdl_renderer.h"
#include "platform/sdl_text.h"

namespace platform {

std::unique_ptr<engine::Renderer> CreateOffscreenRenderer(int width, int height) {
  return SdlRenderer::CreateOffscreen(width, height);
}

std::unique_ptr<engine::TextRasterizer> CreateTextRasterizer() { return std::make_unique<SdlText>(); }

bool SavePng(const std::string& path, const std::uint8_t* rgba, int width, int height) {
  // The surface borrows the pixels instead of copying them, and rows must follow each other
  // without padding, width * 4 bytes apart.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
