/*
 * Checks text measuring, glyph lookup and rendering of SdlText by tolerant bounds, not by exact
 * pictures. Render hands back RGBA bytes, four to a pixel, and writes the picture's size into its
 * last two arguments; Count then sorts the pixels into white, black and clear, so a test can judge
 * a picture by amounts. The last test swaps the log sink for a local list to count what a bad font
 * path reports.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/sdl_text.h"

namespace platform {
namespace {

struct Coverage {
  int white = 0;  // opaque light pixels
  int black = 0;  // opaque dark pixels
  int clear = 0;  // fully transparent pixels
};

Coverage Count(const std::vector<std::uint8_t>& rgba) {
  Coverage c;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    if (rgba[i + 3] == 0) ++c.clear;
    // Soft edges with middling alpha or brightness fall into no class, so the three counts need
    // not add up to the number of pixels.
    if (rgba[i + 3] > 240 && rgba[i] > 240 && rgba[i + 1] > 240 && rgba[i + 2] > 240) ++c.white;
    if (rgba[i + 3] > 240 && rgba[i] < 16 && rgba[i + 1] < 16 && rgba[i + 2] < 16) ++c.black;
  }
  return c;
}

TEST(SdlText, MeasuresChineseLinesInBothFonts) {
  SdlText text;
  ASSERT_TRUE(text.available());
  for (const char* font : {"heading", "body", SdlText::kBodyFont}) {
    SCOPED_TRACE(font);
    const engine::Vec2 four = text.Measure(font, 32, "灯会争锋");
    const engine::Vec2 two = text.Measure(font, 32, "灯会");
    // Chinese characters are square: about one size wide each.
    EXPECT_GT(four.x, 4 * 24.0f);
    EXPECT_LT(four.x, 4 * 40.0f);
    EXPECT_NEAR(four.x, 2 * two.x, 4.0f);
    EXPECT_GE(four.y, 30.0f);
    EXPECT_LT(four.y, 56.0f);
    // A larger size is larger; an empty line has no width but a line's height.
    EXPECT_GT(text.Measure(font, 64, "灯会争锋").x, 1.8f * four.x);
    const engine::Vec2 empty = text.Measure(font, 32, "");
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.y, four.y);
  }
}

TEST(SdlText, KnowsWhichGlyphsAFontHas) {
  SdlText text;
  for (const char* font : {"heading", "body"}) {
    SCOPED_TRACE(font);
    EXPECT_TRUE(text.HasGlyph(font, U'灯'));
    EXPECT_TRUE(text.HasGlyph(font, U'7'));
    EXPECT_FALSE(text.HasGlyph(font, U'\U0010FFFD'));
  }
}

TEST(SdlText, RendersWhiteGlyphsWithABlackOutlineAroundThem) {
  SdlText text;
  int width = 0, height = 0;
  const auto plain = text.Render("body", 40, 0, "锋A", width, height);
  const engine::Vec2 measured = text.Measure("body", 40, "锋A");
  EXPECT_NEAR(width, measured.x, 2);
  EXPECT_EQ(height, static_cast<int>(measured.y));
  // A fatal check, because the code below steps through whole pixels and first_white_column
  // indexes the bytes by width and height.
  ASSERT_EQ(plain.size(), static_cast<std::size_t>(width * height * 4));
  const Coverage p = Count(plain);
  EXPECT_GT(p.white, 100);
  EXPECT_EQ(p.black, 0);
  EXPECT_GT(p.clear, 0);
  // Every pixel carries white colour; only the alpha shapes the glyphs, so a tint colours them evenly.
  for (std::size_t i = 0; i < plain.size(); i += 4)
    if (plain[i + 3] > 0) {
      ASSERT_GT(plain[i], 240);
    }

  int outlined_width = 0, outlined_height = 0;
  const auto outlined = text.Render("body", 40, 3, "锋A", outlined_width, outlined_height);
  // An outline of 3 widens the picture on both sides: 2 * 3 = 6 more in each direction.
  EXPECT_EQ(outlined_width, width + 6);
  EXPECT_EQ(outlined_height, height + 6);
  const Coverage o = Count(outlined);
  EXPECT_GT(o.black, 100);
  EXPECT_GT(o.white, p.white / 2);
  EXPECT_GT(o.clear, 0);
  // The glyphs sit 3 pixels in: the first opaque white column of the outlined picture is 3 to the right.
  auto first_white_column = [](const std::vector<std::uint8_t>& rgba, int w, int h) {
    // Columns run in the outer loop so that the first hit is the leftmost one; -1 tells that there
    // is none.
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        if (px[3] > 240 && px[0] > 240) return x;
      }
    return -1;
  };
  EXPECT_NEAR(first_white_column(outlined, outlined_width, outlined_height),
              first_white_column(plain, width, height) + 3, 1);
}

TEST(SdlText, AFontThatCannotBeOpenedDrawsNothingAndIsReportedOnce) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  SdlText text;
  // Starting at -1 shows that the zeros below were written by Render.
  int width = -1, height = -1;
  EXPECT_EQ(text.Measure("/no/such/font.ttf", 20, "灯"), engine::Vec2(0, 0));
  EXPECT_TRUE(text.Render("/no/such/font.ttf", 20, 2, "灯", width, height).empty());
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_FALSE(text.HasGlyph("/no/such/font.ttf", U'灯'));
  // Empty text and size 0 also give no picture, but they must not log: the line count below allows
  // for the font alone.
  EXPECT_TRUE(text.Render("body", 20, 2, "", width, height).empty());
  EXPECT_TRUE(text.Render("body", 0, 0, "灯", width, height).empty());
  // The sink refers to the local list, so it is detached before the fatal check below can leave
  // the test.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace platform
