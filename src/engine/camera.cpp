#include "engine/camera.h"

namespace engine {

Vec2 Camera::Center() const {
  const Vec3 p = object().WorldPosition();
  return {p.x + shake.x, p.y + shake.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 output) const {
  const float ppu = PixelsPerUnit(output);
  const Vec2 c = Center();
  return {output.x * 0.5f + (world.x - c.x) * ppu, output.y * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 output) const {
  const float ppu = PixelsPerUnit(output);
  const Vec2 c = Center();
  return {c.x + (screen.x - output.x * 0.5f) / ppu, c.y - (screen.y - output.y * 0.5f) / ppu};
}

}  // namespace engine
