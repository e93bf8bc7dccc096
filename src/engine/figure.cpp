/*
 * Builds jointed figures from a baked manifest and an authored rig table, then turns a pose into a
 * position and angle for each bone. Loading runs in a fixed order: pieces, scaling to world units,
 * bones, limbs, faces and hidden pieces, and last the poses, since each step looks up names or
 * uses values from earlier ones. Bones, limbs and pieces refer to each other by vector index, so
 * their order must not change after loading. The reading code relies on Fail not returning: the
 * lines after a check use the value it checked.
 */
#include "engine/figure.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/content.h"
#include "engine/object.h"

namespace engine {
namespace {

// Authored angles are in degrees and solved ones in radians; multiplying by this converts, so 90
// becomes about 1.571.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Turns counter-clockwise with y up: (1, 0) by a quarter turn gives (0, 1). The early return hands
// unturned vectors back exactly, with no trigonometry.
Vec2 Rotate(Vec2 v, float angle) {
  if (angle == 0.0f) return v;
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }

/// Wraps an angle to -pi..pi.
float Wrap(float angle) { return std::remainder(angle, 2.0f * std::numbers::pi_v<float>); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// This and the two readers below start from a zero or empty value and let the schema's reader for
// the type fill it in, so authored values go through the same conversion and error context.
Vec2 ReadVec2(const Data& data, ReadContext& context) {
  Vec2 out{0, 0};
  OpsFor<Vec2>().Read(&out, data, context);
  return out;
}

float ReadFloat(const Data& data, ReadContext& context) {
  float out = 0;
  OpsFor<float>().Read(&out, data, context);
  return out;
}

std::string ReadString(const Data& data, ReadContext& context) {
  std::string out;
  OpsFor<std::string>().Read(&out, data, context);
  return out;
}

// Treats a missing key, an explicit null and a value that is not a table alike, as "not given".
// Callers can therefore probe optional settings on an entry that is a plain list. The pointer
// refers into the table and must not outlive it.
const Data* Member(const Data& table, const char* key) {
  if (!table.is_object()) return nullptr;
  auto it = table.find(key);
  return it == table.end() || it->is_null() ? nullptr : &*it;
}

/// The entries of a Lua list, which may come as a list or (when mixed with named keys) as "1", "2"...
std::vector<const Data*> ListPart(const Data& data) {
  std::vector<const Data*> out;
  if (data.is_array()) {
    for (const auto& item : data) out.push_back(&item);
    return out;
  }
  if (!data.is_object()) return out;
  // Counts from 1 and stops at the first gap: keys "1", "2" and "4" yield two entries. Named keys
  // such as "bend" are passed over.
  for (int i = 1;; ++i) {
    auto it = data.find(std::to_string(i));
    if (it == data.end()) break;
    out.push_back(&*it);
  }
  return out;
}

// Makes a misspelt key an error instead of a setting that is silently ignored. With allow_list,
// keys made of digits pass too, because a Lua list that also has named keys arrives as "1", "2",
// "3", "bend".
void CheckKeys(const Data& table, std::initializer_list<const char*> known, ReadContext& context,
               bool allow_list = false) {
  if (!table.is_object()) context.Fail("expected a table, got " + detail::DataTypeName(table));
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (allow_list && !it.key().empty() && std::all_of(it.key().begin(), it.key().end(), ::isdigit)) continue;
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
      context.Fail("unknown key \"" + it.key() + "\"");
  }
}

}  // namespace

// The turn comes first and the move second, so the joint itself stays at position. With position
// (1, 1) and a quarter turn, local (0.5, 0) lands on (1, 1.5).
Vec2 BoneTransform::Apply(Vec2 local) const {
  const Vec2 turned = Rotate(local, angle);
  return {position.x + turned.x, position.y + turned.y};
}

// Starts from a copy of a, which is why the face and shown pieces stay a's until t reaches 1 and b
// is returned whole. A hip or prop given by just one pose applies at once in full, as there is
// nothing to ease from. Angles blend as plain numbers: a prop going from 170 to -170 passes
// through 0 and does not take the short way round.
Pose Pose::Blend(const Pose& a, const Pose& b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  Pose out = a;
  if (a.hip && b.hip) {
    out.hip = Lerp(*a.hip, *b.hip, t);
  } else if (b.hip) {
    out.hip = b.hip;
  }
  out.lean = Lerp(a.lean, b.lean, t);
  out.head = Lerp(a.head, b.head, t);
  if (a.prop && b.prop) {
    out.prop = Lerp(*a.prop, *b.prop, t);
  } else if (b.prop) {
    out.prop = b.prop;
  }
  // The two poses may have vectors of different lengths, for example when one is a default Pose
  // with none. The longer length is used, and the missing entries count as unset reaches here and
  // as zero turns below.
  out.limbs.resize(std::max(a.limbs.size(), b.limbs.size()));
  for (std::size_t i = 0; i < out.limbs.size(); ++i) {
    const Reach none;
    const Reach& ra = i < a.limbs.size() ? a.limbs[i] : none;
    const Reach& rb = i < b.limbs.size() ? b.limbs[i] : none;
    // A target present in only one key holds there: the limb does not drop back to hanging mid-way.
    if (ra.set && rb.set) {
      out.limbs[i] = {true, Lerp(ra.target, rb.target, t), ra.bend};
    } else {
      out.limbs[i] = ra.set ? ra : rb;
    }
  }
  out.extra.resize(std::max(a.extra.size(), b.extra.size()), 0.0f);
  for (std::size_t i = 0; i < out.extra.size(); ++i) {
    const float ea = i < a.extra.size() ? a.extra[i] : 0.0f;
    const float eb = i < b.extra.size() ? b.extra[i] : 0.0f;
    out.extra[i] = Lerp(ea, eb, t);
  }
  return out;
}

// ------------------------------------------------------------------------------------------ reading

int FigureRig::FindBone(const std::string& bone) const {
  // A linear search over the bones added so far. ReadBones depends on that: a parent listed later,
  // or the bone naming itself, is not found.
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int FigureRig::FindLimb(const std::string& limb) const {
  for (std::size_t i = 0; i < limbs.size(); ++i)
    if (limbs[i].name == limb) return static_cast<int>(i);
  return -1;
}

int FigureRig::FindPiece(const std::string& piece) const {
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].name == piece) return static_cast<int>(i);
  return -1;
}

