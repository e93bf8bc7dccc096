/*
 * Keeps two shake sources, one fading after Shake and one held until changed, and turns the
 * stronger into a noise offset in LateTick. Center adds that offset and both conversions go
 * through Center, so drawing and picking shake together. WorldToScreen and ScreenToWorld undo each
 * other only while offset, size and output stay the same.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::Shake(float amplitude, float seconds) {
  if (amplitude <= 0 || seconds <= 0) return;
  // The running shake counts at its faded strength: amplitude 1 over 2 s with 0.5 s left is 0.25,
  // so a new 0.2 is ignored and 0.3 takes over.
  const float current = shake_length_ > 0 ? shake_amplitude_ * shake_left_ / shake_length_ : 0;
  if (amplitude < current) return;
  shake_amplitude_ = amplitude;
  shake_length_ = shake_left_ = seconds;
}

void Camera::LateTick() {
  // Shake runs on unscaled time so that it plays through hit-stop and slow motion.
  const float dt = UnscaledFrameTime();
  if (shake_left_ <= 0 && held_amplitude_ <= 0) {
    shake = {0, 0};
    return;
  }
  shake_left_ = std::max(0.0f, shake_left_ - dt);
  shake_clock_ += dt * shake_frequency;
  const float fade = shake_length_ > 0 ? shake_left_ / shake_length_ : 0;
  const float amplitude = std::max(shake_amplitude_ * fade, held_amplitude_);
  // Smooth noise: two sines of unrelated rates on each axis.
  const float t = shake_clock_;
  const float x = 0.6f * std::sin(t * 1.00f + 0.3f) + 0.4f * std::sin(t * 2.71f + 1.7f);
  const float y = 0.6f * std::sin(t * 1.37f + 2.1f) + 0.4f * std::sin(t * 3.13f + 0.5f);
  shake = {x * amplitude, y * amplitude};
  if (amplitude <= 0) shake = {0, 0};
}

float Camera::PixelsPerUnitAt(Vec2 output, float at_size) const {
  const float half = at_size > 0.01f ? at_size : 0.01f;
  const float by_height = output.y / (2.0f * half);
  if (narrowest_aspect <= 0 || output.y <= 0) return by_height;
  // At size 3.84 on 1024x768, height alone gives 100 pixels a unit and an aspect of 16:9 gives 75;
  // the smaller wins.
  return std::min(by_height, output.x / (2.0f * half * narrowest_aspect));
}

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
