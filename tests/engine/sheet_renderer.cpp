/*
 * Implements an off-screen renderer whose output is a surface in memory. Textures made here wrap
 * SDL textures tied to this renderer, Draw turns engine vertices into SDL geometry, and ReadPixels
 * copies the result out for a caller to inspect. The surface stays the same size throughout, so
 * OutputSize and ReadPixels take their dimensions straight from it.
 */
#include "engine/sheet_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace engine::testing {
namespace {

// Owns its SDL texture. It must be destroyed before the renderer that made it, because
// SDL_DestroyRenderer frees that renderer's textures as well.
class SheetTexture : public Texture {
 public:
  SheetTexture(SDL_Texture* texture, int width, int height)
      : texture_(texture), width_(width), height_(height) {}
  ~SheetTexture() override { SDL_DestroyTexture(texture_); }
  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* get() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int width_, height_;
};

}  // namespace

SheetRenderer::SheetRenderer(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw std::runtime_error(SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) throw std::runtime_error(SDL_GetError());
}

SheetRenderer::~SheetRenderer() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> SheetRenderer::LoadTexture(const std::string& path) {
  SDL_Surface* image = IMG_Load(path.c_str());
  if (!image) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image);
  // The size is read here because the surface is freed before the wrapper is built.
  const int w = image->w, h = image->h;
  SDL_FreeSurface(image);
  if (!texture) return nullptr;
  return std::make_unique<SheetTexture>(texture, w, h);
}

std::unique_ptr<Texture> SheetRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  // The rows are expected tightly packed, four bytes per pixel: a picture 100 wide has a pitch of
  // 400.
  SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<SheetTexture>(texture, width, height);
}

Vec2 SheetRenderer::OutputSize() const {
  return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

void SheetRenderer::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
  SDL_RenderClear(renderer_);
}

void SheetRenderer::Draw(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices, Blend blend) {
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const auto& v : vertices)
    out.push_back({{v.position.x, v.position.y},
                   {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                   {v.uv.x, v.uv.y}});
  // The cast is unchecked, so the texture must come from this class; null draws plain coloured
  // triangles.
  SDL_Texture* sdl = texture ? static_cast<const SheetTexture*>(texture)->get() : nullptr;
  const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture when there is one and from the renderer otherwise,
  // so both are set on each call and no earlier batch's mode lingers.
  if (sdl) SDL_SetTextureBlendMode(sdl, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, sdl, out.data(), static_cast<int>(out.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SheetRenderer::SetClip(std::optional<Rect> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
                   static_cast<int>(clip->h)};
  SDL_RenderSetClipRect(renderer_, &r);
}

std::vector<std::uint8_t> SheetRenderer::ReadPixels(int& width, int& height) {
  width = surface_->w;
  height = surface_->h;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The buffer has no row padding: 1280 by 720 gives 3,686,400 bytes.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width * 4);
  return out;
}

}  // namespace engine::testing
