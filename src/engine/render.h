#pragma once
// Drawing: the narrow renderer the platform implements, and the draw list the engine fills each frame.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

/// A picture uploaded to the renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

/// One corner of a triangle, in output pixels, with its colour and texture coordinate (0 to 1).
struct Vertex {
  Vec2 position{0, 0};
  Color color{};
  Vec2 uv{0, 0};
};

enum class Blend { Normal, Additive };

/// Draws textured triangles. SDL's renderer in a window; a recorder without a display.
class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Loads a PNG from a path; null (and a log line) when it cannot.
  virtual std::unique_ptr<Texture> LoadTexture(const std::string& path) = 0;
  /// A texture from RGBA bytes (row after row, 4 bytes a pixel).
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
  /// The output's size in pixels.
  virtual Vec2 OutputSize() const = 0;
  virtual void Clear(Color color) = 0;
  /// Triangles; a null texture draws flat colour.
  virtual void Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    Blend blend = Blend::Normal) = 0;
  virtual void SetClip(std::optional<Rect> clip) = 0;
  virtual void Present() = 0;
  /// Reads the last presented picture back as RGBA (for screenshots); empty when unsupported.
  virtual std::vector<std::uint8_t> ReadPixels(int& width, int& height) = 0;
  /// A picture that can be drawn into, for drawing a group once and fading it as a whole; null when the
  /// renderer has none (the group is then drawn piece by piece).
  virtual std::unique_ptr<Texture> CreateTarget(int /*width*/, int /*height*/) { return nullptr; }
  /// Draws into a target from now on, cleared to transparent; null draws to the output again.
  virtual void SetTarget(Texture* /*target*/) {}
};

/// Turns text into pictures: one line at a time; the UI measures and wraps.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  /// Width and height in pixels of a line of UTF-8 text in a font (by file) at a pixel size.
  virtual Vec2 Measure(const std::string& font, int size, const std::string& utf8) = 0;
  /// The line as white glyphs on transparent, with an optional outline of `outline` pixels drawn black.
  /// Returns RGBA bytes and the size through the out parameters.
  virtual std::vector<std::uint8_t> Render(const std::string& font, int size, int outline,
                                           const std::string& utf8, int& width, int& height) = 0;
  /// True when the font has a glyph for this code point.
  virtual bool HasGlyph(const std::string& font, char32_t code_point) = 0;
};

/// Plays sounds and music. Without an audio device every call does nothing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  class Clip {
   public:
    virtual ~Clip() = default;
    virtual float seconds() const = 0;
  };
  virtual std::unique_ptr<Clip> LoadSound(const std::string& path) = 0;
  virtual std::unique_ptr<Clip> LoadMusic(const std::string& path) = 0;
  /// Plays a sound once at a volume from 0 to 1.
  virtual void PlaySound(const Clip& clip, float volume) = 0;
  /// Plays music looping; replaces what plays.
  virtual void PlayMusic(const Clip& clip, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool available() const = 0;
};

}  // namespace engine
