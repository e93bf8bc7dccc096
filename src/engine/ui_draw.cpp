// Drawing the UI: image geometry (fills, nine-slice, circles), text wrapping and the text line cache.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui.h"
#include "engine/ui_layout.h"

namespace engine {

// ------------------------------------------------------------------------------------------ UTF-8

namespace utf8 {

// Callers must keep `at` below `text.size()`. Every path moves `at` forward by at least one byte,
// so a loop that runs until the end of the text terminates even on broken input.
char32_t Next(const std::string& text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  int length = first < 0x80           ? 1
               : (first >> 5) == 0x6  ? 2
               : (first >> 4) == 0xE  ? 3
               : (first >> 3) == 0x1E ? 4
                                      : 0;
  // A stray continuation byte, an impossible lead byte and a sequence cut off by the end of the
  // text all end up here, before any following byte is read.
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return 0xFFFD;
  }
  // The lead byte keeps only its payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
  // 4. For E5 9B BD the lead gives 5, then the loop makes 0x15B and finally 0x56FD.
  char32_t c = length == 1 ? first : first & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded again on
      // its own: C3 41 reads as U+FFFD and then 'A'.
      ++at;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return c;
}

// Counts by the same decoding as Next, so each byte that cannot be decoded adds one to the result.
std::size_t Count(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); ++n) Next(text, at);
  return n;
}

// The inverse of Next for valid code points: the ranges pick 1 to 4 bytes, and each byte after the
// first carries six bits. U+56FD becomes E5 9B BD.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace utf8

// ------------------------------------------------------------------------------------------ wrapping

namespace {

/// Punctuation that never starts a line.
bool IsClosing(char32_t c) {
  static const std::u32string closing = U"，。！？）」』、；：”’》】〉〕…—·％,.!?)]}%:;>～";
  return closing.find(c) != std::u32string::npos;
}

/// Punctuation that never ends a line.
bool IsOpening(char32_t c) {
  static const std::u32string opening = U"（「『“‘《【〈〔([{<";
  return opening.find(c) != std::u32string::npos;
}

/// Characters that stand alone for breaking: wide ones, and the general punctuation that Chinese uses.
bool BreaksAlone(char32_t c) { return utf8::IsWide(c) || (c >= 0x2014 && c <= 0x2026); }

// The smallest unit of wrapping: a run of Latin text, a single wide character, a run of blanks, or
// one line feed.
struct Piece {
  std::string text;
  enum Kind { Word, Space, Newline } kind = Word;
  bool glued = false;  ///< no break is allowed before it
};

// Joining the texts of all the pieces gives back the input, since each decoded character's
// original bytes are copied, invalid ones included.
std::vector<Piece> SplitPieces(const std::string& text) {
  std::vector<Piece> pieces;
  char32_t previous = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(text, at);
    const std::string bytes = text.substr(start, at - start);
    if (c == '\n') {
      pieces.push_back({bytes, Piece::Newline, false});
    } else if (c == ' ' || c == '\t' || c == 0x3000) {
      if (!pieces.empty() && pieces.back().kind == Piece::Space) {
        pieces.back().text += bytes;
      } else {
        pieces.push_back({bytes, Piece::Space, false});
      }
    } else {
      const bool alone = BreaksAlone(c);
      // A character extends the last piece only if neither it nor the one before stands alone.
      // "ab国c" therefore gives three pieces, "ab", "国" and "c", with a break allowed between them.
      const bool continues = !pieces.empty() && pieces.back().kind == Piece::Word && !alone &&
                             !BreaksAlone(previous) && previous != 0;
      if (continues) {
        pieces.back().text += bytes;  // more of a Latin word
      } else {
        const bool after_word = !pieces.empty() && pieces.back().kind == Piece::Word;
        // Glue forbids a break before closing punctuation and after opening punctuation. "「你好」"
        // splits into four pieces with the second and fourth glued, which WrapText turns into the
        // groups "「你" and "好」".
        pieces.push_back({bytes, Piece::Word, after_word && (IsClosing(c) || IsOpening(previous))});
      }
    }
    previous = (c == ' ' || c == '\n') ? 0 : c;
  }
  return pieces;
}

}  // namespace

