#pragma once
// The 2D camera: an orthographic view with a size (half the visible height in world units) and shake.
#include "engine/object.h"

namespace engine {

class Camera : public Component {
 public:
  float size = 3.8f;             ///< half the visible height, world units
  Color background{0, 0, 0, 1};  ///< cleared to before drawing
  Vec2 shake{0, 0};              ///< offset added this frame by shake noise, world units

  static void Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size).Field("background", &Camera::background);
  }

  /// World units to output pixels: y up in the world, down on screen.
  Vec2 WorldToScreen(Vec2 world, Vec2 output) const;
  Vec2 ScreenToWorld(Vec2 screen, Vec2 output) const;
  float PixelsPerUnit(Vec2 output) const { return output.y / (2.0f * (size > 0.01f ? size : 0.01f)); }
  Vec2 Center() const;
};

}  // namespace engine
