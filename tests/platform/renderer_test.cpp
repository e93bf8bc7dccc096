/*
 * Draws small scenes with SdlRenderer into an offscreen output, reads the pixels back and compares
 * them with colours worked out by hand. In the fixture's tests the path is Clear, Quad, then Take,
 * which presents and keeps the picture that At samples. State set on the renderer, such as the
 * target and the clip, stays until it is changed, so the order of calls decides where a quad
 * lands. The last tests make renderers of their own, for lifetime and for a large output.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/sdl_renderer.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vertex;

using Rgba = std::array<int, 4>;

constexpr int kSize = 64;

class OffscreenTest : public ::testing::Test {
 protected:
  OffscreenTest() : renderer(SdlRenderer::CreateOffscreen(kSize, kSize)) {}

  /// A quad over a rectangle of the output, uv 0 to 1, one colour at every corner.
  void Quad(const engine::Texture* texture, float x, float y, float w, float h, Color color,
            engine::Blend blend = engine::Blend::Normal) {
    // The corners go clockwise from the top left, with y growing downwards.
    const Vertex vertices[4] = {{{x, y}, color, {0, 0}},
                                {{x + w, y}, color, {1, 0}},
                                {{x + w, y + h}, color, {1, 1}},
                                {{x, y + h}, color, {0, 1}}};
    // Two triangles share the diagonal from corner 0 to corner 2 and do not overlap, so a
    // half-transparent quad blends once per pixel.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->Draw(texture, vertices, indices, blend);
  }

  /// Presents, reads the picture back and keeps it for At.
  void Take() {
    renderer->Present();
    pixels = renderer->ReadPixels(width, height);
    // A failed ASSERT leaves Take but not the test that called it, so the test goes on to its
    // samples.
    ASSERT_EQ(width, kSize);
    ASSERT_EQ(height, kSize);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));
  }
  Rgba At(int x, int y) const {
    // Four bytes per pixel, row after row: (20, 20) starts at (20 * 64 + 20) * 4 = 5200. There is
    // no range check, and Take must have filled pixels first.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // The allowance of 2 per channel covers rounding in the blend.
  static void ExpectNear(Rgba actual, Rgba expected) {
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(actual[c], expected[c], 2) << "channel " << c << " of " << actual[0] << "," << actual[1]
                                             << "," << actual[2] << "," << actual[3];
  }

  std::unique_ptr<SdlRenderer> renderer;
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
};

TEST_F(OffscreenTest, ATexturedQuadLandsWhereItsCornersAreWithItsTexelsInPlace) {
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->OutputSize(), Vec2(kSize, kSize));
  // Red, green on top; blue, white below.
  const std::uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto texture = renderer->CreateTexture(2, 2, rgba);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 2);
  renderer->Clear(Color::Bytes(0, 0, 0));
  // Covers 16 to 48 both ways, so each texel fills 16 by 16 pixels and they meet at 32; the
  // samples at 20 and 44 lie well inside.
  Quad(texture.get(), 16, 16, 32, 32, Color{});
  Take();
  ExpectNear(At(20, 20), {255, 0, 0, 255});
  ExpectNear(At(44, 20), {0, 255, 0, 255});
  ExpectNear(At(20, 44), {0, 0, 255, 255});
  ExpectNear(At(44, 44), {255, 255, 255, 255});
  // Outside the quad the clear colour stays.
  ExpectNear(At(4, 4), {0, 0, 0, 255});
  ExpectNear(At(60, 30), {0, 0, 0, 255});
}

TEST_F(OffscreenTest, VertexColoursTintAndBlendNormallyOrAdditively) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  auto texture = renderer->CreateTexture(1, 1, white);
  // Blue at 200 rather than 255 leaves room to tell a dimmed background from one that was added
  // to.
  renderer->Clear(Color::Bytes(0, 0, 200));
  Quad(texture.get(), 0, 0, 16, 16, Color::Bytes(128, 255, 0));                    // tinted
  Quad(nullptr, 16, 0, 16, 16, Color::Bytes(255, 0, 0, 128));                      // half red over blue
  Quad(nullptr, 32, 0, 16, 16, Color::Bytes(255, 0, 0), engine::Blend::Additive);  // red added to blue
  Quad(texture.get(), 48, 0, 16, 16, Color::Bytes(0, 255, 0, 128), engine::Blend::Additive);
  Take();
  ExpectNear(At(8, 8), {128, 255, 0, 255});
  // Normal blending: red is 255 * 128 / 255 = 128, and the blue behind keeps the other 127 parts,
  // 200 * 127 / 255, about 100.
  ExpectNear(At(24, 8), {128, 0, 100, 255});
  ExpectNear(At(40, 8), {255, 0, 200, 255});
  // Additive blending scales the source by its alpha, giving 128 green, but leaves the blue behind
  // at its full 200.
  ExpectNear(At(56, 8), {0, 128, 200, 255});
}

TEST_F(OffscreenTest, AGroupDrawnIntoAPictureFadesAsOneWhereItsPiecesOverlap) {
  renderer->Clear(Color::Bytes(255, 255, 255));
  auto target = renderer->CreateTarget(32, 32);
  ASSERT_TRUE(target);
  renderer->SetTarget(target.get());
  Quad(nullptr, 0, 0, 24, 24, Color::Bytes(255, 0, 0));  // two overlapping pieces
  Quad(nullptr, 8, 8, 24, 24, Color::Bytes(255, 0, 0));
  // Drawing must go back to the output before the picture itself is drawn, or it would be drawn
  // into itself.
  renderer->SetTarget(nullptr);
  // The fade is applied here, once, to the finished picture.
  Quad(target.get(), 0, 0, 32, 32, Color{1, 1, 1, 0.5f});
  Take();
  // Half red over white, the same where the pieces overlap as where they do not; untouched outside.
  ExpectNear(At(4, 4), {255, 128, 128, 255});
  // Drawn straight to the output at half strength, the overlap would fade twice and give about
  // 255, 64, 64.
  ExpectNear(At(16, 16), {255, 128, 128, 255});
  // Neither piece covers this corner of the picture. The test does not clear the target, so a new
  // one has to start out transparent for the white to show through.
  ExpectNear(At(28, 4), {255, 255, 255, 255});
}

TEST_F(OffscreenTest, AClipRectangleKeepsDrawingInsideIt) {
  renderer->Clear(Color::Bytes(0, 0, 0));
  renderer->SetClip(engine::Rect{16, 16, 16, 8});
  Quad(nullptr, 0, 0, kSize, kSize, Color{});
  renderer->SetClip(std::nullopt);
  Quad(nullptr, 0, 56, 8, 8, Color::Bytes(0, 255, 0));
  Take();
  // The clip spans x 16 to 31 and y 16 to 23. The samples are its first and last pixels and the
  // neighbours just outside, so an edge off by one fails.
  ExpectNear(At(16, 16), {255, 255, 255, 255});
  ExpectNear(At(31, 23), {255, 255, 255, 255});
  ExpectNear(At(15, 16), {0, 0, 0, 255});
  ExpectNear(At(32, 16), {0, 0, 0, 255});
  ExpectNear(At(16, 24), {0, 0, 0, 255});
  // Far outside the old clip, so it shows that nullopt lifted it.
  ExpectNear(At(4, 60), {0, 255, 0, 255});

  // A textured quad across the clip keeps its texels where they were.
  const std::uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto texture = renderer->CreateTexture(2, 2, rgba);
  renderer->Clear(Color::Bytes(0, 0, 0));
  renderer->SetClip(engine::Rect{32, 0, 32, 64});
  Quad(texture.get(), 0, 0, kSize, kSize, Color{});
  Take();
  ExpectNear(At(20, 20), {0, 0, 0, 255});
  // The whole quad gives each texel 32 pixels, so x 44 is in the right half, green. Were the
  // texture squeezed into the clipped part, x 44 would be 12 / 32 of the way across and show red.
  ExpectNear(At(44, 20), {0, 255, 0, 255});
  ExpectNear(At(44, 44), {255, 255, 255, 255});
  ExpectNear(At(20, 44), {0, 0, 0, 255});
}

TEST_F(OffscreenTest, LoadsPngPicturesAndRefusesWhatIsNotOne) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // RGBA32 means red, green, blue, alpha in byte order on either kind of machine. Width and height
  // differ so that swapping them is noticed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
  const std::string png = (folder / "green.png").string();
  ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0);
  SDL_FreeSurface(surface);
  // The name ends in .png, so the refusal has to come from the contents.
  const std::string not_png = (folder / "text.png").string();
  std::FILE* file = std::fopen(not_png.c_str(), "w");
  std::fputs("not a picture", file);
  std::fclose(file);

  auto texture = renderer->LoadTexture(png);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  renderer->Clear(Color::Bytes(0, 0, 0));
  Quad(texture.get(), 0, 0, kSize, kSize, Color{});
  Take();
  ExpectNear(At(32, 32), {10, 200, 30, 255});

  EXPECT_FALSE(renderer->LoadTexture((folder / "missing.png").string()));
  EXPECT_FALSE(renderer->LoadTexture(not_png));
  std::filesystem::remove_all(folder);
}

TEST(SdlRenderer, ATextureMayOutliveItsRenderer) {
  auto renderer = SdlRenderer::CreateOffscreen(8, 8);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  auto texture = renderer->CreateTexture(1, 1, white);
  // SDL destroys a renderer's textures along with it, so the texture object must know by now that
  // its SDL texture is gone.
  renderer.reset();
  texture.reset();  // frees nothing twice; the sanitizer build checks it
  SUCCEED();
}

// A panel's middle at 2400x1080 is one quad well over a thousand pixels across that shows the inner part of
// its picture; the software renderer once drew part of it from the wrong texels.
TEST(LargeTriangles, AQuadOverMostOfALargeOutputShowsOnlyTheTexelsItMapsTo) {
  constexpr int kWide = 2400, kHigh = 1080;
  auto renderer = SdlRenderer::CreateOffscreen(kWide, kHigh);
  ASSERT_TRUE(renderer);
  // A panel-sized picture: orange inside, a blue frame 72 texels wide around it.
  constexpr int kPictureWide = 720, kPictureHigh = 540, kFrame = 72;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPictureWide) * kPictureHigh * 4);
  for (int y = 0; y < kPictureHigh; ++y)
    for (int x = 0; x < kPictureWide; ++x) {
      // Orange fills x 72 to 647 and y 72 to 467.
      const bool inside =
          x >= kFrame && x < kPictureWide - kFrame && y >= kFrame && y < kPictureHigh - kFrame;
      const std::array<std::uint8_t, 4> texel = inside ? std::array<std::uint8_t, 4>{230, 120, 40, 255}
                                                       : std::array<std::uint8_t, 4>{0, 0, 255, 255};
      std::copy(texel.begin(), texel.end(),
                rgba.begin() + (static_cast<std::ptrdiff_t>(y) * kPictureWide + x) * 4);
    }
  auto texture = renderer->CreateTexture(kPictureWide, kPictureHigh, rgba.data());
  ASSERT_TRUE(texture);
  renderer->Clear(Color::Bytes(0, 0, 0));
  // Nine-sliced as panels are: a 4x4 grid of corners, the frame kept at 108 pixels on screen.
  const float xs[4] = {500, 608, 1792, 1900}, ys[4] = {1040, 932, 148, 40};
  // 72 / 720 is 0.1 and 72 / 540 is the same frame downwards, so the grid lines fall exactly on
  // the frame's inner edge. ys and vs both run from the bottom up, which keeps the picture
  // upright.
  const float us[4] = {0, 0.1f, 0.9f, 1}, vs[4] = {1, 1 - 72.0f / 540, 72.0f / 540, 0};
  std::vector<Vertex> vertices;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) vertices.push_back({{xs[i], ys[j]}, Color{}, {us[i], vs[j]}});
  std::vector<int> indices;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // The top-left index of a cell in rows of four points. The middle cell has at = 5 and gives
      // triangles 5, 6, 10 and 5, 10, 9, covering 1184 by 784 pixels.
      const int at = j * 4 + i;
      for (int index : {at, at + 1, at + 5, at, at + 5, at + 4}) indices.push_back(index);
    }
  renderer->Draw(texture.get(), vertices, indices, engine::Blend::Normal);
  renderer->Present();
  int width = 0, height = 0;
  const auto pixels = renderer->ReadPixels(width, height);
  ASSERT_EQ(width, kWide);
  int wrong = 0;
  // The samples stay at least 12 pixels inside the middle cell, which spans x 608 to 1792 and y
  // 148 to 932, so each of the 2204 should be orange. Counting the wrong ones keeps a failure to
  // one message.
  for (int py = 160; py < 920; py += 20)
    for (int px = 620; px < 1780; px += 20) {
      const std::size_t i = (static_cast<std::size_t>(py) * kWide + px) * 4;
      if (std::abs(pixels[i] - 230) > 3 || std::abs(pixels[i + 1] - 120) > 3 ||
          std::abs(pixels[i + 2] - 40) > 3)
        ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace platform