// Greedy wrapping: each group joins the current line if the whole line still measures within
// `width`. `width` and the result of `measure` must be in the same unit; DrawText passes pixels
// for both. The result has at least one line, even for empty text.
std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::vector<Piece> pieces = SplitPieces(text);
  // Glue pieces that may not be parted into groups: a group moves to the next line whole.
  struct Group {
    std::string text;
    bool space = false;
    bool newline = false;
  };
  std::vector<Group> groups;
  for (auto& piece : pieces) {
    if (piece.kind == Piece::Word && piece.glued && !groups.empty() && !groups.back().space &&
        !groups.back().newline) {
      groups.back().text += piece.text;
    } else {
      groups.push_back({piece.text, piece.kind == Piece::Space, piece.kind == Piece::Newline});
    }
  }
  std::string line;
  std::string space;  // spaces waiting between the line and its next word
  // The whole candidate is measured each time instead of adding up widths, so whatever the
  // measurer does between neighbouring characters is counted.
  auto fits = [&](const std::string& candidate) { return measure(candidate) <= width; };
  auto flush = [&] {
    lines.push_back(line);
    line.clear();
    space.clear();
  };
  for (const auto& group : groups) {
    if (group.newline) {
      flush();
      continue;
    }
    if (group.space) {
      // Blanks at the start of a line are dropped. Others wait in `space` and are written only
      // when another group follows on the same line, so a wrapped line neither ends nor begins
      // with them.
      if (!line.empty()) space += group.text;
      continue;
    }
    const std::string candidate = line + space + group.text;
    if (line.empty() || fits(candidate)) {
      if (line.empty() && !fits(group.text)) {
        // Too wide alone: break it between characters.
        std::size_t at = 0;
        while (at < group.text.size()) {
          const std::size_t start = at;
          utf8::Next(group.text, at);
          const std::string c = group.text.substr(start, at - start);
          // The check for an empty line lets one character through even when it is wider than
          // `width`. Without it a very narrow box would produce empty lines. The remainder stays
          // in `line`, so the next group can continue after it.
          if (!line.empty() && !fits(line + c)) flush();
          line += c;
        }
        continue;
      }
      line = candidate;
      space.clear();
      continue;
    }
    // The group does not fit behind the current text. With ten units per character and a width of
    // 50, "ab cde" would need 60, so "ab" is emitted and "cde" starts the next line.
    flush();
    if (fits(group.text)) {
      line = group.text;
    } else {
      std::size_t at = 0;
      while (at < group.text.size()) {
        const std::size_t start = at;
        utf8::Next(group.text, at);
        const std::string c = group.text.substr(start, at - start);
        if (!line.empty() && !fits(line + c)) flush();
        line += c;
      }
    }
  }
  // Adds the unfinished last line. Empty text still yields one empty line, and "a\n" yields "a"
  // and "", which leaves a line for a caret after the final line feed.
  if (!line.empty() || lines.empty() || (!groups.empty() && groups.back().newline)) lines.push_back(line);
  return lines;
}

// ------------------------------------------------------------------------------------------ geometry

