/*
 * Turns a picture or a posed figure into a SpriteValue, and that value into textured quads in a
 * draw list. SpriteRenderer caches the value, and its accessors call Refresh first, which rebuilds
 * the value when the authored figure or picture differs from the one last shown. SetPose replaces
 * the cached look with a newly solved pose, and SetSprite with a copy that holds until the figure
 * or picture changes or a pose is set.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>

#include "engine/camera.h"

namespace engine {
namespace {

/// The four corners of a picture around its pivot, in world units of the picture, clockwise from top left.
std::array<Vec2, 4> PictureCorners(const Picture& picture) {
  // The pivot is a fraction of the size: 200 by 100 pixels at 100 per unit with pivot (0.5, 0.5)
  // spans -1 to 1 across and -0.5 to 0.5 up.
  const float w = static_cast<float>(picture.width()) / picture.pixels_per_unit;
  const float h = static_cast<float>(picture.height()) / picture.pixels_per_unit;
  const float left = -picture.pivot.x * w, right = (1.0f - picture.pivot.x) * w;
  const float bottom = -picture.pivot.y * h, top = (1.0f - picture.pivot.y) * h;
  return {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}};
}

/// The four corners of a figure piece in figure space, clockwise from top left.
std::array<Vec2, 4> PieceCorners(const SpritePiece& piece, float pixels_per_unit) {
  // Here the pivot is in pixels and y runs down from the top, so y is negated below. With size
  // (100, 100), pivot (50, 100) and 100 pixels per unit, the top left corner becomes (-0.5, 1)
  // before the piece's placement is applied.
  const Vec2 pixel[4] = {{0, 0}, {piece.size.x, 0}, {piece.size.x, piece.size.y}, {0, piece.size.y}};
  std::array<Vec2, 4> out;
  for (int i = 0; i < 4; ++i) {
    const Vec2 local{(pixel[i].x - piece.pivot.x) / pixels_per_unit,
                     -(pixel[i].y - piece.pivot.y) / pixels_per_unit};
    out[static_cast<std::size_t>(i)] = piece.place.Apply(local);
  }
  return out;
}

}  // namespace

SpriteValue SpriteValue::Image(const Picture* picture) {
  SpriteValue out;
  out.picture = picture;
  return out;
}

// The result keeps a pointer to the figure, which must outlive it. The bones list is indexed by
// the figure's bone numbers without a check, so it needs an entry for each bone a piece uses.
SpriteValue SpriteValue::Posed(const FigureRig& figure, const std::vector<BoneTransform>& bones, int face,
                               const std::vector<int>& show) {
  SpriteValue out;
  out.figure = &figure;
  out.pixels_per_unit = figure.pixels_per_unit;
  // faces holds indices into pieces. With faces 4 and 7, face 1 shows piece 7, and an out-of-range
  // face 5 falls back to piece 4. Without faces, -1 matches no piece.
  const int shown_face = figure.faces.empty()
                             ? -1
                             : figure.faces[face >= 0 && face < static_cast<int>(figure.faces.size())
                                                ? static_cast<std::size_t>(face)
                                                : 0];
  out.pieces.reserve(figure.pieces.size());
  for (std::size_t i = 0; i < figure.pieces.size(); ++i) {
    const FigurePiece& piece = figure.pieces[i];
    if (piece.face && static_cast<int>(i) != shown_face) continue;
    // A hidden piece appears only when the pose lists its index in show. A face piece that is also
    // hidden has to pass both tests.
    if (piece.hidden && std::find(show.begin(), show.end(), static_cast<int>(i)) == show.end()) continue;
    const Bone& bone = figure.bones[static_cast<std::size_t>(piece.bone)];
    const BoneTransform& carrier = bones[static_cast<std::size_t>(piece.bone)];
    SpritePiece placed;
    placed.picture = piece.picture;
    placed.size = piece.size;
    placed.pivot = piece.pivot;
    placed.tint = piece.tint;
    // A bone may carry several pieces: each sits where its own joint was at rest, relative to the bone.
    placed.place.position = carrier.Apply({piece.origin.x - bone.joint.x, piece.origin.y - bone.joint.y});
    placed.place.angle = carrier.angle;
    out.pieces.push_back(placed);
  }
  return out;
}

// Pieces take precedence over the picture. The quads keep the order of the pieces, and AddTo
// relies on that when it pairs quad i with piece i.
std::vector<std::array<Vec2, 4>> SpriteValue::WorldQuads(const Placement& placement) const {
  std::vector<std::array<Vec2, 4>> out;
  if (!pieces.empty()) {
    for (const auto& piece : pieces) {
      auto corners = PieceCorners(piece, pixels_per_unit);
      for (auto& c : corners) c = placement.Apply(c);
      out.push_back(corners);
    }
  } else if (picture) {
    auto corners = PictureCorners(*picture);
    for (auto& c : corners) c = placement.Apply(c);
    out.push_back(corners);
  }
  return out;
}

void SpriteValue::AddTo(DrawList& list, Renderer* renderer, const Camera& camera, Vec2 output,
                        const Placement& placement, Color color, int order, float depth) const {
  if (color.a <= 0.0f) return;
  // A half-transparent figure is drawn whole and then faded as one, so its pieces do not show through
  // each other where they overlap.
  const bool as_group = !pieces.empty() && color.a < 1.0f;
  DrawList pieces_list;
  DrawList& into = as_group ? pieces_list : list;
  // Group members are drawn at full alpha because the group applies color.a itself; keeping it
  // here as well would turn 0.5 into 0.25.
  const Color piece_color = as_group ? Color{color.r, color.g, color.b, 1.0f} : color;
  const auto quads = WorldQuads(placement);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    Vec2 screen[4];
    for (int k = 0; k < 4; ++k)
      screen[k] = camera.WorldToScreen(quads[i][static_cast<std::size_t>(k)], output);
    const Picture* source = pieces.empty() ? picture : pieces[i].picture;
    const Color tint = pieces.empty() ? piece_color : piece_color * pieces[i].tint;
    const Texture* texture = source && renderer ? source->GetTexture(renderer) : nullptr;
    if (source && !texture) continue;  // a picture that cannot be shown is not drawn as a blank box
    into.AddQuad(DrawLayer::World, order, depth, texture, screen, {0, 0, 1, 1}, tint);
  }
  if (as_group) {
    // The group takes the same layer, order and depth its pieces would have had in the main list.
    DrawItem group;
    group.layer = DrawLayer::World;
    group.order = order;
    group.depth = depth;
    group.group = pieces_list.TakeItems();
    group.group_alpha = color.a;
    list.Add(std::move(group));
  }
}

// ------------------------------------------------------------------------------------------ renderer

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Field("picture", &SpriteRenderer::picture)
      .Field("figure", &SpriteRenderer::figure)
      .Field("pose", &SpriteRenderer::pose)
      .Field("color", &SpriteRenderer::color)
      .Field("order", &SpriteRenderer::order);
}

// A pose name the figure does not know falls back quietly to the rest pose, and no figure gives a
// default Pose.
Pose SpriteRenderer::AuthoredPose() const {
  const FigureRig* rig = figure.TryGet();
  if (!rig) return {};
  if (!pose.empty())
    if (const Pose* found = rig->FindPose(pose)) return *found;
  return rig->RestPose();
}

void SpriteRenderer::Refresh() {
  const FigureRig* rig = figure.TryGet();
  const Picture* image = picture.TryGet();
  if (rig != shown_figure_ || image != shown_picture_) {
    // The authored look changed (a clip swapped the picture, or code set a figure): show it.
    copied_ = false;
    // The pose and spring state belong to the old figure, so both are dropped. A change of picture
    // alone leaves them in place.
    if (rig != shown_figure_) {
      posed_ = false;
      springs_.Reset();
    }
    shown_figure_ = rig;
    shown_picture_ = image;
    if (!rig) value_ = SpriteValue::Image(image);
  }
  // A value given to SetSprite stays until the check above or SetPose clears the flag.
  if (copied_) return;
  // The authored pose is solved once, without springs. The pose name is not watched; ResetPose
  // applies a changed one.
  if (rig && !posed_) {
    pose_ = AuthoredPose();
    posed_ = true;
    value_ = SpriteValue::Posed(*rig, rig->Solve(pose_), pose_.face, pose_.show);
  }
}

const SpriteValue& SpriteRenderer::sprite() {
  Refresh();
  return value_;
}

void SpriteRenderer::SetSprite(const SpriteValue& value) {
  // Records any pending change of figure or picture first. Otherwise the next Refresh would notice
  // it and clear copied_, undoing this call.
  Refresh();
  value_ = value;
  copied_ = true;
}

void SpriteRenderer::SetPose(const Pose& new_pose, float dt) {
  // Must come before solving, so that a newly assigned figure starts with reset springs.
  Refresh();
  const FigureRig* rig = figure.TryGet();
  if (!rig) return;
  pose_ = new_pose;
  // Marking the figure as posed keeps the next Refresh from putting the authored pose back.
  posed_ = true;
  copied_ = false;
  const Placement world = object().WorldPlacement();
  value_ = SpriteValue::Posed(*rig, rig->Solve(pose_, &springs_, &world, dt), pose_.face, pose_.show);
}

void SpriteRenderer::ResetPose(float dt) {
  if (figure) SetPose(AuthoredPose(), dt);
}

const Pose& SpriteRenderer::current_pose() {
  Refresh();
  return pose_;
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!context.camera) return;
  const SpriteValue& shown = sprite();
  if (shown.empty()) return;
  // The y of the world position is also passed on as the depth.
  const Placement placement = object().WorldPlacement();
  shown.AddTo(context.list, &context.renderer, *context.camera, context.output, placement, color, order,
              placement.offset.y);
}

}  // namespace engine
