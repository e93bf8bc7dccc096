/*
 * Text is measured and drawn into RGBA pixel rows with SDL_ttf. Measure, Render and HasGlyph get
 * their faces from Open, which caches them by path, size and outline, so a failed start or a font
 * that will not open gives them null and they return an empty result. Render draws white glyphs
 * and, when asked, lays them over a black outlined copy of the same line. Cached faces stay open
 * until the destructor.
 */
#include "platform/sdl_text.h"

#include <algorithm>

#include "engine/log.h"

namespace platform {
namespace {

/// Copies a surface into RGBA rows; empty when SDL cannot convert it.
std::vector<std::uint8_t> ToRgba(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // A surface's pitch can be larger than its width times 4, so rows are copied one by one to
    // leave the padding out.
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    const std::ptrdiff_t width = static_cast<std::ptrdiff_t>(rgba->w) * 4;
    std::copy(row, row + width, out.begin() + y * width);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

/// Lays white glyphs (straight alpha) over the outline picture at an offset: the "over" operator.
void Over(std::vector<std::uint8_t>& under, int under_width, int under_height,
          const std::vector<std::uint8_t>& glyphs, int glyph_width, int glyph_height, int offset) {
  for (int y = 0; y < glyph_height; ++y) {
    const int uy = y + offset;
    if (uy < 0 || uy >= under_height) continue;
    for (int x = 0; x < glyph_width; ++x) {
      const int ux = x + offset;
      if (ux < 0 || ux >= under_width) continue;
      const std::uint8_t* src = &glyphs[(static_cast<std::size_t>(y) * glyph_width + x) * 4];
      std::uint8_t* dst = &under[(static_cast<std::size_t>(uy) * under_width + ux) * 4];
      const float sa = static_cast<float>(src[3]) / 255.0f;
      // Skipping clear glyph pixels keeps what lies under them and also keeps `oa` above 0 for the
      // division below.
      if (sa <= 0) continue;
      const float da = static_cast<float>(dst[3]) / 255.0f;
      // A white glyph pixel of alpha 128 over opaque black gives oa = 1 and a grey of 128; over an
      // empty pixel it stays white with alpha 128.
      const float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        const float value =
            (static_cast<float>(src[c]) * sa + static_cast<float>(dst[c]) * da * (1 - sa)) / oa;
        dst[c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
      }
      dst[3] = static_cast<std::uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
}

}  // namespace

SdlText::SdlText() {
  ready_ = TTF_Init() == 0;
  if (!ready_) engine::Log::Error("text cannot be drawn: {}", TTF_GetError());
}

SdlText::~SdlText() {
  // Fonts that failed to open are in the map as null, and the others must be closed before
  // TTF_Quit.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::string SdlText::PathOf(const std::string& font) {
  if (font == "heading") return kHeadingFont;
  if (font == "body") return kBodyFont;
  return font;
}

// The map keeps ownership of the returned face, so callers must not close it.
TTF_Font* SdlText::Open(const std::string& font, int size, int outline) {
  if (!ready_ || size <= 0) return nullptr;
  const std::string path = PathOf(font);
  // The outline is set on the face itself, so plain and outlined text need separate faces; a
  // negative outline counts as 0.
  const auto key = std::make_tuple(path, size, std::max(0, outline));
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = nullptr;
  // The 1 hands the stream to SDL_ttf, which closes it even when opening fails.
  if (SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb")) opened = TTF_OpenFontRW(stream, 1, size);
  if (!opened) {
    // One log line per path, however many sizes of it fail.
    if (failed_.insert(path).second) engine::Log::Error("cannot open font {}: {}", path, SDL_GetError());
  } else if (outline > 0) {
    TTF_SetFontOutline(opened, outline);
  }
  // A failure is stored too, so the file is not tried again on every call.
  fonts_[key] = opened;
  return opened;
}

namespace {

/// The fonts have no glyph for a tab: it is drawn as four spaces.
std::string TabsAsSpaces(const std::string& utf8) {
  if (utf8.find('\t') == std::string::npos) return utf8;
  std::string out;
  for (const char c : utf8) out += c == '\t' ? std::string(4, ' ') : std::string(1, c);
  return out;
}

}  // namespace

engine::Vec2 SdlText::Measure(const std::string& font, int size, const std::string& text) {
  const std::string utf8 = TabsAsSpaces(text);
  TTF_Font* face = Open(font, size, 0);
  if (!face) return {0, 0};
  int width = 0, height = 0;
  // Empty text measures 0 wide but still one line high. The border that Render adds for an outline
  // is not counted.
  if (!utf8.empty() && TTF_SizeUTF8(face, utf8.c_str(), &width, &height) != 0) width = 0;
  return {static_cast<float>(width), static_cast<float>(TTF_FontHeight(face))};
}

std::vector<std::uint8_t> SdlText::Render(const std::string& font, int size, int outline,
                                          const std::string& text, int& width, int& height) {
  const std::string utf8 = TabsAsSpaces(text);
  width = height = 0;
  outline = std::max(0, outline);
  TTF_Font* face = Open(font, size, 0);
  if (!face || utf8.empty()) return {};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return {};
  std::vector<std::uint8_t> white = ToRgba(glyphs);
  const int glyph_width = glyphs->w, glyph_height = glyphs->h;
  SDL_FreeSurface(glyphs);
  if (white.empty()) return {};
  if (outline == 0) {
    width = glyph_width;
    height = glyph_height;
    return white;
  }

  // The outline is the same line in an outlined face, drawn black; the glyphs go on top of it.
  width = glyph_width + 2 * outline;
  // A 100x30 line with outline 2 makes a 104x34 picture, with the glyphs starting at (2, 2).
  height = glyph_height + 2 * outline;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                    0);
  // Without an outlined face the glyphs are still drawn, on a clear background of the same size.
  if (TTF_Font* outlined = Open(font, size, outline)) {
    if (SDL_Surface* ring = TTF_RenderUTF8_Blended(outlined, utf8.c_str(), SDL_Color{0, 0, 0, 255})) {
      const std::vector<std::uint8_t> black = ToRgba(ring);
      // The outlined line may not come out exactly as large as the picture; copying the smaller
      // size stays inside both buffers.
      const int ring_width = std::min(ring->w, width), ring_height = std::min(ring->h, height);
      for (int y = 0; y < ring_height && !black.empty(); ++y)
        std::copy_n(&black[static_cast<std::size_t>(y) * ring->w * 4], ring_width * 4,
                    &picture[static_cast<std::size_t>(y) * width * 4]);
      SDL_FreeSurface(ring);
    }
  }
  Over(picture, width, height, white, glyph_width, glyph_height, outline);
  return picture;
}

bool SdlText::HasGlyph(const std::string& font, char32_t code_point) {
  // A face needs some size to open, but which glyphs a font has does not depend on it.
  TTF_Font* face = Open(font, 16, 0);
  return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(code_point)) != 0;
}

}  // namespace platform