namespace {

using Polygon = std::vector<Vec2>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Corners run around the outline from the low x, low y one. Clipping, ray tests and fans all rely
// on neighbouring entries being joined by an edge.
Polygon RectPolygon(Rect r) {
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

Polygon EllipsePolygon(Rect r) {
  constexpr int kSides = 64;
  Polygon out;
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  for (int i = 0; i < kSides; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    out.push_back({c.x + std::cos(a) * r.w * 0.5f, c.y + std::sin(a) * r.h * 0.5f});
  }
  return out;
}

/// Keeps the part of a polygon inside a rectangle.
Polygon ClipPolygon(const Polygon& in, Rect r) {
  Polygon out = in;
  // One pass cuts the polygon by one edge line: it keeps the inside corners and adds a point
  // wherever an edge crosses. Four passes cut it to the rectangle, and a convex input stays
  // convex, as AddFan needs.
  auto clip = [&](auto inside, auto cut) {
    Polygon kept;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const Vec2 a = out[i], b = out[(i + 1) % out.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) kept.push_back(a);
      if (ia != ib) kept.push_back(cut(a, b));
    }
    out = std::move(kept);
  };
  auto at_x = [](float x) {
    return [x](Vec2 a, Vec2 b) {
      // `cut` runs only when the two ends lie on different sides, so the divisor cannot be zero.
      // From x 0 to x 10 with the limit at 4, t is 0.4.
      const float t = (x - a.x) / (b.x - a.x);
      return Vec2{x, a.y + (b.y - a.y) * t};
    };
  };
  auto at_y = [](float y) {
    return [y](Vec2 a, Vec2 b) {
      const float t = (y - a.y) / (b.y - a.y);
      return Vec2{a.x + (b.x - a.x) * t, y};
    };
  };
  const float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
  clip([&](Vec2 p) { return p.x >= x0; }, at_x(x0));
  if (!out.empty()) clip([&](Vec2 p) { return p.x <= x1; }, at_x(x1));
  if (!out.empty()) clip([&](Vec2 p) { return p.y >= y0; }, at_y(y0));
  if (!out.empty()) clip([&](Vec2 p) { return p.y <= y1; }, at_y(y1));
  return out;
}

/// Where a ray from inside a convex polygon leaves it.
Vec2 RayExit(const Polygon& polygon, Vec2 from, Vec2 direction) {
  Vec2 best = from;
  float best_t = -1;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], e = polygon[(i + 1) % polygon.size()] - p;
    const float denominator = Cross(direction, e);
    if (std::fabs(denominator) < 1e-12f) continue;
    const float t = Cross(p - from, e) / denominator;
    const float u = Cross(p - from, direction) / denominator;
    // The small tolerance on u keeps a ray through a corner from slipping between the two edges
    // that meet there because of rounding.
    if (t > 0 && u >= -1e-5f && u <= 1 + 1e-5f && (best_t < 0 || t < best_t)) {
      best_t = t;
      best = from + direction * t;
    }
  }
  return best;
}

/// The part of a convex polygon swept from the top by `amount` of a turn: a fan whose first point is the
/// centre.
Polygon Pie(const Polygon& polygon, Vec2 center, float amount, bool clockwise) {
  // `amount` is a share of the angle, not of the area, and ImageMesh passes only values between 0
  // and 1. For a square from -1 to 1, half a turn clockwise gives the centre, (0,1), (1,1), (1,-1)
  // and (0,-1).
  const float turn = 2.0f * std::numbers::pi_v<float>;
  const float sweep = amount * turn;
  const float side = clockwise ? 1.0f : -1.0f;
  // Angle 0 points to the top, towards larger y. `side` mirrors x for the other turning sense, and
  // angle_of must use the same convention to match.
  auto direction = [&](float angle) { return Vec2{side * std::sin(angle), std::cos(angle)}; };
  auto angle_of = [&](Vec2 p) {
    float a = std::atan2(side * (p.x - center.x), p.y - center.y);
    if (a < 0) a += turn;
    return a;
  };
  std::vector<std::pair<float, Vec2>> corners;
  for (const Vec2& p : polygon) {
    const float a = angle_of(p);
    // Corners lying on the start or end ray are left out, because RayExit already supplies those
    // points and they would give triangles with no area.
    if (a > 1e-6f && a < sweep - 1e-6f) corners.emplace_back(a, p);
  }
  // The outline may start anywhere and run against the sweep, so the corners are put into sweep
  // order before the fan is built.
  std::sort(corners.begin(), corners.end(), [](auto& x, auto& y) { return x.first < y.first; });
  // The centre has to come first because AddFan takes its first point as the hub. Past half a turn
  // the shape is no longer convex, and only a fan from the centre covers it correctly.
  Polygon out{center, RayExit(polygon, center, direction(0))};
  for (auto& [a, p] : corners) out.push_back(p);
  out.push_back(RayExit(polygon, center, direction(sweep)));
  return out;
}

