/*
 * Holds a jointed test figure as two Lua tables, with a helper that writes both to disk. The rig's
 * bones and faces refer to the manifest's pieces by name, so a rename must be made in both tables.
 * Origins are in units with y up, and neighbouring pieces meet by arithmetic: thigh_f is 51 pixels
 * tall with its pivot at 1, so its lower end lies 50 pixels, or 0.5 units, below its origin at
 * 1.0, which is where shin_f starts. Changing a limb piece's length therefore means moving the
 * origins of the pieces below it.
 */
#pragma once
// A small stand-in figure for tests and contact sheets: flat coloured rectangles as pieces, about two
// units tall, with arms, legs, a pole for a prop and a lock of hair on a spring.
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

/// The baker's manifest of the sample figure: one unit is 100 pixels; pivots are pixels, y down.
inline const char* const kSampleManifest = R"(return {
  pixels_per_unit = 100,
  pieces = {
    { name = "arm_b", size = {10, 36}, pivot = {5, 1}, origin = {-0.05, 1.55}, color = "#6a4f9a" },
    { name = "forearm_b", size = {10, 31}, pivot = {5, 1}, origin = {-0.05, 1.2}, color = "#5c4388" },
    { name = "hand_b", size = {10, 10}, pivot = {5, 1}, origin = {-0.05, 0.9}, color = "#e9c29a" },
    { name = "thigh_b", size = {12, 51}, pivot = {6, 1}, origin = {-0.08, 1.0}, color = "#3b2d63" },
    { name = "shin_b", size = {12, 46}, pivot = {6, 1}, origin = {-0.08, 0.5}, color = "#33285a" },
    { name = "foot_b", size = {22, 6}, pivot = {6, 1}, origin = {-0.08, 0.05}, color = "#1b1226" },
    { name = "hair", size = {10, 34}, pivot = {5, 1}, origin = {-0.12, 1.88}, color = "#1b1226" },
    { name = "hip", size = {30, 20}, pivot = {15, 10}, origin = {0, 1.0}, color = "#8a3a2a" },
    { name = "torso", size = {36, 62}, pivot = {18, 60}, origin = {0, 1.05}, color = "#2aa198" },
    { name = "face_calm", size = {30, 30}, pivot = {15, 29}, origin = {0, 1.65}, color = "#f1d3b3" },
    { name = "face_shout", size = {30, 30}, pivot = {15, 29}, origin = {0, 1.65}, color = "#ff9f80" },
    { name = "thigh_f", size = {12, 51}, pivot = {6, 1}, origin = {0.08, 1.0}, color = "#4a3a7a" },
    { name = "shin_f", size = {12, 46}, pivot = {6, 1}, origin = {0.08, 0.5}, color = "#43356f" },
    { name = "foot_f", size = {22, 6}, pivot = {6, 1}, origin = {0.08, 0.05}, color = "#1b1226" },
    { name = "arm_f", size = {10, 36}, pivot = {5, 1}, origin = {0.05, 1.55}, color = "#7d61b0" },
    { name = "forearm_f", size = {10, 31}, pivot = {5, 1}, origin = {0.05, 1.2}, color = "#7258a4" },
    { name = "hand_f", size = {10, 10}, pivot = {5, 1}, origin = {0.05, 0.9}, color = "#f1d3b3" },
    { name = "pole", size = {110, 6}, pivot = {15, 3}, origin = {0.05, 0.86}, color = "#c0392b" },
  },
})";

/// The author's rig table for it, with a small pose library.
inline const char* const kSampleRig = R"(return {
  figure = "sample",
  bones = {
    { name = "hip", piece = "hip" },
    { name = "torso", piece = "torso", parent = "hip" },
    { name = "head", pieces = { "face_calm", "face_shout" }, parent = "torso" },
    { name = "hair", piece = "hair", parent = "head", spring = { stiffness = 120, damping = 10, limit = 70 } },
    { name = "arm_f", piece = "arm_f", parent = "torso" },
    { name = "forearm_f", piece = "forearm_f", parent = "arm_f" },
    { name = "hand_f", piece = "hand_f", parent = "forearm_f" },
    { name = "prop", piece = "pole", parent = "hand_f" },
    { name = "arm_b", piece = "arm_b", parent = "torso" },
    { name = "forearm_b", piece = "forearm_b", parent = "arm_b" },
    { name = "hand_b", piece = "hand_b", parent = "forearm_b" },
    { name = "thigh_f", piece = "thigh_f", parent = "hip" },
    { name = "shin_f", piece = "shin_f", parent = "thigh_f" },
    { name = "foot_f", piece = "foot_f", parent = "shin_f" },
    { name = "thigh_b", piece = "thigh_b", parent = "hip" },
    { name = "shin_b", piece = "shin_b", parent = "thigh_b" },
    { name = "foot_b", piece = "foot_b", parent = "shin_b" },
  },
  limbs = {
    arm_f = { "arm_f", "forearm_f", "hand_f", bend = "back" },
    arm_b = { "arm_b", "forearm_b", "hand_b", bend = "back" },
    leg_f = { "thigh_f", "shin_f", "foot_f", bend = "front", flat = true },
    leg_b = { "thigh_b", "shin_b", "foot_b", bend = "front", flat = true },
  },
  faces = { "face_calm", "face_shout" },
  poses = {
    stand = { hip = {0, 0.98}, hands = { arm_f = {0.3, 1.0}, arm_b = {-0.2, 0.95} },
              feet = { leg_f = {0.15, 0.05}, leg_b = {-0.15, 0.05} }, prop = 10 },
    lunge = { hip = {0.25, 0.8}, lean = 20, head = -10, hands = { arm_f = {0.9, 1.3}, arm_b = {-0.1, 1.1} },
              feet = { leg_f = {0.6, 0.05}, leg_b = {-0.35, 0.05} }, prop = -30, face = "face_shout" },
  },
})";

/// Writes the sample figure's manifest into `baked/figures/` and its rig into `sources/<rig_file>`.
inline void WriteSampleFigure(const std::filesystem::path& sources, const std::filesystem::path& baked,
                              const std::string& rig_file = "fighters/sample_rig.lua") {
  // An output stream creates a file but not its folders, so both folders must exist before the
  // writes below. Folders that are already there are left as they are, which lets the helper run
  // again on the same paths.
  std::filesystem::create_directories(baked / "figures");
  // The rig's name may carry subfolders, so the folder is taken from the joined path: the default
  // name needs `fighters` under the sources, while a bare file name needs only the sources folder
  // itself.
  std::filesystem::create_directories((sources / rig_file).parent_path());
  // The stream is a temporary, closed at the end of the statement, so the text has left its buffer
  // before the function returns. An earlier file of this name is replaced.
  std::ofstream(baked / "figures" / "sample.figure.lua") << kSampleManifest;
  // Only the rig's place can be chosen. A second call with the same folders and another rig name
  // adds a second rig and rewrites the same manifest.
  std::ofstream(sources / rig_file) << kSampleRig;
}

}  // namespace engine::testing
