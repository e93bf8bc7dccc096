#pragma once
// Contact sheets: frames of a figure's clip side by side in one picture, for authors and the workbench.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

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

/// Writes RGBA bytes (row after row) as an uncompressed PNG file. False when it cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