// `rect` is the full image rectangle, not the bounds of the polygon, so a partly filled image is
// cropped and not squeezed: a quarter fill from the left ends at u = 0.25. v runs downwards, 0 at
// the top edge.
void AddFan(UiMesh& mesh, const Polygon& polygon, Rect rect, Color color) {
  if (polygon.size() < 3) return;
  const int base = static_cast<int>(mesh.vertices.size());
  for (const Vec2& p : polygon) {
    const Vec2 uv{rect.w != 0 ? (p.x - rect.x) / rect.w : 0, rect.h != 0 ? 1 - (p.y - rect.y) / rect.h : 0};
    mesh.vertices.push_back({p, color, uv});
  }
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

void AddSliced(UiMesh& mesh, const Image& image, Rect rect, Color color) {
  // `image.picture` is dereferenced without a test, so the caller must have checked that it is
  // set, as ImageMesh does.
  const Picture& picture = *image.picture.Get();
  const float pw = static_cast<float>(std::max(1, picture.width()));
  const float ph = static_cast<float>(std::max(1, picture.height()));
  const float k = Image::kPicturePixelsPerUnit;
  float left = image.border.left / k, right = image.border.right / k;
  float bottom = image.border.bottom / k, top = image.border.top / k;
  // Borders too large for the rectangle shrink in proportion so that they meet and do not overlap:
  // 30 and 10 in a width of 20 become 15 and 5. The texture coordinates below keep the full
  // borders, so the corners are squeezed, not cropped.
  if (left + right > rect.w && left + right > 0) {
    const float shrink = rect.w / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > rect.h && bottom + top > 0) {
    const float shrink = rect.h / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
  const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.h - top, rect.y + rect.h};
  const float us[4] = {0, image.border.left / pw, 1 - image.border.right / pw, 1};
  const float vs[4] = {1, 1 - image.border.bottom / ph, image.border.top / ph, 0};
  const int base = static_cast<int>(mesh.vertices.size());
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({{xs[i], ys[j]}, color, {us[i], vs[j]}});
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // The 16 vertices form rows of four from the bottom up, so a + 4 is directly above a. Each
      // of the nine cells becomes two triangles along its diagonal from a to a + 5.
      const int a = base + j * 4 + i;
      for (int index : {a, a + 1, a + 5, a, a + 5, a + 4}) mesh.indices.push_back(index);
    }
}

}  // namespace

// Adds absolute triangle areas, so winding does not matter, but overlapping triangles are counted
// more than once.
float UiMesh::Area() const {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
    const Vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
    const Vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
    area += std::fabs(Cross(b - a, c - a)) * 0.5f;
  }
  return area;
}

// Builds the mesh in the rectangle's own units. An empty rectangle or a fill of zero gives an
// empty mesh, which DrawNode skips. Slicing applies only to unfilled, non-circular images with a
// picture; a filled image stretches its picture over the full rectangle.
UiMesh ImageMesh(const Image& image, Rect rect, Color color) {
  UiMesh mesh;
  if (rect.w <= 0 || rect.h <= 0) return mesh;
  const auto method = static_cast<FillMethod>(image.fill_method);
  const bool filled =
      method == FillMethod::Horizontal || method == FillMethod::Vertical || method == FillMethod::Radial;
  // NaN is tested first because std::clamp would return it unchanged and both later comparisons
  // with it would be false.
  const float amount = std::isnan(image.fill_amount) ? 0.0f : std::clamp(image.fill_amount, 0.0f, 1.0f);
  if (filled && amount <= 0) return mesh;
  if (!filled && !image.circle && image.sliced && image.picture) {
    AddSliced(mesh, image, rect, color);
    return mesh;
  }
  const Polygon shape = image.circle ? EllipsePolygon(rect) : RectPolygon(rect);
  if (!filled || amount >= 1) {
    AddFan(mesh, shape, rect, color);
    return mesh;
  }
  if (method == FillMethod::Radial) {
    AddFan(mesh, Pie(shape, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, amount, image.fill_clockwise),
           rect, color);
    return mesh;
  }
  Rect kept = rect;
  // With x = 10, width 200 and an amount of 0.25, the kept part is 50 wide and starts at 10, or at
  // 160 when filled from the far end. For a vertical fill the far end is the top.
  const bool from_far_end = image.fill_origin == 1;
  if (method == FillMethod::Horizontal) {
    kept.w = rect.w * amount;
    if (from_far_end) kept.x = rect.x + rect.w - kept.w;
  } else {
    kept.h = rect.h * amount;
    if (from_far_end) kept.y = rect.y + rect.h - kept.h;
  }
  AddFan(mesh, image.circle ? ClipPolygon(shape, kept) : RectPolygon(kept), rect, color);
  return mesh;
}

// ------------------------------------------------------------------------------------------ drawing

namespace {

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Scales canvas units to output pixels and turns y around, since the canvas counts up from the
// bottom. At scale 2 and an output height of 1080, a clip at y 100 with height 50 starts at pixel
// row 780.
std::optional<Rect> ClipOnScreen(const std::optional<Rect>& clip, const Canvas& canvas, Vec2 output) {
  if (!clip) return std::nullopt;
  const float s = canvas.Scale(output);
  return Rect{clip->x * s, output.y - (clip->y + clip->h) * s, clip->w * s, clip->h * s};
}

}  // namespace

