#pragma once
// For tests only: an engine renderer drawing into memory through SDL's software renderer, and a
// renderer that records what it was asked to draw.
#include <memory>
#include <vector>

#include "engine/render.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::testing {

/// Draws into an RGBA surface of a fixed size; needs no display.
class SheetRenderer : public Renderer {
 public:
  SheetRenderer(int width, int height);
  ~SheetRenderer() override;

  std::unique_ptr<Texture> LoadTexture(const std::string& path) override;
  std::unique_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  Vec2 OutputSize() const override;
  void Clear(Color color) override;
  void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
            Blend blend) override;
  void SetClip(std::optional<Rect> clip) override;
  void Present() override {}
  std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

/// Keeps every triangle batch it is asked to draw. Every picture "loads" as a blank texture.
class RecordingRenderer : public Renderer {
 public:
  struct BlankTexture : Texture {
    int width() const override { return 1; }
    int height() const override { return 1; }
  };
  struct Call {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    const Texture* target = nullptr;  ///< drawn into this picture; null for the output
  };
  struct TargetTexture : Texture {
    TargetTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    int w_, h_;
  };
  explicit RecordingRenderer(Vec2 size = {1280, 720}) : size_(size) {}
  std::unique_ptr<Texture> LoadTexture(const std::string&) override {
    return std::make_unique<BlankTexture>();
  }
  std::unique_ptr<Texture> CreateTexture(int, int, const std::uint8_t*) override { return nullptr; }
  Vec2 OutputSize() const override { return size_; }
  void Clear(Color) override { calls.clear(); }
  void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>, Blend) override {
    calls.push_back({texture, {vertices.begin(), vertices.end()}, target_});
  }
  /// Offers pictures to draw into only when asked to, so tests can see both ways of fading a figure.
  std::unique_ptr<Texture> CreateTarget(int w, int h) override {
    if (!offers_targets) return nullptr;
    return std::make_unique<TargetTexture>(w, h);
  }
  void SetTarget(Texture* target) override { target_ = target; }
  bool offers_targets = false;
  void SetClip(std::optional<Rect>) override {}
  void Present() override {}
  std::vector<std::uint8_t> ReadPixels(int&, int&) override { return {}; }

  std::vector<Call> calls;

 private:
  Vec2 size_;
  const Texture* target_ = nullptr;
};

}  // namespace engine::testing
