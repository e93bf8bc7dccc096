#pragma once
// The sprite renderer: draws one picture or one posed figure at its object, through the main camera.
#include <array>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/figure.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace engine {

class Camera;

/// One piece of a posed figure, placed in figure space (world units from the feet).
struct SpritePiece {
  const Picture* picture = nullptr;  ///< null: a flat rectangle
  Vec2 size{0, 0};                   ///< pixels
  Vec2 pivot{0, 0};                  ///< pixels from the top left, y down
  Color tint{};
  BoneTransform place;  ///< where the pivot goes and the piece's turn
};

/// A sprite is a value: one image or one posed figure. Copy it to show another sprite's current look
/// (an ice overlay, an afterimage, a cut-in, a portrait).
struct SpriteValue {
  const Picture* picture = nullptr;   ///< an image...
  const FigureRig* figure = nullptr;  ///< ...or a posed figure
  std::vector<SpritePiece> pieces;    ///< the figure's visible pieces, back to front
  float pixels_per_unit = 100;        ///< of the figure's pieces

  static SpriteValue Image(const Picture* picture);
  /// The figure as posed by already solved bones.
  static SpriteValue Posed(const FigureRig& figure, const std::vector<BoneTransform>& bones, int face,
                           const std::vector<int>& show = {});

  bool empty() const { return !picture && pieces.empty(); }
  /// Adds the sprite's quads to a draw list: figure or picture space through `placement` (the object's
  /// world placement) to the world, and through the camera to the output. One figure is one block in
  /// the drawing order; a colour's alpha fades each piece.
  void AddTo(DrawList& list, Renderer* renderer, const Camera& camera, Vec2 output,
             const Placement& placement, Color color, int order, float depth) const;
  /// The corners of every quad in world units (clockwise from top left), in drawing order.
  std::vector<std::array<Vec2, 4>> WorldQuads(const Placement& placement) const;
};

class SpriteRenderer : public Component, public Drawable {
 public:
  Asset<Picture> picture;   ///< shown when there is no figure
  Asset<FigureRig> figure;  ///< a posed figure
  std::string pose;         ///< the figure's pose at rest: a pose of its library; empty for as drawn
  Color color{};            ///< multiplies the pictures; its alpha fades the whole sprite
  int order = 0;            ///< sorting order: higher draws later, before depth is looked at

  static void Describe(Schema<SpriteRenderer>& schema);

  void Draw(DrawContext& context) override;

  /// What this renderer shows now.
  const SpriteValue& sprite();
  /// Shows a copy of another sprite's look (until its own figure is posed again).
  void SetSprite(const SpriteValue& value);
  /// Poses the figure; spring bones trail for `dt` seconds of motion.
  void SetPose(const Pose& pose, float dt);
  /// Back to the authored pose (the animator calls this when a state that posed the figure ends).
  void ResetPose(float dt = 0);
  /// The figure's pose as set last.
  const Pose& current_pose();
  /// The authored pose at rest.
  Pose AuthoredPose() const;

 private:
  void Refresh();
  SpriteValue value_;
  Pose pose_;
  FigureSprings springs_;
  const FigureRig* shown_figure_ = nullptr;
  const Picture* shown_picture_ = nullptr;
  bool posed_ = false;   ///< the figure's pose was set since it was assigned
  bool copied_ = false;  ///< the value was copied from elsewhere
};

}  // namespace engine
