#pragma once
// Contact sheets: frames of a figure's clip side by side in one picture, for authors and the workbench.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/sprite_renderer.h"

namespace engine {

class AnimationSet;
class FigureRig;

struct ContactSheetOptions {
  int frames = 8;  ///< cells, spread evenly from the clip's first frame to its last; 0: every frame
  int columns = 4;
  Vec2 cell{240, 240};         ///< pixels
  float pixels_per_unit = 90;  ///< world units to pixels
  Vec2 focus{0, 1};            ///< the point of the figure (world units from its feet) at a cell's centre
  bool facing_left = false;
  Color background = Color::Bytes(38, 28, 58);
  Color alternate = Color::Bytes(48, 36, 72);  ///< every other cell
  bool marks = true;                           ///< the ground line under the feet and the limbs' targets
};

/// Where one frame landed on the sheet.
struct ContactSheetCell {
  int frame = 0;
  Rect area;  ///< pixels, y down
};

/// The sheet's size in pixels for a number of cells.
Vec2 ContactSheetSize(int cells, const ContactSheetOptions& options);
/// The frames a sheet of this clip shows.
std::vector<int> ContactSheetFrames(int clip_frames, const ContactSheetOptions& options);

/// Draws a state's clip of a figure onto the renderer's output (which should be ContactSheetSize big):
/// the clip plays from its start at 60 frames a second, so hair and cloth trail as in the game.
/// The renderer is cleared and presented. Throws ContentError when the set has no such state.
std::vector<ContactSheetCell> DrawContactSheet(Renderer& renderer, const FigureRig& figure,
                                               const AnimationSet& set, const std::string& state,
                                               const ContactSheetOptions& options);

/// Draws the sheet and writes the renderer's picture to a PNG file. False when it cannot be written.
bool SaveContactSheet(const std::string& path, Renderer& renderer, const FigureRig& figure,
                      const AnimationSet& set, const std::string& state, const ContactSheetOptions& options);

/// A sprite as a running world drew it: its look, where it stood, its colour and drawing order.
struct SheetSprite {
  SpriteValue sprite;
  Placement placement;
  Color color{};
  int order = 0;
};

/// A quadrilateral in world units drawn over the figures: an outline, or a translucent fill.
struct SheetShape {
  std::array<Vec2, 4> corners{};
  Color color{};
  bool filled = false;
};

/// One frame taken from a running world.
struct SheetFrame {
  int frame = 0;
  std::vector<SheetSprite> sprites;
  std::vector<SheetShape> shapes;
  bool marked = false;  ///< something happened in it (a hit landed): a bar along the cell's top
};

/// Draws frames taken from a running world, one a cell in the order given, each cell showing the world
/// around `focus` (world units) at its centre, with a ground line at world height `ground`. The renderer
/// (ContactSheetSize big) is cleared and presented.
std::vector<ContactSheetCell> DrawTakenSheet(Renderer& renderer, const std::vector<SheetFrame>& frames,
                                             Vec2 focus, float ground, const ContactSheetOptions& options);

/// Draws the frames and writes the picture to a PNG file. False when it cannot be written.
bool SaveTakenSheet(const std::string& path, Renderer& renderer, const std::vector<SheetFrame>& frames,
                    Vec2 focus, float ground, const ContactSheetOptions& options);

/// Writes RGBA bytes (row after row) as an uncompressed PNG file. False when it cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