void UiSystem::DrawCanvas(Canvas& canvas, DrawContext& context) {
  const long frame = world_.time().frame();
  // Several canvases may be drawn in one frame, but the line cache ages once per frame. This has
  // to come before any drawing, because RenderLine stamps lines with draw_frame_.
  if (frame != draw_frame_) {
    draw_frame_ = frame;
    DropOldLines();
  }
  LayoutCanvas(canvas);
  DrawNode(canvas.object(), CanvasWalk(canvas, context.output), canvas, context);
}

void UiSystem::DrawNode(Object& object, const UiWalk& walk, Canvas& canvas, DrawContext& context) {
  if (walk.alpha <= 0) return;  // a faded-out subtree draws nothing (it may still block pointers)
  // Only this copy gets the press scaling, and the children are walked from it, so a button's
  // label shrinks together with its picture.
  UiWalk look = walk;
  auto* button = walk.parts.button;
  if (button && button->press_look_ > 0 && button->press_scale != 1.0f) {
    // press_look_ blends the scale in: with a press_scale of 0.9 and a press_look_ of 0.5, k is
    // 0.95. The scaling is about the pivot, or the centre if there is no UiRect.
    const float k = 1.0f - (1.0f - button->press_scale) * button->press_look_;
    Vec2 about{walk.rect.x + walk.rect.w * 0.5f, walk.rect.y + walk.rect.h * 0.5f};
    if (auto* rect = walk.parts.rect)
      about = {walk.rect.x + walk.rect.w * rect->pivot.x, walk.rect.y + walk.rect.h * rect->pivot.y};
    look.place = walk.place.ScaledAbout(about, {k, k});
  }
  if (auto* image = walk.parts.image) {
    Color color = image->color;
    if (button) {
      Color tint{1, 1, 1, 1};
      if (!button->Interactable()) {
        tint = button->disabled_tint;
      } else {
        // The pressed tint is mixed over the hover result, so at a full press_look_ of 1 only
        // pressed_tint remains.
        tint = Mix(tint, button->hover_tint, button->hover_look_);
        tint = Mix(tint, button->pressed_tint, button->press_look_);
      }
      color = color * tint;
    }
    color.a *= walk.alpha;
    const Picture* picture = image->picture.TryGet();
    // A button with a pressed picture shows it instead of darkening while held.
    if (button && button->pressed_picture && button->press_look_ > 0.5f) {
      picture = button->pressed_picture.TryGet();
      if (button->Interactable())
        color = image->color * Mix({1, 1, 1, 1}, button->hover_tint, button->hover_look_);
      color.a *= walk.alpha;
    }
    const Texture* texture = picture ? picture->GetTexture(&context.renderer) : nullptr;
    // An image without a picture is drawn as a plain coloured shape. One whose picture yields no
    // texture is left out, so that no solid block appears in its place.
    if (color.a > 0 && (texture || !picture)) {
      UiMesh mesh = ImageMesh(*image, look.rect, color);
      if (!mesh.indices.empty()) {
        DrawItem item;
        item.layer = DrawLayer::Screen;
        item.order = canvas.sorting_order;
        item.texture = texture;
        item.clip = ClipOnScreen(look.clip, canvas, context.output);
        item.indices = std::move(mesh.indices);
        // Vertices pass through two conversions: the element's placement into canvas units, then
        // CanvasToScreen for the output. The clip is converted separately by ClipOnScreen.
        for (auto& v : mesh.vertices)
          item.vertices.push_back(
              {canvas.CanvasToScreen(look.place.Apply(v.position), context.output), v.color, v.uv});
        context.list.Add(std::move(item));
      }
    }
  }
  if (auto* text = walk.parts.text) DrawText(*text, look, canvas, context);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (!child || !child->ActiveSelf() || !child->Alive() || child->PendingDestroy()) continue;
    const UiWalk below = ChildWalk(look, *child);
    if (below.parts.canvas) continue;  // a nested canvas draws itself
    DrawNode(*child, below, canvas, context);
  }
}

