#pragma once
// The renderer over SDL's 2D renderer: textured triangles through SDL_RenderGeometry.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render.h"

namespace platform {

/// A texture owned by an SdlRenderer. It may outlive the renderer: it then frees nothing.
class SdlTexture : public engine::Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> renderer_alive)
      : texture_(texture), width_(width), height_(height), renderer_alive_(std::move(renderer_alive)) {}
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* texture() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<void> renderer_alive_;  ///< expires when the renderer (and with it every texture) is gone
};

/// Draws on a window's renderer, or on a software renderer over a surface for tools without a display.
class SdlRenderer : public engine::Renderer {
 public:
  /// Draws through a window's renderer, which the caller owns and keeps alive longer than this.
  explicit SdlRenderer(SDL_Renderer* renderer);
  /// A software renderer drawing into an RGBA surface of this size; null (and a log line) when SDL fails.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  std::unique_ptr<engine::Texture> LoadTexture(const std::string& path) override;
  std::unique_ptr<engine::Texture> CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  engine::Vec2 OutputSize() const override;
  void Clear(engine::Color color) override;
  void Draw(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
            std::span<const int> indices, engine::Blend blend = engine::Blend::Normal) override;
  void SetClip(std::optional<engine::Rect> clip) override;
  void Present() override;
  /// The last presented picture as RGBA rows. An offscreen renderer always has it; a window's renderer
  /// only while KeepPictures is on, since a window's buffer is undefined once presented.
  std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;
  std::unique_ptr<engine::Texture> CreateTarget(int width, int height) override;
  void SetTarget(engine::Texture* target) override;

  /// A window's renderer copies each picture before presenting it, so that ReadPixels can return it.
  void KeepPictures(bool keep) { keep_pictures_ = keep; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  std::vector<std::uint8_t> ReadTarget(int& width, int& height);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;  ///< the offscreen target, owned with the renderer; null for a window
  std::shared_ptr<void> alive_;     ///< textures watch it to know whether the renderer still exists
  /// Draws the triangles in `vertices_` one by one, cutting large ones into quarters.
  void DrawPiecewise(SDL_Texture* texture, engine::Vec2 output);
  void DrawPiece(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 engine::Vec2 output);

  std::vector<SDL_Vertex> vertices_;        ///< reused for every draw call
  std::unique_ptr<engine::Texture> white_;  ///< one white texel, for flat colour
  std::optional<engine::Rect> clip_;        ///< in whole output pixels
  bool keep_pictures_ = false;
  bool reported_draw_error_ = false;  ///< a failing draw is logged once, not every frame
  std::vector<std::uint8_t> kept_;
  int kept_width_ = 0;
  int kept_height_ = 0;
};

}  // namespace platform
