#pragma once
// What must hold in every frame of a battle, checked on a plain picture of the frame so that a test can hand
// it a bad state. The soak fills the picture from the running game (soak.cpp).
#include <string>
#include <vector>

namespace workbench {

/// The stage that the walls keep roots on, and how far past it a root may be before it counts as off it.
struct StageBox {
  float left = -6.4f, right = 7.0f;  ///< x of the side walls
  float near = -1.5f, far = 0.95f;   ///< depth y of the front and back walls
  float tolerance = 0.25f;
};

/// One fighter as the soak sees it at the end of a frame.
struct FighterView {
  std::string side;    ///< "left" or "right"
  float x = 0, y = 0;  ///< root on the stage plane
  float health = 0, max_health = 0;
  /// Every number the fighter holds (position, health, timers), by name; none may be NaN or infinite.
  std::vector<std::pair<std::string, float>> numbers;
  bool held = false;                           ///< a grab holds it
  bool stunned = false;                        ///< stun timer running
  bool in_sight = true;                        ///< within the camera's view
  std::string state;                           ///< the animator's state
  bool idle = false;                           ///< the state is the idle one
  bool moving = false;                         ///< the state is idle or running: not an action
  bool unscaled = false;                       ///< its animator runs on unscaled time
  std::vector<std::string> live_attack_boxes;  ///< attack objects of its own with their collider on
};

/// The battle camera at the end of a frame.
struct CameraView {
  bool found = false;
  bool zoomed = false;    ///< zoomed in, or its size differs from the normal one
  bool level = true;      ///< no roll
  bool following = true;  ///< follows its goal (no fixed point) and has come close to it
};

/// An object that appeared after the round's first frame and is still there.
struct SpawnedObject {
  std::string name;
  long born = 0;  ///< the frame it was first seen in
};

/// One frame of a round.
struct FrameView {
  long frame = 0;                       ///< frames since the round's scene loaded, from 1
  std::vector<std::string> new_errors;  ///< errors caught at a hook in this frame
  std::vector<FighterView> fighters;
  float time_scale = 1;
  CameraView camera;
  /// Objects spawned during the round and still alive. The scene's own (those of its first frame, with the
  /// fighters) are the resting level; every later one must go again.
  std::vector<SpawnedObject> spawned;
};

struct Failure {
  std::string invariant;  ///< which rule broke, in a few words
  long frame = 0;
  std::string detail;
};

/// Keeps what spans frames (how long a fighter has been held, how long both were idle) and reports each
/// broken rule once per round.
class InvariantChecker {
 public:
  static constexpr long kFramesPerSecond = 60;
  static constexpr long kLongest = 15 * kFramesPerSecond;    ///< longest hold, stun, stay out of sight...
  static constexpr long kIdleSettle = 5 * kFramesPerSecond;  ///< both idle this long: time and camera at rest

  explicit InvariantChecker(StageBox stage = {}) : stage_(stage) {}

  /// Checks one frame; returns the rules first broken in it.
  std::vector<Failure> Check(const FrameView& view);

  /// A root parked out of play (an ultimate's own arena): not off the stage, but not to stay there.
  static bool Parked(float x, float y);

 private:
  /// How many frames of game time in a row something has held, per fighter.
  struct Streaks {
    long held = 0, stunned = 0, out_of_sight = 0, off_stage = 0, parked = 0, same_action = 0;
    long health_out = 0;  ///< frames with health below 0 or above the maximum
    std::string state;
  };

  void Report(std::vector<Failure>& out, const FrameView& view, const std::string& invariant,
              const std::string& detail);
  void CheckFighter(const FighterView& fighter, Streaks& streaks, const FrameView& view,
                    std::vector<Failure>& out);

  StageBox stage_;
  std::vector<Streaks> streaks_;
  long both_idle_ = 0;
  long stopped_ = 0;                    ///< frames of a time stop so far this round
  std::vector<long> stopped_by_frame_;  ///< `stopped_` as it was at each frame
  std::vector<std::string> reported_;
};

}  // namespace workbench
