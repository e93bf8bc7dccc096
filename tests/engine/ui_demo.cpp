// Draws the UI demo screen through SDL's software renderer into PNG files, for looking at the toolkit:
//   lantern_ui_demo CONTENT_DIR OUT_PREFIX
// writes OUT_PREFIX-16x9.png, -21x9.png and -4x3.png. A test helper only; the game's renderer is the
// platform's.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

// Owns the SDL texture and keeps the size beside it, so width and height need no query to SDL.
class SoftTexture : public engine::Texture {
 public:
  SoftTexture(SDL_Texture* texture, int w, int h) : texture_(texture), w_(w), h_(h) {}
  ~SoftTexture() override { SDL_DestroyTexture(texture_); }
  int width() const override { return w_; }
  int height() const override { return h_; }
  SDL_Texture* get() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int w_, h_;
};

// Draws the demo into a memory surface that Save can write out. The surface is created first and
// destroyed last, since the renderer points into it.
class SoftRenderer : public engine::Renderer {
 public:
  SoftRenderer(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // This mode governs triangles drawn without a texture; Make sets the same mode on each
    // texture. Draw ignores the blend it is given, so additive batches come out as ordinary alpha
    // blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ~SoftRenderer() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  std::unique_ptr<engine::Texture> LoadTexture(const std::string& path) override {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    auto t = Make(s);
    SDL_FreeSurface(s);
    return t;
  }
  std::unique_ptr<engine::Texture> CreateTexture(int w, int h, const std::uint8_t* rgba) override {
    // The surface only borrows the caller's pixels, and Make copies them into a texture. The cast
    // is needed because SDL asks for a mutable pointer; freeing the surface leaves the caller's
    // buffer alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    auto t = Make(s);
    SDL_FreeSurface(s);
    return t;
  }
  engine::Vec2 OutputSize() const override {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  }
  void Clear(engine::Color c) override {
    // Alpha is forced to 255, so the saved picture starts from an opaque background whatever
    // colour is asked for.
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
  }
  void Draw(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
            std::span<const int> indices, engine::Blend) override {
    std::vector<SDL_Vertex> out;
    for (const auto& v : vertices)
      out.push_back({{v.position.x, v.position.y},
                     {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                     {v.uv.x, v.uv.y}});
    SDL_Texture* t = texture ? static_cast<const SoftTexture*>(texture)->get() : nullptr;
    SDL_RenderGeometry(renderer_, t, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  void SetClip(std::optional<engine::Rect> clip) override {
    if (!clip) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    // The casts cut off fractions, so a clip starting at 10.8 starts at pixel 10.
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
               static_cast<int>(clip->h)};
    SDL_RenderSetClipRect(renderer_, &r);
  }
  // Pushes out any drawing SDL still holds queued, so that the surface is up to date for Save.
  void Present() override { SDL_RenderFlush(renderer_); }
  std::vector<std::uint8_t> ReadPixels(int& w, int& h) override {
    w = h = 0;
    return {};
  }
  bool Save(const std::string& path) { return IMG_SavePNG(surface_, path.c_str()) == 0; }

 private:
  // Copies the surface into a texture and leaves the surface to the caller, who still has to free
  // it. Returns null when SDL cannot make the texture.
  std::unique_ptr<engine::Texture> Make(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<SoftTexture>(t, s->w, s->h);
  }
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// Measures and draws text with SDL_ttf. Opened fonts are kept until destruction and closed before
// TTF_Quit, which must come after the last use of a font.
class SoftText : public engine::TextRasterizer {
 public:
  SoftText() { TTF_Init(); }
  ~SoftText() override {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
  }
  engine::Vec2 Measure(const std::string& font, int size, const std::string& text) override {
    int w = 0, h = 0;
    // Measured with outline 0, so the size leaves out any outline that Render adds. A font that
    // cannot be opened measures as 0 by 0.
    if (TTF_Font* f = Open(font, size, 0)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  std::vector<std::uint8_t> Render(const std::string& font, int size, int outline, const std::string& text,
                                   int& w, int& h) override {
    w = h = 0;
    TTF_Font* f = Open(font, size, outline);
    if (!f) return {};
    // White text takes on whatever vertex colour it is later multiplied by.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    w = rgba->w;
    h = rgba->h;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 4));
    // Copied row by row because SDL may pad each row: the source advances by pitch, the packed
    // output by w * 4.
    for (int y = 0; y < h; ++y)
      std::memcpy(out.data() + static_cast<std::size_t>(y * w * 4),
                  static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                  static_cast<std::size_t>(w * 4));
    SDL_FreeSurface(rgba);
    return out;
  }
  bool HasGlyph(const std::string& font, char32_t c) override {
    // The size merely selects a cache entry; whether the font has the character does not depend on
    // it.
    TTF_Font* f = Open(font, 24, 0);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c));
  }

 private:
  TTF_Font* Open(const std::string& font, int size, int outline) {
    // The outline is a setting on the font object itself, so it is part of the key; sharing one
    // object would let outlined text change plain text of the same size.
    auto key = std::make_tuple(font, size, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string path = font == "heading"
                                 ? "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"
                                 : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    // A failed open is stored as null too, so the file is not tried again on each call.
    fonts_[key] = f;
    return f;
  }
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace

// Renders the demo once per screen shape and returns 2 for missing arguments, 1 if a save failed
// or the world counted errors, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR OUT_PREFIX\n", argv[0]);
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const std::filesystem::path content_dir = argv[1];
  // The script is found beside this source file through the path given at compile time, so the
  // source tree must still be there when the program runs.
  const std::filesystem::path demo = std::filesystem::path(__FILE__).parent_path() / "ui_demo" / "demo.lua";
  int failures = 0;
  struct Size {
    const char* name;
    int w, h;
  };
  // The height stays at 1080 and only the width changes: 1080 * 21 / 9 gives 2520.
  for (const Size& size : {Size{"16x9", 1920, 1080}, Size{"21x9", 2520, 1080}, Size{"4x3", 1440, 1080}}) {
    // Everything is built anew for each shape, so no input or error count carries over. The world
    // comes last and is therefore destroyed first, before the renderer and text it was given
    // pointers to.
    engine::Registry registry;
    engine::RegisterEngine(registry);
    engine::Content content(registry);
    content.SetFolders(content_dir, content_dir / "baked");
    SoftRenderer renderer(size.w, size.h);
    SoftText text;
    engine::Services services;
    services.renderer = &renderer;
    services.text = &text;
    engine::World world(registry, content, services);
    content.AddScene("demo", demo.string(),
                     content.LoadLua(std::filesystem::relative(demo, content_dir).string()));
    world.LoadScene("demo");
    world.Frame();
    // Hold the shop button down, and type into the code field.
    auto shop = world.ui().FindButton("商城");
    // Pointer 1 is never released, so the button is still held when the picture is taken. The
    // field below is tapped with pointer 2 to leave that press alone.
    if (shop) world.input().PointerDown(1, shop->center);
    // Works as an if with its own variable: the break ends it after one pass, and a missing field
    // skips it.
    for (engine::Object* field = world.FindByName("Code"); field;) {
      const engine::Rect r = field->Get<engine::UiRect>()->CanvasRect();
      auto* canvas = world.FindByName("Demo")->Get<engine::Canvas>();
      // The field's centre is in canvas coordinates, while the pointer takes output pixels, hence
      // the conversion.
      const engine::Vec2 at = canvas->CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2}, renderer.OutputSize());
      world.input().PointerDown(2, at);
      world.input().PointerUp(2, at);
      break;
    }
    // The tap gets three frames before the text arrives, and the text gets ten before the picture
    // is drawn.
    for (int i = 0; i < 3; ++i) world.Frame();
    world.input().Text("春节快乐2025");
    for (int i = 0; i < 10; ++i) world.Frame();
    world.Draw();
    const std::string out = std::string(argv[2]) + "-" + size.name + ".png";
    if (!renderer.Save(out)) ++failures;
    std::printf("%s: %zu texts, %d errors\n", out.c_str(), world.ui().VisibleTexts().size(),
                world.error_count());
    failures += world.error_count();
  }
  // The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
  // status, where 256 failures would read as success.
  return failures == 0 ? 0 : 1;
}