// Sizes are in output pixels and cached by font, pixel size and text. The result is returned by
// value, so emptying the cache below costs only repeated measuring. Without a rasterizer, "国ab" at
// 20 pixels is 40 wide.
Vec2 UiSystem::MeasureLine(const std::string& font, int pixels, const std::string& line) {
  auto key = std::make_tuple(font, pixels, line);
  if (auto it = measures_.find(key); it != measures_.end()) return it->second;
  Vec2 size{0, 0};
  if (TextRasterizer* rasterizer = world_.services().text) {
    size = rasterizer->Measure(font, pixels, line);
  } else {
    // Without a rasterizer: wide characters are square, the rest half as wide.
    std::size_t at = 0;
    while (at < line.size())
      size.x += utf8::IsWide(utf8::Next(line, at)) ? static_cast<float>(pixels) : pixels * 0.5f;
    size.y = std::ceil(static_cast<float>(pixels) * 1.2f);
  }
  if (measures_.size() > 20000) measures_.clear();
  measures_[key] = size;
  return size;
}

// The returned pointer refers to an entry of lines_ and must not be kept beyond the current
// drawing, since DropOldLines may erase it. Null means there is nothing to draw.
UiSystem::Line* UiSystem::RenderLine(const std::string& font, int pixels, int outline,
                                     const std::string& utf8, bool whiten) {
  // `whiten` is not part of the key. That works because DrawText whitens exactly when the outline
  // is above zero; a caller combining them differently would get whichever variant was cached
  // first.
  LineKey key{utf8, font, pixels, outline};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    TextRasterizer* rasterizer = world_.services().text;
    Renderer* renderer = world_.services().renderer;
    if (!rasterizer || !renderer) return nullptr;
    Line line;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba = rasterizer->Render(font, pixels, outline, utf8, width, height);
    // The buffer must hold four bytes per pixel before it is handed on. A result that fails this
    // is still stored, without a texture, so the same line is not rasterized again on every draw.
    if (width > 0 && height > 0 &&
        rgba.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
      // An outline is drawn as the whole fat glyph in the outline colour, with the glyphs over it.
      if (whiten)
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
      line.texture = renderer->CreateTexture(width, height, rgba.data());
      line.size = {static_cast<float>(width), static_cast<float>(height)};
    }
    it = lines_.emplace(key, std::move(line)).first;
  }
  it->second.last_used = draw_frame_;
  return it->second.texture ? &it->second : nullptr;
}

void UiSystem::DropOldLines() {
  // Texts are set every frame: lines unused for ten seconds go, and everything unused this frame when there
  // are many.
  const bool crowded = lines_.size() > 3000;
  if (!crowded && draw_frame_ % 60 != 0) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // This runs before the new frame draws, so lines used in the previous frame carry draw_frame_
    // - 1 and survive even when crowded. At frame 900 the regular sweep drops those last used
    // before frame 300.
    const bool old =
        it->second.last_used < draw_frame_ - 600 || (crowded && it->second.last_used < draw_frame_ - 1);
    it = old ? lines_.erase(it) : std::next(it);
  }
}