// Sizes both vectors to the rig so that ReadPose can index them directly by limb and bone. With no
// reach set and zero turns, Solve reproduces the drawn layout.
Pose FigureRig::RestPose() const {
  Pose pose;
  pose.limbs.resize(limbs.size());
  pose.extra.resize(bones.size(), 0.0f);
  return pose;
}

// The pointer refers into poses_, which grows only while Read builds the rig, so it holds for as
// long as the finished rig does.
const Pose* FigureRig::FindPose(const std::string& pose) const {
  for (const auto& [name, value] : poses_)
    if (name == pose) return &value;
  return nullptr;
}

// Produces a complete rig or fails through the context. The order of the steps matters: bones take
// their default joints from piece origins, limbs measure bone offsets, and poses look up names in
// all of these.
std::unique_ptr<FigureRig> FigureRig::Read(const std::string& name, const Data& manifest, const Data& rig,
                                           const std::string& baked, ReadContext& context) {
  auto out = std::make_unique<FigureRig>();
  out->name_ = name;
  CheckKeys(rig, {"figure", "units", "bones", "limbs", "faces", "hidden", "poses"}, context);
  float units = 1;
  if (const Data* given = Member(rig, "units")) {
    ReadContext::Scope scope(context, "units");
    units = ReadFloat(*given, context);
    // Written as a negated test so that NaN is rejected along with zero and negative values.
    if (!(units > 0)) context.Fail("units must be above 0");
  }
  {
    ReadContext::Scope scope(context, "manifest");
    out->ReadManifest(manifest, baked, context);
  }
  // From here on figure space is world units: what the author writes in the rig and in poses is too.
  out->pixels_per_unit /= units;
  // Origins are multiplied and the pixel density divided by the same factor. With units 0.01, an
  // origin at 50 becomes 0.5, and 2 pixels per drawing unit become 200 per world unit. Both must
  // be done before ReadBones, which mixes origins with joints the author wrote in world units.
  for (auto& piece : out->pieces) piece.origin = {piece.origin.x * units, piece.origin.y * units};
  // The pictures were created in ReadManifest with the density as it was before scaling, so each
  // needs the new value.
  for (auto& picture : out->pictures_) picture->pixels_per_unit = out->pixels_per_unit;
  out->ReadBones(rig, context);
  out->ReadLimbs(rig, context);
  if (const Data* faces = Member(rig, "faces")) {
    ReadContext::Scope scope(context, "faces");
    for (const Data* face : ListPart(*faces)) {
      const std::string piece = ReadString(*face, context);
      const int index = out->FindPiece(piece);
      if (index < 0) context.Fail("no piece \"" + piece + "\"");
      out->pieces[static_cast<std::size_t>(index)].face = true;
      // Position in this list matters: Pose::face is an index into faces, not into pieces.
      out->faces.push_back(index);
    }
  }
  if (const Data* hidden = Member(rig, "hidden")) {
    ReadContext::Scope scope(context, "hidden");
    for (const Data* name : ListPart(*hidden)) {
      const std::string piece = ReadString(*name, context);
      const int index = out->FindPiece(piece);
      if (index < 0) context.Fail("no piece \"" + piece + "\"");
      out->pieces[static_cast<std::size_t>(index)].hidden = true;
    }
  }
  if (const Data* poses = Member(rig, "poses")) {
    ReadContext::Scope scope(context, "poses");
    if (!poses->is_object()) context.Fail("poses must be a table of poses by name");
    for (auto it = poses->begin(); it != poses->end(); ++it) {
      ReadContext::Scope pose_scope(context, it.key());
      // Poses are read last because ReadPose checks limbs, bones, faces and the hidden flags set
      // above.
      out->poses_.emplace_back(it.key(), out->ReadPose(it.value(), context));
    }
  }
  return out;
}

