#pragma once
// Small value types shared by the engine and the rules.
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour with channels from 0 to 1; content writes it as four numbers from 0 to 255.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
  }
  std::uint8_t R8() const { return Byte(r); }
  std::uint8_t G8() const { return Byte(g); }
  std::uint8_t B8() const { return Byte(b); }
  std::uint8_t A8() const { return Byte(a); }
  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

 private:
  static std::uint8_t Byte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
  }
};

/// An axis-aligned rectangle.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

}  // namespace engine