void UiSystem::DrawText(Text& text, const UiWalk& walk, Canvas& canvas, DrawContext& context) {
  const Vec2 output = context.output;
  const float s = canvas.Scale(output);
  // Text is rasterized at its final pixel size: size 20 at scale 1.5 gives 30 pixels. Rounding
  // never goes below one pixel, and a requested outline likewise keeps at least one.
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.size) * s)));
  const int outline = text.outline > 0 ? std::max(1, static_cast<int>(std::lround(text.outline * s))) : 0;
  const float width = walk.rect.w * s;
  // Holds everything that decides the line breaks, so wrapping is redone only on a change. The
  // width counts in quarter pixels, which hides tiny layout noise: 100 and 100.05 both give 400.
  // Any new input to the wrapping has to be added here.
  const std::string key = text.text + '\x1f' + text.font + '\x1f' + std::to_string(pixels) + '\x1f' +
                          (text.wrap ? std::to_string(std::lround(width * 4)) : std::string("-"));
  if (key != text.wrapped_for_) {
    text.wrapped_for_ = key;
    text.lines_.clear();
    if (text.wrap) {
      text.lines_ = WrapText(text.text, width,
                             [&](const std::string& run) { return MeasureLine(text.font, pixels, run).x; });
    } else {
      std::size_t start = 0;
      while (true) {
        const std::size_t end = text.text.find('\n', start);
        text.lines_.push_back(
            text.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
  }
  if (text.text.empty() && !text.caret_) return;
  // One fixed wide character sets the height of every line, so the spacing does not depend on
  // which letters a line contains.
  float line_height = MeasureLine(text.font, pixels, "国").y;
  if (line_height <= 0) line_height = std::ceil(static_cast<float>(pixels) * 1.2f);
  const float line_units = line_height / s;
  const Rect& r = walk.rect;
  const int align = std::clamp(text.align, 0, 8);
  // Alignment counts row by row from the top left: 5 is row 1, column 2, the middle right.
  const int row = align / 3, column = align % 3;
  const std::size_t count = std::max<std::size_t>(1, text.lines_.size());
  const float block = static_cast<float>(count) * line_units;
  // `top` is the upper edge of the whole text block, with y going up. In a box from 0 to 100 with
  // two lines of 20, it is 100, 70 or 40 for the three rows.
  const float top = row == 0 ? r.y + r.h : row == 1 ? r.y + r.h * 0.5f + block * 0.5f : r.y + block;
  Color fill = text.color;
  fill.a *= walk.alpha * text.alpha_scale_;
  Color ring = text.outline_color;
  ring.a *= walk.alpha * text.color.a * text.alpha_scale_;
  const std::optional<Rect> clip = ClipOnScreen(walk.clip, canvas, output);
  const bool snap = walk.place.scale.x == 1.0f && walk.place.scale.y == 1.0f;
  // A box given by its top left corner in local units and its size in pixels.
  auto quad = [&](const Texture* texture, Vec2 top_left, Vec2 size_pixels, Color color) {
    Vec2 a = canvas.CanvasToScreen(walk.place.Apply(top_left), output);
    Vec2 b = canvas.CanvasToScreen(
        walk.place.Apply(Vec2{top_left.x + size_pixels.x / s, top_left.y - size_pixels.y / s}), output);
    // Unscaled text sits on whole pixels, and b is recomputed from the rounded a so that the quad
    // has exactly the texture's size. Scaled text is left alone, as rounding would make it jump
    // during a press animation.
    if (snap) {
      a = {std::round(a.x), std::round(a.y)};
      b = {a.x + size_pixels.x, a.y + size_pixels.y};
    }
    const Vec2 corners[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    context.list.AddQuad(DrawLayer::Screen, canvas.sorting_order, 0, texture, corners, {0, 0, 1, 1}, color,
                         Blend::Normal, clip);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::string line = i < text.lines_.size() ? text.lines_[i] : std::string();
    const float line_width = line.empty() ? 0 : MeasureLine(text.font, pixels, line).x / s;
    const float x = column == 0   ? r.x
                    : column == 1 ? r.x + (r.w - line_width) * 0.5f
                                  : r.x + r.w - line_width;
    const float y = top - static_cast<float>(i) * line_units;
    if (!line.empty() && fill.a > 0) {
      // Fetched before the outline is drawn because its size is needed to centre the outline; its
      // own quad is added afterwards so that it lies on top.
      Line* glyphs = RenderLine(text.font, pixels, 0, line, false);
      if (outline > 0 && ring.a > 0) {
        if (Line* fat = RenderLine(text.font, pixels, outline, line, true)) {
          // The outlined image is larger than the plain one, so it moves left and up by half the
          // difference. With widths of 44 and 40 at scale 2, that is one unit to the left.
          const Vec2 inner = glyphs ? glyphs->size : fat->size;
          quad(fat->texture.get(),
               {x - (fat->size.x - inner.x) * 0.5f / s, y + (fat->size.y - inner.y) * 0.5f / s}, fat->size,
               ring);
        }
      }
      if (glyphs) quad(glyphs->texture.get(), {x, y}, glyphs->size, fill);
    }
    if (text.caret_ && i + 1 == count) {
      Color caret = text.color;
      caret.a *= walk.alpha;
      // While alpha_scale_ is below 1 the caret ignores the line's width and stands at the left,
      // middle or right of the box. Its own alpha leaves alpha_scale_ out, so it does not dim with
      // the text.
      const float at = text.alpha_scale_ < 1 ? (column == 0   ? r.x
                                                : column == 1 ? r.x + r.w * 0.5f
                                                              : r.x + r.w)
                                             : x + line_width;
      quad(nullptr, {at, y}, {std::max(2.0f, std::round(s * 2)), line_height}, caret);
    }
  }
}

}  // namespace engine
