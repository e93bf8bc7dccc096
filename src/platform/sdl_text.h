#pragma once
// Text as pictures through SDL_ttf: one line at a time, white glyphs with an optional black outline.
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/render.h"

namespace platform {

class SdlText : public engine::TextRasterizer {
 public:
  /// Fonts by logical name: headings and numbers, and body text (Chinese coverage in both).
  static constexpr const char* kHeadingFont = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf";
  static constexpr const char* kBodyFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  SdlText();
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  /// The font is "heading", "body" or a path to a font file. The size is the line's advance width and the
  /// font's line height, without any outline.
  engine::Vec2 Measure(const std::string& font, int size, const std::string& utf8) override;
  /// The picture is 2 x outline larger than the measured line each way; the glyphs sit `outline` pixels in.
  std::vector<std::uint8_t> Render(const std::string& font, int size, int outline, const std::string& utf8,
                                   int& width, int& height) override;
  bool HasGlyph(const std::string& font, char32_t code_point) override;

  /// False when SDL_ttf could not start; every call then measures and draws nothing.
  bool available() const { return ready_; }

 private:
  /// The font file for a logical name or a path.
  static std::string PathOf(const std::string& font);
  /// A font at a pixel size with an outline width, opened once; null (logged once) when it cannot be.
  TTF_Font* Open(const std::string& font, int size, int outline);

  bool ready_ = false;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  ///< by path, size and outline
  std::set<std::string> failed_;                                  ///< paths already reported
};

}  // namespace platform