void FigureRig::ReadManifest(const Data& manifest, const std::string& baked, ReadContext& context) {
  if (!manifest.is_object()) context.Fail("a figure manifest is a table");
  // pixels_per_unit wins over scale when both are given; with neither, the default from the class
  // stays.
  if (const Data* ppu = Member(manifest, "pixels_per_unit")) {
    pixels_per_unit = ReadFloat(*ppu, context);
  } else if (const Data* scale = Member(manifest, "scale")) {
    pixels_per_unit = ReadFloat(*scale, context);
  }
  if (!(pixels_per_unit > 0)) context.Fail("pixels_per_unit must be above 0");
  const Data* list = Member(manifest, "pieces");
  if (!list || !list->is_array() || list->empty()) context.Fail("a figure needs a list of pieces");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Data& entry = (*list)[i];
    ReadContext::Scope scope(context, "pieces[" + std::to_string(i + 1) + "]");
    if (!entry.is_object()) context.Fail("a piece is a table");
    FigurePiece piece;
    const Data* piece_name = Member(entry, "name");
    if (!piece_name) context.Fail("a piece needs a name");
    piece.name = ReadString(*piece_name, context);
    // Bones, faces and poses refer to pieces by name, so a second piece of the same name could
    // never be reached by FindPiece.
    if (FindPiece(piece.name) >= 0) context.Fail("piece \"" + piece.name + "\" appears twice");
    // The place in the manifest is the default draw order, and an explicit order replaces it.
    piece.order = static_cast<int>(i);
    if (const Data* order = Member(entry, "order")) OpsFor<int>().Read(&piece.order, *order, context);
    if (const Data* size = Member(entry, "size")) piece.size = ReadVec2(*size, context);
    if (const Data* pivot = Member(entry, "pivot")) piece.pivot = ReadVec2(*pivot, context);
    if (const Data* origin = Member(entry, "origin")) {
      piece.origin = ReadVec2(*origin, context);
    } else if (const Data* offset = Member(entry, "offset")) {
      // The baker's own form: the joint from the figure's origin in drawing units, y down.
      const Vec2 down = ReadVec2(*offset, context);
      piece.origin = {down.x, -down.y};
    }
    if (const Data* color = Member(entry, "color")) OpsFor<Color>().Read(&piece.tint, *color, context);
    if (const Data* image = Member(entry, "image")) {
      const std::string relative = ReadString(*image, context);
      // Joining baked with an absolute path would drop baked altogether, and ".." could climb out
      // of it, so both are refused before the path is built.
      if (relative.find("..") != std::string::npos || (!relative.empty() && relative.front() == '/'))
        context.Fail("a piece's image must lie inside the baked folder");
      const std::string path = (std::filesystem::path(baked) / relative).string();
      // The manifest's size is used when both sides come to at least one whole pixel; otherwise
      // the size is read from the PNG and stored back in the piece, where the pivot and the bone
      // tips need it.
      int width = static_cast<int>(piece.size.x), height = static_cast<int>(piece.size.y);
      if (width <= 0 || height <= 0) {
        FolderAssetStore folders;  // a manifest without sizes comes from a desktop build
        if (!ReadPngSize(folders, path, width, height)) context.Fail("no picture at \"" + relative + "\"");
        piece.size = {static_cast<float>(width), static_cast<float>(height)};
      }
      auto picture = std::make_unique<Picture>(name_ + "/" + piece.name, path, width, height);
      picture->pixels_per_unit = pixels_per_unit;
      // Converts the pivot from pixels counted from the top left, y down, to fractions counted
      // from the bottom left, y up. In a 200 by 100 picture, pivot (50, 25) becomes (0.25, 0.75).
      picture->pivot = {piece.pivot.x / static_cast<float>(width),
                        1.0f - piece.pivot.y / static_cast<float>(height)};
      // The piece borrows the picture and pictures_ owns it. The picture sits on the heap, so the
      // pointer survives the move below, growth of the vector and the sorting of pieces.
      piece.picture = picture.get();
      pictures_.push_back(std::move(picture));
    } else if (piece.size.x <= 0 || piece.size.y <= 0) {
      context.Fail("a piece without an image needs a size");
    }
    pieces.push_back(piece);
  }
  // Must happen before anyone stores an index into pieces, as faces, shown pieces and later
  // lookups do. The sort is stable, so pieces with equal order keep their manifest sequence.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const FigurePiece& a, const FigurePiece& b) { return a.order < b.order; });
}

