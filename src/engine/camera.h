#pragma once
// The 2D camera: an orthographic view with a size (half the visible height in world units) and shake.
#include "engine/object.h"

namespace engine {

class Camera : public Component {
 public:
  float size = 3.8f;             ///< half the visible height, world units
  Color background{0, 0, 0, 1};  ///< cleared to before drawing
  Vec2 shake{0, 0};              ///< offset added this frame by shake noise, world units
  float shake_frequency = 18;    ///< how fast the shake noise wanders, per second
  /// The narrowest width / height the view keeps: on a narrower output (4:3 on a 16:9 stage) the view
  /// widens to this aspect and shows more above and below instead of cutting the sides. 0: height only.
  float narrowest_aspect = 0;

  static void Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size)
        .Field("background", &Camera::background)
        .Field("shake_frequency", &Camera::shake_frequency)
        .Field("narrowest_aspect", &Camera::narrowest_aspect);
  }

  /// Shakes with this amplitude (world units), fading out over the time (unscaled seconds).
  /// A stronger shake replaces a weaker one; a weaker one during a stronger one is ignored.
  void Shake(float amplitude, float seconds);
  bool shaking() const { return shake_left_ > 0 || held_amplitude_ > 0; }
  /// Holds the noise at this amplitude until set again (0 ends it); a caller that fades its own shake
  /// (the battle camera, in physics steps) sets it each step. The stronger of this and Shake shows.
  void SetShakeAmplitude(float amplitude) { held_amplitude_ = amplitude > 0 ? amplitude : 0; }
  float held_shake_amplitude() const { return held_amplitude_; }
  void LateTick() override;

  /// World units to output pixels: y up in the world, down on screen.
  Vec2 WorldToScreen(Vec2 world, Vec2 output) const;
  Vec2 ScreenToWorld(Vec2 screen, Vec2 output) const;
  float PixelsPerUnit(Vec2 output) const { return PixelsPerUnitAt(output, size); }
  /// The same at another size (the stage's rest size, for its parallax).
  float PixelsPerUnitAt(Vec2 output, float at_size) const;
  Vec2 Center() const;

 private:
  float shake_amplitude_ = 0;
  float shake_length_ = 0;
  float shake_left_ = 0;
  float shake_clock_ = 0;
  float held_amplitude_ = 0;
};

}  // namespace engine
