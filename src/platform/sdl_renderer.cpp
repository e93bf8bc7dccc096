#include "platform/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/log.h"

namespace platform {
namespace {

SDL_Texture* NewTexture(SDL_Renderer* renderer, SDL_Surface* rgba) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Art is baked for 1080p and drawn smaller or larger: filter it.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_BlendMode ToSdl(engine::Blend blend) {
  return blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

/// The corner a share `t` of the way from `a` to `b`, with its colour and texture coordinate.
engine::Vertex Lerp(const engine::Vertex& a, const engine::Vertex& b, float t) {
  engine::Vertex v;
  v.position = a.position + (b.position - a.position) * t;
  v.uv = a.uv + (b.uv - a.uv) * t;
  v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
             a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
  return v;
}

/// SDL's software renderer samples the wrong texels over part of a textured triangle that covers
/// much more than a few hundred thousand pixels (a panel's middle at 2400x1080 shows streaks).
/// Such triangles are cut into quarters and each piece is drawn by itself: drawn together, SDL takes
/// neighbouring pieces for rectangles and loses some. Only triangles wholly within the output are
/// cut: pieces that reach past its edge come out black or stop the program in SDL, while whole
/// triangles that do so, such as a stage's far layers, are drawn right.
constexpr float kLargestTriangleArea = 600.0f * 600.0f;

bool IsLarge(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c, engine::Vec2 output) {
  for (const engine::Vertex* v : {&a, &b, &c})
    if (!(v->position.x >= 0 && v->position.y >= 0 && v->position.x <= output.x && v->position.y <= output.y))
      return false;
  const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                      std::min({a.position.x, b.position.x, c.position.x});
  const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                       std::min({a.position.y, b.position.y, c.position.y});
  return width * height > kLargestTriangleArea;
}

/// Cuts a convex polygon to the part inside a rectangle, interpolating colours and texture coordinates.
std::vector<engine::Vertex> ClipPolygon(std::vector<engine::Vertex> polygon, const engine::Rect& rect) {
  const auto lerp = Lerp;
  // Each edge of the rectangle as: signed distance inside (>= 0 keeps).
  const std::array<std::function<float(engine::Vec2)>, 4> inside = {
      [&](engine::Vec2 p) { return p.x - rect.x; }, [&](engine::Vec2 p) { return rect.x + rect.w - p.x; },
      [&](engine::Vec2 p) { return p.y - rect.y; }, [&](engine::Vec2 p) { return rect.y + rect.h - p.y; }};
  std::vector<engine::Vertex> out;
  for (const auto& distance : inside) {
    if (polygon.empty()) break;
    out.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const engine::Vertex& a = polygon[i];
      const engine::Vertex& b = polygon[(i + 1) % polygon.size()];
      const float da = distance(a.position), db = distance(b.position);
      if (da >= 0) out.push_back(a);
      if ((da >= 0) != (db >= 0)) out.push_back(lerp(a, b, da / (da - db)));
    }
    polygon.swap(out);
  }
  return polygon;
}

}  // namespace

SdlTexture::~SdlTexture() {
  // SDL frees a renderer's textures with it; freeing one again would touch freed memory.
  if (!renderer_alive_.expired()) SDL_DestroyTexture(texture_);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), alive_(std::make_shared<int>(0)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::Log::Error("cannot create a {}x{} picture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    engine::Log::Error("cannot create a software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
  white_.reset();
  alive_.reset();
  if (surface_) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
}

std::unique_ptr<engine::Texture> SdlRenderer::LoadTexture(const std::string& path) {
  // Through a stream, so that on a phone the path can name a file inside the app's package.
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (!stream) {
    engine::Log::Error("cannot open picture {}: {}", path, SDL_GetError());
    return nullptr;
  }
  SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, "PNG");
  if (!loaded) {
    engine::Log::Error("cannot read picture {}: {}", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    engine::Log::Error("cannot convert picture {}: {}", path, SDL_GetError());
    return nullptr;
  }
  SDL_Texture* texture = NewTexture(renderer_, rgba);
  const int width = rgba->w, height = rgba->h;
  SDL_FreeSurface(rgba);
  if (!texture) {
    engine::Log::Error("cannot upload picture {}: {}", path, SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlTexture>(texture, width, height, alive_);
}

std::unique_ptr<engine::Texture> SdlRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::Log::Error("cannot wrap a {}x{} picture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Texture* texture = NewTexture(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    engine::Log::Error("cannot upload a {}x{} picture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlTexture>(texture, width, height, alive_);
}

engine::Vec2 SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Clear(engine::Color color) {
  SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
  SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::Blend blend) {
  if (vertices.empty()) return;
  vertices_.clear();
  auto add = [&](const engine::Vertex& v) {
    vertices_.push_back({{v.position.x, v.position.y},
                         {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                         // SDL refuses a whole draw for one coordinate a rounding step past 0 or 1.
                         {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
  };
  const std::size_t corners = indices.empty() ? vertices.size() : indices.size() - indices.size() % 3;
  auto corner = [&](std::size_t i) -> const engine::Vertex* {
    const std::size_t at = indices.empty() ? i : static_cast<std::size_t>(indices[i]);
    return at < vertices.size() ? &vertices[at] : nullptr;
  };
  const engine::Vec2 output = OutputSize();
  bool large = false;
  for (std::size_t i = 0; !large && i + 2 < corners; i += 3) {
    const engine::Vertex *a = corner(i), *b = corner(i + 1), *c = corner(i + 2);
    if (!a || !b || !c) return;
    large = IsLarge(*a, *b, *c, output);
  }
  if (clip_ || large) {
    // Triangles are cut to the clip here: SDL's software renderer drops a triangle that crosses its clip.
    for (std::size_t i = 0; i + 2 < corners; i += 3) {
      std::vector<engine::Vertex> triangle = {*corner(i), *corner(i + 1), *corner(i + 2)};
      if (clip_) triangle = ClipPolygon(std::move(triangle), *clip_);
      for (std::size_t k = 1; k + 1 < triangle.size(); ++k) {
        add(triangle[0]);
        add(triangle[k]);
        add(triangle[k + 1]);
      }
    }
    indices = {};
    if (vertices_.empty()) return;
  } else {
    for (const auto& v : vertices) add(v);
  }
  // Flat colour is drawn with a white texel: SDL's software renderer ignores the blend mode of
  // untextured triangles, and one path keeps both renderers alike.
  if (!texture) {
    if (!white_) {
      const std::uint8_t white[4] = {255, 255, 255, 255};
      white_ = CreateTexture(1, 1, white);
      if (!white_) return;
    }
    texture = white_.get();
  }
  // Every texture of the game comes from this renderer.
  SDL_Texture* sdl_texture = static_cast<const SdlTexture*>(texture)->texture();
  SDL_SetTextureBlendMode(sdl_texture, ToSdl(blend));
  if (large) {
    DrawPiecewise(sdl_texture, output);
    return;
  }
  const int index_count = static_cast<int>(indices.size() - indices.size() % 3);
  if (SDL_RenderGeometry(renderer_, sdl_texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         index_count > 0 ? indices.data() : nullptr, index_count) != 0) {
    if (!reported_draw_error_) engine::Log::Error("drawing failed: {}", SDL_GetError());
    reported_draw_error_ = true;
  }
}

void SdlRenderer::DrawPiecewise(SDL_Texture* texture, engine::Vec2 output) {
  std::vector<SDL_Vertex> triangles;
  triangles.swap(vertices_);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    DrawPiece(texture, triangles[i], triangles[i + 1], triangles[i + 2], output);
  triangles.swap(vertices_);
}

void SdlRenderer::DrawPiece(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                            const SDL_Vertex& c, engine::Vec2 output) {
  auto to_engine = [](const SDL_Vertex& v) {
    return engine::Vertex{{v.position.x, v.position.y},
                          engine::Color::Bytes(v.color.r, v.color.g, v.color.b, v.color.a),
                          {v.tex_coord.x, v.tex_coord.y}};
  };
  const engine::Vertex ea = to_engine(a), eb = to_engine(b), ec = to_engine(c);
  if (IsLarge(ea, eb, ec, output)) {
    auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
      auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
      return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                        {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
                         half(p.color.a, q.color.a)},
                        {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
    };
    const SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
    DrawPiece(texture, a, ab, ca, output);
    DrawPiece(texture, ab, b, bc, output);
    DrawPiece(texture, ca, bc, c, output);
    DrawPiece(texture, ab, bc, ca, output);
    return;
  }
  const SDL_Vertex piece[3] = {a, b, c};
  if (SDL_RenderGeometry(renderer_, texture, piece, 3, nullptr, 0) != 0) {
    if (!reported_draw_error_) engine::Log::Error("drawing failed: {}", SDL_GetError());
    reported_draw_error_ = true;
  }
}

std::unique_ptr<engine::Texture> SdlRenderer::CreateTarget(int width, int height) {
  if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    engine::Log::Warning("no {}x{} picture to draw into: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<SdlTexture>(texture, width, height, alive_);
}

void SdlRenderer::SetTarget(engine::Texture* target) {
  SDL_Texture* texture = target ? static_cast<SdlTexture*>(target)->texture() : nullptr;
  SDL_SetRenderTarget(renderer_, texture);
  if (texture) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
  }
}

void SdlRenderer::SetClip(std::optional<engine::Rect> clip) {
  clip_.reset();
  if (!clip) return;
  // Whole pixels that the rectangle covers at least half of.
  const float left = std::round(clip->x), top = std::round(clip->y);
  const float right = std::round(clip->x + clip->w), bottom = std::round(clip->y + clip->h);
  clip_ = engine::Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void SdlRenderer::Present() {
  if (!surface_ && keep_pictures_) kept_ = ReadTarget(kept_width_, kept_height_);
  SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> SdlRenderer::ReadTarget(int& width, int& height) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  width = height = 0;
  if (pixels.empty()) return {};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    engine::Log::Error("cannot read the picture back: {}", SDL_GetError());
    return {};
  }
  width = w;
  height = h;
  return pixels;
}

std::vector<std::uint8_t> SdlRenderer::ReadPixels(int& width, int& height) {
  if (surface_) return ReadTarget(width, height);
  width = kept_width_;
  height = kept_height_;
  return kept_;
}

}  // namespace platform