// Reads bones in list order and lets each one refer back to those before it. This guarantees that
// a parent's index is lower than its child's, which lets Solve place the whole figure in a single
// forward pass.
void FigureRig::ReadBones(const Data& rig, ReadContext& context) {
  const Data* list = Member(rig, "bones");
  ReadContext::Scope scope(context, "bones");
  if (!list || !list->is_array() || list->empty()) context.Fail("a rig needs a list of bones, parents first");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Data& entry = (*list)[i];
    ReadContext::Scope entry_scope(context, "[" + std::to_string(i + 1) + "]");
    CheckKeys(entry, {"name", "piece", "pieces", "parent", "joint", "spring", "tip"}, context);
    Bone bone;
    const Data* bone_name = Member(entry, "name");
    if (!bone_name) context.Fail("a bone needs a name");
    bone.name = ReadString(*bone_name, context);
    if (FindBone(bone.name) >= 0) context.Fail("bone \"" + bone.name + "\" appears twice");
    // The index this bone will have once it is pushed at the end of the loop; its pieces are tied
    // to it before that.
    const int index = static_cast<int>(bones.size());
    std::vector<std::string> carried;
    // The single "piece" goes in ahead of the "pieces" list, so it is the one that supplies the
    // default joint and tip.
    if (const Data* piece = Member(entry, "piece")) carried.push_back(ReadString(*piece, context));
    if (const Data* more = Member(entry, "pieces"))
      for (const Data* piece : ListPart(*more)) carried.push_back(ReadString(*piece, context));
    for (const auto& piece_name : carried) {
      const int piece = FindPiece(piece_name);
      if (piece < 0) context.Fail("no piece \"" + piece_name + "\" in the figure");
      auto& carried_piece = pieces[static_cast<std::size_t>(piece)];
      if (carried_piece.bone >= 0) context.Fail("piece \"" + piece_name + "\" is carried twice");
      carried_piece.bone = index;
    }
    if (const Data* parent = Member(entry, "parent")) {
      const std::string parent_name = ReadString(*parent, context);
      bone.parent = FindBone(parent_name);
      if (bone.parent < 0)
        context.Fail("parent \"" + parent_name + "\" is not a bone listed before this one");
    } else if (index > 0) {
      // Together with the parent lookup this makes the first bone the single root, since it has no
      // earlier bone to name.
      context.Fail("only the first bone has no parent");
    }
    // The joint comes from the first source available: the author's value, the origin of the first
    // carried piece, or the parent's joint. A root with none of these stays at (0, 0).
    if (const Data* joint = Member(entry, "joint")) {
      bone.joint = ReadVec2(*joint, context);
    } else if (!carried.empty()) {
      bone.joint = pieces[static_cast<std::size_t>(FindPiece(carried.front()))].origin;
    } else if (bone.parent >= 0) {
      bone.joint = bones[static_cast<std::size_t>(bone.parent)].joint;
    }
    if (bone.parent >= 0) {
      const Vec2 parent_joint = bones[static_cast<std::size_t>(bone.parent)].joint;
      bone.offset = {bone.joint.x - parent_joint.x, bone.joint.y - parent_joint.y};
    } else {
      bone.offset = bone.joint;
    }
    if (const Data* spring = Member(entry, "spring")) {
      ReadContext::Scope spring_scope(context, "spring");
      bone.spring = true;
      // A plain true or false switches the spring with default settings, while a table switches it
      // on and may override them. The limit is written in degrees, so 45 is stored as about 0.785
      // radians.
      if (spring->is_boolean()) {
        bone.spring = spring->get<bool>();
      } else {
        CheckKeys(*spring, {"stiffness", "damping", "limit"}, context);
        if (const Data* v = Member(*spring, "stiffness")) bone.stiffness = ReadFloat(*v, context);
        if (const Data* v = Member(*spring, "damping")) bone.damping = ReadFloat(*v, context);
        if (const Data* v = Member(*spring, "limit")) bone.limit = ReadFloat(*v, context) * kDegrees;
        if (bone.stiffness <= 0 || bone.damping < 0 || bone.limit < 0)
          context.Fail("stiffness must be above 0, damping and limit at least 0");
      }
    }
    if (const Data* tip = Member(entry, "tip")) {
      // The author gives the tip as a point in the figure, but it is kept relative to the joint so
      // that it can turn with the bone.
      const Vec2 at = ReadVec2(*tip, context);
      bone.tip = {at.x - bone.joint.x, at.y - bone.joint.y};
    } else if (!carried.empty()) {
      // The far side of the first piece: its centre, as seen from the joint.
      const auto& piece = pieces[static_cast<std::size_t>(FindPiece(carried.front()))];
      // Pixels run down and figure units run up, hence the minus on y. A 40 by 100 picture with
      // pivot (20, 10) at 100 pixels per unit has its centre at (0, -0.4) from the piece's joint.
      const Vec2 centre{(piece.size.x * 0.5f - piece.pivot.x) / pixels_per_unit,
                        -(piece.size.y * 0.5f - piece.pivot.y) / pixels_per_unit};
      // The piece's origin may differ from the bone's joint when the author set the joint by hand
      // or the bone carries several pieces, so that difference is added.
      bone.tip = {piece.origin.x - bone.joint.x + centre.x, piece.origin.y - bone.joint.y + centre.y};
    }
    // A spring bone is turned by comparing directions from joint to tip, and a tip lying on the
    // joint has no direction. A short one pointing down stands in.
    if (bone.spring && bone.tip.x == 0.0f && bone.tip.y == 0.0f) bone.tip = {0, -0.1f};
    bones.push_back(bone);
  }
  for (const auto& piece : pieces)
    if (piece.bone < 0) context.Fail("piece \"" + piece.name + "\" is carried by no bone");
  // The first bone serves as the hip unless a bone has that name. The other three stay -1 when
  // absent, which matches no bone index in Solve.
  hip = 0;
  torso = FindBone("torso");
  head = FindBone("head");
  prop = FindBone("prop");
  if (FindBone("hip") >= 0) hip = FindBone("hip");
}

