/*
 * Stands in for the graphics and font back ends, so UI code can run without a window and its
 * output can be inspected. Draw stores its geometry together with the clip that SetClip set last,
 * and Clear empties that list, so `calls` holds what was drawn since the last Clear. Render sizes
 * its bitmap from Measure and logs each request in `rendered`.
 */
#pragma once
// A renderer that records what it is asked to draw, and a fixed-width text rasterizer, for UI tests.
#include <optional>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/ui_layout.h"

namespace engine::testing {

class FakeTexture : public Texture {
 public:
  FakeTexture(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }

 private:
  int w_, h_;
};

class FakeRenderer : public Renderer {
 public:
  struct Call {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::optional<Rect> clip;
  };

  std::unique_ptr<Texture> LoadTexture(const std::string&) override {
    return std::make_unique<FakeTexture>(64, 64);
  }
  std::unique_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t*) override {
    // Counts only textures built from pixels, not loaded ones, so an unchanged count shows that
    // cached textures were reused.
    ++created;
    return std::make_unique<FakeTexture>(width, height);
  }
  Vec2 OutputSize() const override { return output; }
  void Clear(Color) override { calls.clear(); }
  void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
            Blend) override {
    // Spans own nothing, so both are copied to stay readable after the caller's buffers are gone.
    // The texture stays a bare pointer that keeps nothing alive.
    calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip});
  }
  void SetClip(std::optional<Rect> rect) override { clip = rect; }
  void Present() override {}
  std::vector<std::uint8_t> ReadPixels(int& width, int& height) override {
    width = height = 0;
    return {};
  }

  Vec2 output{1280, 720};
  std::vector<Call> calls;
  std::optional<Rect> clip;
  int created = 0;
};

/// Wide characters are `size` pixels across, the rest half that; a line is `size` high.
class FakeRasterizer : public TextRasterizer {
 public:
  Vec2 Measure(const std::string&, int size, const std::string& text) override {
    float width = 0;
    std::size_t at = 0;
    while (at < text.size())
      width += utf8::IsWide(utf8::Next(text, at)) ? static_cast<float>(size) : size * 0.5f;
    return {width, static_cast<float>(size)};
  }
  std::vector<std::uint8_t> Render(const std::string& font, int size, int outline, const std::string& text,
                                   int& width, int& height) override {
    rendered.push_back({text, size, outline});
    const Vec2 m = Measure(font, size, text);
    // The outline adds to both sides: four wide characters at size 42 with outline 3 give 168 + 6
    // = 174 by 48 pixels.
    width = static_cast<int>(m.x) + 2 * outline;
    height = size + 2 * outline;
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255);
  }
  bool HasGlyph(const std::string&, char32_t) override { return true; }

  struct Rendered {
    std::string text;
    int size;
    int outline;
  };
  std::vector<Rendered> rendered;
};

}  // namespace engine::testing
