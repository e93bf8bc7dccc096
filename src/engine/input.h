#pragma once
// Keyboard, pointers and touch: what was pressed this frame and what is held.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

/// Key codes as stored in the key file. Printable keys and Escape are their ASCII codes (letters lower
/// case); the others are fixed here once and never renumbered.
namespace keys {
constexpr int kBackspace = 8, kTab = 9, kReturn = 13, kEscape = 27, kSpace = 32, kDelete = 127;
constexpr int kPad0 = 256;  // kPad0 + n is the numeric pad's digit n
constexpr int kPadPeriod = 266, kPadDivide = 267, kPadMultiply = 268, kPadMinus = 269, kPadPlus = 270,
              kPadEnter = 271, kPadEquals = 272;
constexpr int kUp = 273, kDown = 274, kRight = 275, kLeft = 276, kInsert = 277, kHome = 278, kEnd = 279,
              kPageUp = 280, kPageDown = 281;
constexpr int kF1 = 282;  // kF1 + n - 1 is F n, up to F12
constexpr int kRightShift = 303, kLeftShift = 304, kRightCtrl = 305, kLeftCtrl = 306, kRightAlt = 307,
              kLeftAlt = 308;
/// The readable name of a key code ("J", "Space", "Up", "Pad 5"); "?" for unknown codes.
std::string Name(int code);
/// The key code of a readable name, without regard to case ("j", "Space", "Pad5", "Esc"); 0 if unknown.
int FromName(const std::string& name);
}  // namespace keys

/// One pointer: the mouse (id 0) or a finger (ids 1 to 5), in window pixels.
struct Pointer {
  int id = 0;
  Vec2 position{0, 0};
  bool down = false;      ///< held now
  bool pressed = false;   ///< went down this frame
  bool released = false;  ///< went up this frame
};

/// A named axis from two keys, as the movement axes are.
struct Axis {
  int negative = 0;
  int positive = 0;
};

class Input {
 public:
  static constexpr int kMaxFingers = 5;

  // --- fed by the platform (or a script) between frames
  void KeyDown(int code);
  void KeyUp(int code);
  void Text(const std::string& utf8) { text_ += utf8; }
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  /// The mouse wheel turned: x to the right, y away from the user (scroll up), in notches.
  void Wheel(Vec2 notches) { wheel_ += notches; }
  /// Where the mouse is, held or not (for hover); the platform reports every move.
  void MouseMove(Vec2 position) {
    mouse_ = position;
    has_mouse_ = true;
  }
  /// Losing focus releases every key and finger.
  void ReleaseAll();

  /// Starts a frame: what arrived since the last one becomes this frame's presses.
  void BeginFrame();

  // --- read by behaviours
  /// Held in this frame. A key pressed and released between two frames reads as held for one frame.
  bool Held(int code) const;
  bool Pressed(int code) const;  ///< went down in this frame
  bool Released(int code) const;
  bool AnyHeld() const;
  bool AnyPressed() const;
  const std::vector<int>& PressedThisFrame() const { return pressed_list_; }
  const std::string& TextThisFrame() const { return frame_text_; }
  const std::vector<Pointer>& pointers() const { return pointers_; }
  bool AnyPointerDown() const;
  /// Wheel notches turned since the last frame.
  Vec2 WheelThisFrame() const { return frame_wheel_; }
  /// The mouse's last position, when the platform has reported one (a touch screen has none).
  bool HasMouse() const { return has_mouse_; }
  Vec2 MousePosition() const { return mouse_; }

  /// Axes "Horizontal", "Vertical", "Horizontala", "Verticala": -1, 0 or 1 from their two keys.
  void SetAxis(const std::string& name, Axis axis) { axes_[name] = axis; }
  float GetAxisRaw(const std::string& name) const;

 private:
  std::map<int, bool> held_;        ///< keys held now (after this frame's events)
  std::map<int, bool> frame_held_;  ///< keys that read as held in this frame
  std::vector<int> incoming_down_;  ///< pressed since the last frame
  std::vector<int> incoming_up_;
  std::vector<int> pressed_list_;
  std::vector<int> released_list_;
  std::string text_;
  std::string frame_text_;
  Vec2 wheel_{0, 0};
  Vec2 frame_wheel_{0, 0};
  Vec2 mouse_{0, 0};
  bool has_mouse_ = false;
  std::vector<Pointer> pointers_;
  struct PointerEventIn {
    int id;
    Vec2 position;
    int kind;  // 0 down, 1 move, 2 up
  };
  std::vector<PointerEventIn> incoming_pointers_;
  std::map<std::string, Axis> axes_;
};

}  // namespace engine