void FigureRig::ReadLimbs(const Data& rig, ReadContext& context) {
  const Data* table = Member(rig, "limbs");
  if (!table) return;
  ReadContext::Scope scope(context, "limbs");
  if (!table->is_object()) context.Fail("limbs is a table of limbs by name");
  for (auto it = table->begin(); it != table->end(); ++it) {
    ReadContext::Scope limb_scope(context, it.key());
    const Data& entry = it.value();
    Limb limb;
    limb.name = it.key();
    // The three bones may come as a plain list or as numbered keys beside "bend" and "flat";
    // ListPart gives the same result for both, so the key check is needed only for the second
    // form.
    auto chain = ListPart(entry);
    if (chain.size() != 3)
      context.Fail(
          "a limb names three bones: upper, lower and end, such as { \"thigh\", \"shin\", \"foot\" }");
    if (entry.is_object()) CheckKeys(entry, {"bend", "flat"}, context, true);
    int* slots[3] = {&limb.upper, &limb.lower, &limb.end};
    for (int i = 0; i < 3; ++i) {
      const std::string bone = ReadString(*chain[static_cast<std::size_t>(i)], context);
      *slots[i] = FindBone(bone);
      if (*slots[i] < 0) context.Fail("no bone \"" + bone + "\"");
    }
    // SolveLimb treats the offsets of the lower and end bones as the two segments of the limb,
    // which holds only when the bones form a direct chain. The chain also means the upper bone is
    // visited first in Solve.
    if (bones[static_cast<std::size_t>(limb.lower)].parent != limb.upper ||
        bones[static_cast<std::size_t>(limb.end)].parent != limb.lower)
      context.Fail("each bone of a limb must be the parent of the next");
    if (const Data* bend = Member(entry, "bend")) {
      const std::string way = ReadString(*bend, context);
      if (way == "front") {
        limb.bend = 1;
      } else if (way == "back") {
        limb.bend = -1;
      } else {
        context.Fail("bend is \"front\" or \"back\"");
      }
    }
    if (const Data* flat = Member(entry, "flat")) OpsFor<bool>().Read(&limb.flat, *flat, context);
    const Vec2 a = bones[static_cast<std::size_t>(limb.lower)].offset;
    const Vec2 b = bones[static_cast<std::size_t>(limb.end)].offset;
    // The length of a segment is the rest distance between its joints: an offset of (0.3, -0.4)
    // gives 0.5. Zero is refused below because SolveLimb divides by the upper length and needs a
    // direction for both segments.
    limb.upper_length = std::hypot(a.x, a.y);
    limb.lower_length = std::hypot(b.x, b.y);
    if (limb.upper_length <= 0 || limb.lower_length <= 0) context.Fail("a limb's joints must lie apart");
    limbs.push_back(limb);
  }
}

