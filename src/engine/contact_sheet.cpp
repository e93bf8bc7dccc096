/*
 * Lays frames out in a grid of cells, either by playing a clip from its start or from sprites
 * taken out of a running world, and encodes the picture as PNG. Both drawing functions set up one
 * camera over the whole sheet, turn each cell's centre into world units, and place the figures
 * around that point. Quads gather in a DrawList, which is submitted between clearing and
 * presenting the renderer. The saving functions draw first, then read the pixels back and hand
 * them to WritePng. Cell layout and sheet size must use the same column count, so both derive it
 * by the same clamping.
 */
#include "engine/contact_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/draw.h"
#include "engine/figure.h"
#include "engine/sprite_renderer.h"

namespace engine {
namespace {

// The CRC-32 that PNG chunks carry, one table lookup a byte; the table is built on the first call.
// The value is inverted on entry and again on return, so passing an earlier result as crc
// continues it over further bytes.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Highest byte first, the order PNG wants for lengths, sizes and checksums.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& body) {
  // The length counts the body alone, while the checksum below covers the four type letters and
  // the body.
  Put32(out, static_cast<std::uint32_t>(body.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  Put32(out, Crc32(typed.data(), typed.size()));
}

// The rectangle is in output pixels with y down, so the corners run from the top left clockwise on
// screen.
void Flat(DrawList& list, int order, Rect r, Color color) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  list.AddQuad(DrawLayer::World, order, 0, nullptr, corners, {0, 0, 1, 1}, color);
}

/// A line of `width` pixels from a to b (output pixels).
void Line(DrawList& list, int order, Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 d{b.x - a.x, b.y - a.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Two equal points have no direction, and the division below would be by zero.
  if (length <= 0) return;
  // Half the width, at a right angle to the line: from (0,0) to (10,0) with width 2 this is (0,1),
  // and the quad covers y from -1 to 1.
  const Vec2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
  const Vec2 corners[4] = {
      {a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
  list.AddQuad(DrawLayer::World, order, 0, nullptr, corners, {0, 0, 1, 1}, color);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // A buffer shorter than width * height * 4 is refused before rows are copied out of it; bytes
  // beyond that are ignored.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  // The picture data: each row starts with filter 0; stored in deflate blocks without compression.
  std::vector<std::uint8_t> raw;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  raw.reserve((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto begin = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  // The zlib header; after it come the deflate blocks and then the checksum of the unpacked bytes.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // Adler-32 over raw, filter bytes included: a sums the bytes starting from 1, b sums the values
  // of a. Taking the remainder at each byte keeps both within 16 bits, as the packing into one
  // word below needs.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes because its length has 16 bits. 100000 bytes become a
  // block of 65535 and a last one of 34465.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    // The lowest bit marks the final block and the zero bits above it mean stored. The length and
    // its complement follow, low byte first, unlike the numbers written by Put32.
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n & 0xFF));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    if (last) break;
  }
  Put32(z, (b << 16) | a);
  // The fixed PNG signature, followed by the header, data and end chunks in that order.
  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", z);
  Chunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // If the file could not be opened, the stream is already in a failed state, the write does
  // nothing, and this gives false.
  return static_cast<bool>(out);
}

Vec2 ContactSheetSize(int cells, const ContactSheetOptions& options) {
  // There are never more columns than cells, and at least one. With 4 columns, 6 cells make 2 rows
  // and 3 cells make a single row three cells wide; no cells still give the size of one.
  const int columns = std::max(1, std::min(options.columns, std::max(cells, 1)));
  const int rows = (std::max(cells, 1) + columns - 1) / columns;
  return {options.cell.x * static_cast<float>(columns), options.cell.y * static_cast<float>(rows)};
}

std::vector<int> ContactSheetFrames(int clip_frames, const ContactSheetOptions& options) {
  std::vector<int> out;
  // Also taken when more cells are asked for than the clip has frames. Both ends count, so a clip
  // of 60 gives 61 entries.
  if (options.frames <= 0 || options.frames > clip_frames) {
    for (int f = 0; f <= clip_frames; ++f) out.push_back(f);
    return out;
  }
  // One cell shows the start; the formula below would divide by zero.
  if (options.frames == 1) return {0};
  // Eight cells of a 60-frame clip give 0, 9, 17, 26, 34, 43, 51, 60. The step is above 1 here, so
  // the numbers rise without duplicates, which the playing loop in DrawContactSheet relies on.
  for (int i = 0; i < options.frames; ++i)
    out.push_back(static_cast<int>(std::lround(static_cast<double>(i) * clip_frames / (options.frames - 1))));
  return out;
}

std::vector<ContactSheetCell> DrawContactSheet(Renderer& renderer, const FigureRig& figure,
                                               const AnimationSet& set, const std::string& state,
                                               const ContactSheetOptions& options) {
  const int state_index = set.FindState(state);
  if (state_index < 0) throw ContentError(set.file() + ": no state \"" + state + "\"");
  const Clip* clip = set.ClipOf(state_index);
  // A state without a clip is played as 60 frames of the rest pose, so only the springs can change
  // between cells.
  const int clip_frames = clip ? clip->frames : 60;
  const std::vector<int> frames = ContactSheetFrames(clip_frames, options);
  const int columns = std::max(1, std::min(options.columns, static_cast<int>(frames.size())));
  const Vec2 output = ContactSheetSize(static_cast<int>(frames.size()), options);

  // One camera over the whole sheet; each cell's figure stands at its own place in the world.
  Object camera_object("Sheet camera");
  Camera* camera = camera_object.Add<Camera>();
  // The inverse of PixelsPerUnitAt: a sheet 480 pixels high at 90 pixels a unit needs a half
  // height of about 2.67.
  camera->size = output.y / (2.0f * options.pixels_per_unit);

  // Play the clip from its start so that springs trail as they would in the game.
  FigureSprings springs;
  Placement still;
  if (options.facing_left) still = Placement{}.Then(Transform{{0, 0, 0}, {0, 180, 0}, {1, 1, 1}});
  Pose pose = figure.RestPose();
  std::vector<SpriteValue> shown(frames.size());
  std::vector<Pose> poses(frames.size());
  std::size_t next = 0;
  // Every frame up to the last one wanted is solved, not just those shown, because the springs
  // carry their state from one Solve to the next. Jumping straight to a shown frame would change
  // how they trail.
  for (int f = 0; f <= clip_frames && next < frames.size(); ++f) {
    if (clip)
      if (auto sampled = clip->SamplePose(static_cast<float>(f))) pose = *sampled;
    // The first solve passes no elapsed time; each later one advances by a sixtieth of a second.
    const auto bones = figure.Solve(pose, &springs, &still, f == 0 ? 0.0f : 1.0f / 60.0f);
    while (next < frames.size() && frames[next] == f) {
      shown[next] = SpriteValue::Posed(figure, bones, pose.face, pose.show);
      poses[next] = pose;
      ++next;
    }
  }

  DrawList list;
  std::vector<ContactSheetCell> cells;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const Rect area{options.cell.x * static_cast<float>(column), options.cell.y * static_cast<float>(row),
                    options.cell.x, options.cell.y};
    cells.push_back({frames[i], area});
    // Orders within a cell: background -2, ground line -1, figure 0, limb targets 1. Adding column
    // and row makes a checkerboard that also alternates from row to row.
    Flat(list, -2, area, (column + row) % 2 ? options.alternate : options.background);
    const Vec2 centre = camera->ScreenToWorld({area.x + area.w * 0.5f, area.y + area.h * 0.5f}, output);
    // The feet are put so that the focus point falls on the cell's centre. Turning the figure
    // round mirrors its focus, hence the changed sign of x.
    const Vec2 feet{centre.x - (options.facing_left ? -options.focus.x : options.focus.x),
                    centre.y - options.focus.y};
    Placement placement = still;
    placement.offset = feet;
    shown[i].AddTo(list, &renderer, *camera, output, placement, Color{}, 0, 0);
    if (!options.marks) continue;
    const Vec2 ground = camera->WorldToScreen(feet, output);
    Flat(list, -1, {area.x + 4, ground.y, area.w - 8, 1.5f}, Color::Bytes(255, 226, 168, 140));
    for (const auto& reach : poses[i].limbs) {
      if (!reach.set) continue;
      // Limb targets are relative to the figure, so they go through the same placement as its
      // sprite, turn included.
      const Vec2 at = camera->WorldToScreen(placement.Apply(reach.target), output);
      Flat(list, 1, {at.x - 2.5f, at.y - 2.5f, 5, 5}, Color::Bytes(232, 72, 48, 230));
    }
  }
  renderer.Clear(options.background);
  list.Submit(renderer);
  renderer.Present();
  return cells;
}

// Writes the renderer's whole output, so the renderer must have the sheet's size; SaveTakenSheet
// cuts instead. An unknown state throws rather than giving false.
bool SaveContactSheet(const std::string& path, Renderer& renderer, const FigureRig& figure,
                      const AnimationSet& set, const std::string& state, const ContactSheetOptions& options) {
  DrawContactSheet(renderer, figure, set, state, options);
  int width = 0, height = 0;
  const auto pixels = renderer.ReadPixels(width, height);
  return WritePng(path, width, height, pixels);
}

}  // namespace engine

namespace engine {

std::vector<ContactSheetCell> DrawTakenSheet(Renderer& renderer, const std::vector<SheetFrame>& frames,
                                             Vec2 focus, float ground, const ContactSheetOptions& options) {
  const int count = static_cast<int>(frames.size());
  const int columns = std::max(1, std::min(options.columns, std::max(count, 1)));
  const Vec2 output = ContactSheetSize(count, options);
  Object camera_object("Sheet camera");
  Camera* camera = camera_object.Add<Camera>();
  camera->size = output.y / (2.0f * options.pixels_per_unit);

  DrawList list;
  std::vector<ContactSheetCell> cells;
  // Shapes draw above every figure; figures keep their own order and depth among themselves.
  constexpr int kShapes = 1 << 20;
  for (int i = 0; i < count; ++i) {
    const SheetFrame& frame = frames[static_cast<std::size_t>(i)];
    const int column = i % columns, row = i / columns;
    const Rect area{options.cell.x * static_cast<float>(column), options.cell.y * static_cast<float>(row),
                    options.cell.x, options.cell.y};
    cells.push_back({frame.frame, area});
    // Far below any usual sprite order, as taken sprites bring their own: backgrounds at -(1 <<
    // 21), ground lines at -(1 << 20), then figures, fills at kShapes, outlines and marker bars
    // above.
    Flat(list, -(1 << 21), area, (column + row) % 2 ? options.alternate : options.background);
    const Vec2 centre = camera->ScreenToWorld({area.x + area.w * 0.5f, area.y + area.h * 0.5f}, output);
    // One shift for everything in the cell moves the focus to its centre and keeps figures, shapes
    // and ground line in their places relative to each other.
    const Vec2 shift{centre.x - focus.x, centre.y - focus.y};
    // Each cell's figures are cut at its edges, so that a wide move does not spill into the next cell.
    DrawList figures;
    for (const SheetSprite& shown : frame.sprites) {
      Placement placement = shown.placement;
      placement.offset = {placement.offset.x + shift.x, placement.offset.y + shift.y};
      // The last argument is the height from before the shift, so depth does not depend on the
      // sheet row the cell is in.
      shown.sprite.AddTo(figures, &renderer, *camera, output, placement, shown.color, shown.order,
                         shown.placement.offset.y);
    }
    // The figures go through a list of their own so that the clip can be set on their items alone;
    // shapes and marks are added without it.
    for (DrawItem& item : figures.TakeItems()) {
      item.clip = area;
      list.Add(std::move(item));
    }
    if (options.marks) {
      const Vec2 line = camera->WorldToScreen({0, ground + shift.y}, output);
      Flat(list, -(1 << 20), {area.x + 4, line.y, area.w - 8, 1.5f}, Color::Bytes(255, 226, 168, 140));
    }
    for (const SheetShape& shape : frame.shapes) {
      Vec2 at[4];
      for (int k = 0; k < 4; ++k)
        at[k] = camera->WorldToScreen({shape.corners[static_cast<std::size_t>(k)].x + shift.x,
                                       shape.corners[static_cast<std::size_t>(k)].y + shift.y},
                                      output);
      if (shape.filled) {
        list.AddQuad(DrawLayer::World, kShapes, 0, nullptr, at, {0, 0, 1, 1}, shape.color);
      } else {
        // The remainder joins the last corner back to the first.
        for (int k = 0; k < 4; ++k) Line(list, kShapes + 1, at[k], at[(k + 1) % 4], 2, shape.color);
      }
    }
    if (frame.marked) Flat(list, kShapes + 2, {area.x, area.y, area.w, 5}, Color::Bytes(232, 72, 48, 255));
  }
  renderer.Clear(options.background);
  list.Submit(renderer);
  renderer.Present();
  return cells;
}

bool SaveTakenSheet(const std::string& path, Renderer& renderer, const std::vector<SheetFrame>& frames,
                    Vec2 focus, float ground, const ContactSheetOptions& options) {
  DrawTakenSheet(renderer, frames, focus, ground, options);
  int width = 0, height = 0;
  auto pixels = renderer.ReadPixels(width, height);
  // The renderer may be larger than this sheet (one renderer serves sheets of every size): keep the top left.
  const Vec2 size = ContactSheetSize(static_cast<int>(frames.size()), options);
  const int used_width = std::min(width, static_cast<int>(size.x));
  const int used_height = std::min(height, static_cast<int>(size.y));
  if (used_width <= 0 || used_height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  std::vector<std::uint8_t> kept;
  kept.reserve(static_cast<std::size_t>(used_width) * static_cast<std::size_t>(used_height) * 4);
  for (int y = 0; y < used_height; ++y) {
    // Rows are stepped by the renderer's full width but copied only as far as the sheet reaches;
    // stepping by the used width would slant the picture.
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
    kept.insert(kept.end(), row, row + static_cast<std::ptrdiff_t>(used_width) * 4);
  }
  return WritePng(path, used_width, used_height, kept);
}

}  // namespace engine
