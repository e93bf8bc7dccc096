#pragma once
// Jointed cut-out figures: a rig of bones over baked pieces, the poses that place it (two-bone reach for
// hands and feet, trailing springs for hair and cloth), and the solved result that a sprite draws.
//
// Figure space: world units, y up, feet at (0, 0), facing right (the rig's `units` brings the drawing's
// own units to world units when it loads). The object's world placement mirrors, scales and moves the
// whole figure.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/math.h"
#include "engine/schema.h"
#include "engine/sprite.h"

namespace engine {

class Content;
struct Placement;

/// Where a bone is: its joint in figure units and its turn from the drawn orientation.
struct BoneTransform {
  Vec2 position{0, 0};
  float angle = 0;  ///< radians, counter-clockwise

  /// A point given relative to the joint at rest, carried along with the bone.
  Vec2 Apply(Vec2 local) const;
};

/// One baked piece of a figure: a picture and where its joint lies in it.
struct FigurePiece {
  std::string name;
  const Picture* picture = nullptr;  ///< null: a flat rectangle of `size` in `tint` (stand-in art)
  Vec2 size{0, 0};                   ///< pixels
  Vec2 pivot{0, 0};                  ///< the joint, pixels from the picture's top left, y down
  Vec2 origin{0, 0};                 ///< the joint's rest position, figure units
  int order = 0;                     ///< draw order, back to front
  Color tint{};
  int bone = -1;        ///< the bone that carries the piece
  bool face = false;    ///< one of the alternative faces: shown only when the pose picks it
  bool hidden = false;  ///< shown only by poses that name it (a thrown rope)
};

/// A bone of the rig. Bones are kept parents first.
struct Bone {
  std::string name;
  int parent = -1;
  Vec2 joint{0, 0};   ///< rest position of the joint, figure units
  Vec2 offset{0, 0};  ///< rest position of the joint relative to the parent's joint
  // Hair and cloth: the bone's tip trails behind the figure's motion on a small spring.
  bool spring = false;
  Vec2 tip{0, 0};         ///< rest position of the tip relative to the joint, figure units
  float stiffness = 160;  ///< pull back to rest, per second squared
  float damping = 16;     ///< per second
  float limit = 1.0f;     ///< largest swing from rest, radians
};

/// Two bones that reach for a target: upper arm and forearm to the hand, thigh and shin to the foot.
struct Limb {
  std::string name;
  int upper = -1, lower = -1, end = -1;  ///< bones
  int bend = 1;       ///< +1: the middle joint goes to the front of the line to the target; -1: to the back
  bool flat = false;  ///< the end keeps its drawn orientation (feet stay flat on the ground)
  float upper_length = 0, lower_length = 0;  ///< figure units
};

/// A figure's pose. Angles are degrees, positive turning toward the front (clockwise when facing right).
/// What a pose leaves out keeps the rest pose: a limb without a target hangs from its parent as drawn.
struct Pose {
  struct Reach {
    bool set = false;
    Vec2 target{0, 0};  ///< where the end bone's joint goes, figure units
    int bend = 0;       ///< 0: the limb's own bend direction
  };
  std::optional<Vec2> hip;    ///< the hip bone's joint, figure units
  float lean = 0;             ///< the torso bone's turn
  float head = 0;             ///< the head bone's turn, on top of the lean
  std::optional<float> prop;  ///< the prop bone's angle in the figure, whatever the hand does
  std::vector<Reach> limbs;   ///< by limb of the rig
  std::vector<float> extra;   ///< further turn of each bone, by bone of the rig
  int face = -1;              ///< which face piece shows; -1 the first
  std::vector<int> show;      ///< hidden pieces this pose shows

  /// Eases from a to b (t from 0 to 1). Positions and angles blend; the face, bends and shown pieces jump
  /// at the end.
  static Pose Blend(const Pose& a, const Pose& b, float t);
};

/// The trailing state of a figure's spring bones: one per drawn figure.
struct FigureSprings {
  struct Tip {
    bool started = false;
    Vec2 position{0, 0};  ///< world units
    Vec2 velocity{0, 0};
  };
  std::vector<Tip> tips;  ///< by bone
  void Reset() { tips.clear(); }
};

/// A rigged figure: the baked pieces, the bones that carry them, the limbs and a library of poses.
class FigureRig {
 public:
  static constexpr const char* kKindName = "figure";

  /// Builds a rig from the baker's manifest and the author's rig table. Pictures are looked for in
  /// `baked` (the folder the manifest's image paths are relative to).
  static std::unique_ptr<FigureRig> Read(const std::string& name, const Data& manifest, const Data& rig,
                                         const std::string& baked, ReadContext& context);

  const std::string& name() const { return name_; }
  float units = 1;              ///< world units per figure unit
  float pixels_per_unit = 100;  ///< picture pixels per figure unit
  std::vector<Bone> bones;
  std::vector<FigurePiece> pieces;  ///< in draw order, back to front
  std::vector<Limb> limbs;
  std::vector<int> faces;  ///< pieces that are alternative faces; the first shows by default
  int hip = -1, torso = -1, head = -1, prop = -1;  ///< the bones that the pose's named parts move

  int FindBone(const std::string& bone) const;
  int FindLimb(const std::string& limb) const;
  int FindPiece(const std::string& piece) const;

  /// The rest pose: everything as drawn.
  Pose RestPose() const;
  /// A pose of the rig's library by name; null when it has none of that name.
  const Pose* FindPose(const std::string& pose) const;
  const std::vector<std::pair<std::string, Pose>>& poses() const { return poses_; }
  /// Reads an authored pose table (see docs/animation.md).
  Pose ReadPose(const Data& data, ReadContext& context) const;

  /// Places every bone for a pose. With springs and the figure's world placement, the spring bones
  /// trail: `dt` seconds of their motion are simulated (0 holds them where they are).
  std::vector<BoneTransform> Solve(const Pose& pose, FigureSprings* springs = nullptr,
                                   const Placement* world = nullptr, float dt = 0) const;

 private:
  void ReadManifest(const Data& manifest, const std::string& baked, ReadContext& context);
  void ReadBones(const Data& rig, ReadContext& context);
  void ReadLimbs(const Data& rig, ReadContext& context);
  void SolveLimb(const Limb& limb, const Pose::Reach& reach, std::vector<BoneTransform>& out,
                 std::vector<char>& solved) const;

  std::string name_;
  std::vector<std::unique_ptr<Picture>> pictures_;
  std::vector<std::pair<std::string, Pose>> poses_;
};

/// Loads `figures/<manifest>.figure.lua` from the baked folder and the rig table from a content file,
/// and adds the rig as an asset of kind "figure" under `name`.
const FigureRig& LoadFigureRig(Content& content, const std::string& name, const std::string& rig_file);
/// The same from a rig table already read (an entry of a content file's "figures" section).
const FigureRig& LoadFigureRig(Content& content, const std::string& name, const Data& rig,
                               const std::string& rig_file);

}  // namespace engine