Pose FigureRig::ReadPose(const Data& data, ReadContext& context) const {
  CheckKeys(data, {"hip", "lean", "head", "hands", "feet", "prop", "bones", "bend", "face", "show"}, context);
  // Starting from the rest pose leaves omitted parts as drawn and gives limbs and extra the full
  // size that the indexing below relies on.
  Pose pose = RestPose();
  if (const Data* v = Member(data, "hip")) {
    ReadContext::Scope scope(context, "hip");
    pose.hip = ReadVec2(*v, context);
  }
  if (const Data* v = Member(data, "lean")) pose.lean = ReadFloat(*v, context);
  if (const Data* v = Member(data, "head")) pose.head = ReadFloat(*v, context);
  if (const Data* v = Member(data, "prop")) {
    ReadContext::Scope scope(context, "prop");
    if (prop < 0) context.Fail("the rig has no bone named \"prop\"");
    pose.prop = ReadFloat(*v, context);
  }
  // Both groups write to the same reach list by limb name, so the group does not restrict which
  // limbs it may hold. A limb named in both ends with the "feet" target, which is read second.
  for (const char* group : {"hands", "feet"}) {
    const Data* targets = Member(data, group);
    if (!targets) continue;
    ReadContext::Scope scope(context, group);
    if (!targets->is_object()) context.Fail("expected targets by limb name, such as { arm_f = {0.4, 1.1} }");
    for (auto it = targets->begin(); it != targets->end(); ++it) {
      ReadContext::Scope limb_scope(context, it.key());
      const int limb = FindLimb(it.key());
      if (limb < 0) context.Fail("the rig has no limb \"" + it.key() + "\"");
      auto& reach = pose.limbs[static_cast<std::size_t>(limb)];
      reach.set = true;
      reach.target = ReadVec2(it.value(), context);
    }
  }
  // This sets the direction without marking the reach as set, so in Solve it has no effect on a
  // limb that has no target.
  if (const Data* bends = Member(data, "bend")) {
    ReadContext::Scope scope(context, "bend");
    if (!bends->is_object()) context.Fail("expected bend directions by limb name");
    for (auto it = bends->begin(); it != bends->end(); ++it) {
      ReadContext::Scope limb_scope(context, it.key());
      const int limb = FindLimb(it.key());
      if (limb < 0) context.Fail("the rig has no limb \"" + it.key() + "\"");
      const std::string way = ReadString(it.value(), context);
      if (way != "front" && way != "back") context.Fail("bend is \"front\" or \"back\"");
      pose.limbs[static_cast<std::size_t>(limb)].bend = way == "front" ? 1 : -1;
    }
  }
  if (const Data* extra = Member(data, "bones")) {
    ReadContext::Scope scope(context, "bones");
    if (!extra->is_object()) context.Fail("expected angles by bone name");
    for (auto it = extra->begin(); it != extra->end(); ++it) {
      ReadContext::Scope bone_scope(context, it.key());
      const int bone = FindBone(it.key());
      if (bone < 0) context.Fail("the rig has no bone \"" + it.key() + "\"");
      pose.extra[static_cast<std::size_t>(bone)] = ReadFloat(it.value(), context);
    }
  }
  if (const Data* face = Member(data, "face")) {
    ReadContext::Scope scope(context, "face");
    const std::string piece = ReadString(*face, context);
    // Stores the position within faces, whereas show below stores indices into pieces.
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (pieces[static_cast<std::size_t>(faces[i])].name == piece) pose.face = static_cast<int>(i);
    if (pose.face < 0) context.Fail("\"" + piece + "\" is not one of the rig's faces");
  }
  if (const Data* show = Member(data, "show")) {
    ReadContext::Scope scope(context, "show");
    for (const Data* name : ListPart(*show)) {
      const std::string piece = ReadString(*name, context);
      const int index = FindPiece(piece);
      // A pose may reveal only pieces the rig marks as hidden; naming an ordinary piece is an
      // error.
      if (index < 0 || !pieces[static_cast<std::size_t>(index)].hidden)
        context.Fail("\"" + piece + "\" is not one of the rig's hidden pieces");
      pose.show.push_back(index);
    }
  }
  return pose;
}

// ------------------------------------------------------------------------------------------ solving

void FigureRig::SolveLimb(const Limb& limb, const Pose::Reach& reach, std::vector<BoneTransform>& out,
                          std::vector<char>& solved) const {
  // Finds the two angles of the limb with the law of cosines. With both lengths 0.5, start (0, 1)
  // and target (0, 0.2), the distance is 0.8 and cos_start is 0.8, about 37 degrees. Bend +1 adds
  // that to the downward direction, which puts the middle joint at (0.3, 0.6), in front of the
  // line.
  const Bone& lower = bones[static_cast<std::size_t>(limb.lower)];
  const Bone& end = bones[static_cast<std::size_t>(limb.end)];
  const Vec2 start = out[static_cast<std::size_t>(limb.upper)].position;
  const float a = limb.upper_length, b = limb.lower_length;
  Vec2 to{reach.target.x - start.x, reach.target.y - start.y};
  float distance = std::hypot(to.x, to.y);
  // A target exactly on the start joint gives no direction, so straight down is used.
  const float direction = distance > 0 ? AngleOf(to) : -std::numbers::pi_v<float> / 2;
  // Out of reach: the limb points at the target, as straight (or as folded) as it can be.
  distance = std::clamp(distance, std::fabs(a - b), a + b);
  const int bend = reach.bend != 0 ? reach.bend : limb.bend;
  // After the clamp the distance can be zero only when both lengths are equal, and the small
  // divisor then avoids 0 / 0. The cosine comes out as 0, so the upper bone points sideways and
  // the lower one folds back along it.
  float cos_start = (a * a + distance * distance - b * b) / (2 * a * (distance > 0 ? distance : 1e-6f));
  // Rounding can push a fully stretched limb just past 1, where acos would return NaN.
  cos_start = std::clamp(cos_start, -1.0f, 1.0f);
  const float upper_angle = direction + static_cast<float>(bend) * std::acos(cos_start);
  const Vec2 middle{start.x + a * std::cos(upper_angle), start.y + a * std::sin(upper_angle)};
  const Vec2 goal{start.x + distance * std::cos(direction), start.y + distance * std::sin(direction)};
  const float lower_angle = AngleOf({goal.x - middle.x, goal.y - middle.y});
  // Each bone turns so that its child's rest offset points along the solved segment.
  out[static_cast<std::size_t>(limb.upper)].angle = upper_angle - AngleOf(lower.offset);
  // These angles are absolute in the figure, not relative to the parent, and replace whatever turn
  // the upper bone had. Positions are not written here: Solve derives those of the lower and end
  // bones from their parents when it reaches them.
  out[static_cast<std::size_t>(limb.lower)].angle = lower_angle - AngleOf(end.offset);
  solved[static_cast<std::size_t>(limb.upper)] = 1;
  solved[static_cast<std::size_t>(limb.lower)] = 1;
  solved[static_cast<std::size_t>(limb.end)] = limb.flat ? 2 : 3;
}

// Walks the bones once, parents first, so each finds its parent's final transform ready. A limb is
// solved as soon as its upper bone is placed, before the loop gets to the lower bone. Without
// springs or a world placement the spring bones simply follow their parents.
std::vector<BoneTransform> FigureRig::Solve(const Pose& pose, FigureSprings* springs, const Placement* world,
                                            float dt) const {
  std::vector<BoneTransform> out(bones.size());
  // 0: placed from its parent; 1: angle set by a limb; 2: a flat end; 3: an end following its parent.
  std::vector<char> solved(bones.size(), 0);
  // A new, reset or differently sized spring state is replaced by unstarted tips, which snap to
  // rest on first use.
  if (springs && springs->tips.size() != bones.size()) springs->tips.assign(bones.size(), {});
  auto extra = [&](std::size_t bone) {
    // Pose angles are degrees with positive turning clockwise, while bone angles are radians
    // counter-clockwise, hence the minus: 30 becomes about -0.524. Bones beyond the pose's vector
    // get no turn.
    return bone < pose.extra.size() ? -pose.extra[bone] * kDegrees : 0.0f;
  };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    BoneTransform& t = out[i];
    const float own = extra(i);
    if (bone.parent < 0) {
      t.position = pose.hip && static_cast<int>(i) == hip ? *pose.hip : bone.joint;
      t.angle = own;
    } else {
      const BoneTransform& parent = out[static_cast<std::size_t>(bone.parent)];
      t.position = parent.Apply(bone.offset);
      if (solved[i] == 1) {
        // the angle came from the limb
      } else if (solved[i] == 2) {
        // The parent's angle is left out, so a flat foot keeps its drawn orientation however the
        // shin turns.
        t.angle = own;
      } else if (solved[i] == 3) {
        t.angle = parent.angle + own;
      } else {
        t.angle = parent.angle + own;
      }
      // When the hip bone is not the root, its posed position is still taken in figure space and
      // overrides the place its parent would give it.
      if (static_cast<int>(i) == hip && pose.hip) t.position = *pose.hip;
    }
    // Added on top of the inherited angle, so bones attached to the torso lean with it; the head's
    // own turn then comes on top of that.
    if (static_cast<int>(i) == torso) t.angle += -pose.lean * kDegrees;
    if (static_cast<int>(i) == head) t.angle += -pose.head * kDegrees;
    // Assigned, not added: the prop keeps its angle in the figure however the bone carrying it
    // turns.
    if (static_cast<int>(i) == prop && pose.prop) t.angle = -*pose.prop * kDegrees + own;
    if (bone.spring && springs && world) {
      // The tip hangs on a spring in the world: it lags behind the figure's motion, and the bone
      // turns toward where the tip is, within its limit.
      auto& tip = springs->tips[i];
      const Vec2 rest_local = t.Apply(bone.tip);
      const Vec2 rest{world->Apply(rest_local)};
      // On first use, or when the tip is more than 5 world units from its rest point, as after a
      // jump to another place, the spring restarts at rest instead of whipping across the gap.
      if (!tip.started || std::hypot(rest.x - tip.position.x, rest.y - tip.position.y) > 5.0f) {
        tip.started = true;
        tip.position = rest;
        tip.velocity = {0, 0};
      } else if (dt > 0) {
        const Vec2 pull{rest.x - tip.position.x, rest.y - tip.position.y};
        // Velocity is updated first and the position then uses the new value. With stiffness 160,
        // a pull of 0.1 and dt 0.01, a still tip gains speed 0.16 and moves 0.0016.
        tip.velocity.x += (bone.stiffness * pull.x - bone.damping * tip.velocity.x) * dt;
        tip.velocity.y += (bone.stiffness * pull.y - bone.damping * tip.velocity.y) * dt;
        tip.position.x += tip.velocity.x * dt;
        tip.position.y += tip.velocity.y * dt;
      }
      // The swing is measured back in figure space, so the placement's mirroring and scale do not
      // distort the angle.
      const Vec2 tip_local = world->Unapply(tip.position);
      const Vec2 from_joint{tip_local.x - t.position.x, tip_local.y - t.position.y};
      const Vec2 rest_from_joint{rest_local.x - t.position.x, rest_local.y - t.position.y};
      // Only the tip's direction turns the bone; its distance from the joint is ignored. Wrapping
      // keeps the difference on the short side: 170 against -170 degrees is 340, which becomes
      // -20. A tip exactly on the joint gives no swing.
      float swing = 0;
      if (from_joint.x != 0.0f || from_joint.y != 0.0f)
        swing = Wrap(AngleOf(from_joint) - AngleOf(rest_from_joint));
      // Limits the drawn angle alone. The simulated tip keeps its position and speed, so it may
      // lie further out than the bone shows.
      swing = std::clamp(swing, -bone.limit, bone.limit);
      t.angle += swing;
    }
    for (const Limb& limb : limbs) {
      if (limb.upper != static_cast<int>(i)) continue;
      // The limb's index is recovered from its address, because a pose stores its reaches in the
      // same order as limbs.
      const std::size_t index = static_cast<std::size_t>(&limb - limbs.data());
      // A pose may hold fewer reaches than the rig has limbs; those without an entry hang as
      // drawn.
      if (index < pose.limbs.size() && pose.limbs[index].set) SolveLimb(limb, pose.limbs[index], out, solved);
    }
  }
  return out;
}

const FigureRig& LoadFigureRig(Content& content, const std::string& name, const std::string& rig_file) {
  return LoadFigureRig(content, name, content.LoadLua(rig_file), rig_file);
}

const FigureRig& LoadFigureRig(Content& content, const std::string& name, const Data& rig,
                               const std::string& rig_file) {
  ReadContext context(rig_file, nullptr);
  if (!rig.is_object() || !rig.contains("figure") || !rig["figure"].is_string())
    context.Fail("a rig names its baked figure: figure = \"name\"");
  const std::string figure = rig["figure"].get<std::string>();
  // The empty test has to come before front(), which needs at least one character. The other tests
  // keep the name within the figures folder, since it becomes part of a path.
  if (figure.empty() || figure.find("..") != std::string::npos || figure.front() == '/')
    context.Fail("a figure is named as in the asset index, such as \"dovren\"");
  const std::filesystem::path manifest_path = content.baked() / "figures" / (figure + ".figure.lua");
  // Checked before loading so that a missing figure is reported with the path that was tried.
  if (!content.store().Exists(manifest_path.string()))
    context.Fail("no baked figure at " + manifest_path.string());
  // An absolute path replaces the sources folder in LoadLua.
  const Data manifest = content.LoadLua(std::filesystem::absolute(manifest_path).string());
  auto made = FigureRig::Read(name, manifest, rig, content.baked().string(), context);
  // Ownership of the finished rig passes to the content, and callers receive a reference to the
  // asset stored under name.
  return *content.AddAsset<FigureRig>(name, std::move(made));
}

}  // namespace engine
